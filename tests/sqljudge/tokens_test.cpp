/*
 * Checks that placeholders are numbered from left to right while a question mark in a literal, a
 * quoted name, a q'[…]' text or a line comment stays as written.
 */
#include "tests/sqljudge/tokens.h"

#include "tests/support/printers.h"

#include <gtest/gtest.h>

namespace kovra::test {
namespace {

TEST(SqlTokens, PlaceholdersAreNumberedOutsideLiteralsAndNames)
{
    const auto [text, count] =
        judge::numberedParameters("select '?',\"?\",q'[?]' from t where a=? and b in (?,?) -- ?\n and c=?");
    EXPECT_EQ(text, "select '?',\"?\",q'[?]' from t where a=$1 and b in ($2,$3) -- ?\n and c=$4");
    EXPECT_EQ(count, 4);
}

} // namespace
} // namespace kovra::test

#include "tests/sqljudge/tokens.h"

#include "tests/support/printers.h"

#include <gtest/gtest.h>

namespace kovra::test {
namespace {

using judge::TokenKind;

TEST(SqlTokens, LiteralsNamesAndCommentsHideWhatTheyHold)
{
    struct Case
    {
        QString sql;
        QStringList tokens;
    };
    // clang-format off
    const Case cases[]{
        {"select a.xm,'it''s ?' from t", {"select", "a", ".", "xm", ",", "'it''s ?'", "from", "t"}},
        {"q'[it's (?)]' || Q'{x}'", {"q'[it's (?)]'", "||", "Q'{x}'"}},
        {"q'!a'b!' n'学'", {"q'!a'b!'", "n'学'"}},
        {"\"Odd Name?\".x", {"\"Odd Name?\"", ".", "x"}},
        {"a -- it's ?\n+ /* ' ? */ b", {"a", "+", "b"}},
        {"x::int<>1.5e3 and y!=.5", {"x", "::", "int", "<>", "1.5e3", "and", "y", "!=", ".5"}},
        {"SysDate x$1 #", {"sysdate", "x$1", "#"}},
        {"'not closed", {"'not closed"}},
    };
    // clang-format on
    for (const Case& c : cases) {
        QStringList found;
        for (const judge::Token& token : judge::tokensOf(c.sql)) {
            found.append(token.text);
            EXPECT_EQ(c.sql.sliced(token.start, token.end - token.start).toLower(), token.text.toLower())
                << c.sql;
        }
        EXPECT_EQ(found, c.tokens) << c.sql;
    }
    EXPECT_EQ(judge::tokensOf("q'<a>'")[0].kind, TokenKind::Text);
    EXPECT_EQ(judge::tokensOf("\"a\"")[0].kind, TokenKind::Name);
}

TEST(SqlTokens, PlaceholdersAreNumberedOutsideLiteralsAndNames)
{
    const auto [text, count] =
        judge::numberedParameters("select '?',\"?\",q'[?]' from t where a=? and b in (?,?) -- ?\n and c=?");
    EXPECT_EQ(text, "select '?',\"?\",q'[?]' from t where a=$1 and b in ($2,$3) -- ?\n and c=$4");
    EXPECT_EQ(count, 4);
}

} // namespace
} // namespace kovra::test

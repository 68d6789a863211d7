/*
 * Checks how SQL text is cut into tokens: literals, quoted names and comments must each be taken
 * as one piece, whatever quotes, marks or brackets they hold. The first test uses the default,
 * which drops comments, and checks offsets; the second keeps comments and checks which tokens are
 * left open at the end of the text.
 */
#include "platform/data/sql_tokens.h"

#include "tests/support/printers.h"

#include <gtest/gtest.h>

namespace kovra::test {
namespace {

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
        {"q'!a'b!' n'学' Nq'(a')b)'", {"q'!a'b!'", "n'学'", "Nq'(a')b)'"}},
        {"xq'(' nqx'('", {"xq", "'('", "nqx", "'('"}},
        {"\"Odd Name?\".x", {"\"Odd Name?\"", ".", "x"}},
        {"a -- it's ?\n+ /* ' ? */ b", {"a", "+", "b"}},
        {"x::int<>1.5e3 and y!=.5", {"x", "::", "int", "<>", "1.5e3", "and", "y", "!=", ".5"}},
        {"SysDate x$1 #", {"sysdate", "x$1", "#"}},
        {"'not closed", {"'not closed"}},
    };
    // clang-format on
    for (const Case& c : cases) {
        QStringList found;
        for (const SqlToken& token : sqlTokens(c.sql)) {
            found.append(token.text);
            // The offsets must cut the token out of the source. Both sides are lowered because an
            // unquoted name comes back in lower case: SysDate gives sysdate, while literals keep
            // their case.
            EXPECT_EQ(c.sql.sliced(token.start, token.end - token.start).toLower(), token.text.toLower())
                << c.sql;
        }
        EXPECT_EQ(found, c.tokens) << c.sql;
    }
    EXPECT_EQ(sqlTokens("q'<a>'")[0].kind, SqlTokenKind::Text);
    EXPECT_EQ(sqlTokens("\"a\"")[0].kind, SqlTokenKind::Name);
}

TEST(SqlTokens, TellWhatIsLeftOpenAndWhereTheCommentsAre)
{
    struct Case
    {
        QString sql;
        QStringList tokens; ///< Those kept open marked with "…".
    };
    // clang-format off
    const Case cases[]{
        {"a -- x\n/* y */ b /* z", {"a", "-- x", "/* y */", "b", "/* z…"}},
        {"'a''b' 'a''", {"'a''b'", "'a''…"}},
        {"\"a\" \"b", {"\"a\"", "\"b…"}},
        {"q'[a]' q'[a'", {"q'[a]'", "q'[a'…"}},
        {"nq'<a>' q' a ' or 1", {"nq'<a>'", "q' a ' or 1…"}}, // A blank is no delimiter.
        {"q'", {"q'…"}},
        {"'--' \"/*\" a*/b", {"'--'", "\"/*\"", "a", "*", "/", "b"}},
    };
    // clang-format on
    for (const Case& c : cases) {
        QStringList found;
        for (const SqlToken& token : sqlTokens(c.sql, SqlComments::Kept)) {
            // Holds in both directions: a literal such as '--' starts with its quote and so must
            // not be a comment.
            EXPECT_EQ(token.kind == SqlTokenKind::Comment,
                      token.text.startsWith(u"--") || token.text.startsWith(u"/*"))
                << c.sql;
            // The mark makes being open part of the compared text: in 'a'' the doubled quote
            // stands for a quote, so nothing closes the literal.
            found.append(token.closed ? token.text : token.text + u'…');
        }
        EXPECT_EQ(found, c.tokens) << c.sql;
    }
}

} // namespace
} // namespace kovra::test

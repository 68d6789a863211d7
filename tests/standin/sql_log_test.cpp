#include "standin/sql_log.h"

#include <gtest/gtest.h>

namespace kovra::test {
namespace {

using standin::LoggedQuery;

TEST(SqlLog, ALineGivesBackTheQueryWhateverItsTextHolds)
{
    for (const LoggedQuery& query : {
             LoggedQuery{"students.List.One", 2, "select xm from xs_xsda where xsda_h=? and yx_h=?"},
             LoggedQuery{"", 0, "select 1\nfrom dual\r\n\twhere 'a\\tb'='\\'"},
             LoggedQuery{"a\tb\\n", 1, "select '学生' from dual where x=?"},
         }) {
        const QByteArray line = standin::sqlLogLine(query);
        ASSERT_EQ(line.count('\n'), 1);
        ASSERT_TRUE(line.endsWith('\n'));
        EXPECT_EQ(standin::loggedQueryOf(line.chopped(1)), query) << line.constData();
    }
}

TEST(SqlLog, ALineOfAnotherFormIsNoQuery)
{
    for (const char* line : {"", "select 1", "a\tx\tselect 1", "a\t-1\tselect 1", "a\t1\tselect '\\x'",
                             "a\t1\tselect 1\\", "a\t1\tselect\t1"})
        EXPECT_FALSE(standin::loggedQueryOf(line)) << line;
}

} // namespace
} // namespace kovra::test

/*
 * Checks the rules behind the student list without a window or a server: which role mode a user's
 * roles give, which menu entries a list state withholds, and which columns a batch may change. The
 * rules are plain functions, so each test runs a table of inputs against the expected results.
 */
#include "modules/modstudents/list_rules.h"

#include <gtest/gtest.h>

namespace kovra::students {
namespace {

TEST(RoleMode, ComesFromTheTwoRoles)
{
    // Role names are matched whole: "yxxsgly41" gives 0 although it begins with both names that
    // count. No matching role gives 0 too.
    const std::pair<const char*, int> cases[]{
        {"yxgly,yxxsgly,yxxsgly4", 0}, {"yxxsgly", 1}, {"yxgly,yxxsgly4", 2}, {"", 0}, {"yxxsgly41", 0},
    };
    for (const auto& [roles, mode] : cases)
        EXPECT_EQ(roleMode(roles), mode) << roles;
}

// Turns the withheld entries into the offered ones, so the cases below can name what the user
// sees.
QSet<QString> offered(const ListState& state)
{
    const QSet<QString> all{"N2",  "N3",  "N4",  "N5",  "N6",  "N7",  "N9",  "N10",
                            "N11", "N12", "N14", "N15", "N16", "N22", "N24", "N27"};
    return all - withheldEntries(state);
}

TEST(ListMenu, OffersWhatTheListAndTheRoleAllow)
{
    struct Case
    {
        ListState state;
        QSet<QString> offered;
    };
    const QSet<QString> rowEntries{"N2",  "N3",  "N4",  "N5",  "N6",  "N7",  "N9",  "N10",
                                   "N11", "N12", "N14", "N15", "N16", "N22", "N24", "N27"};
    // An unknown scope withholds all entries, even over an open list with rows. An open list
    // without rows adds only N2, and role mode 2 loses that again along with N22. A column that no
    // batch may change, such as sfz_h, costs only N6.
    const Case cases[]{
        {{.scopeKnown = false, .isOpen = true, .hasRows = true}, {}},
        {{.scopeKnown = true}, {"N14", "N16", "N22"}},
        {{.scopeKnown = true, .roleMode = 2}, {"N14", "N16"}},
        {{.scopeKnown = true, .isOpen = true}, {"N2", "N14", "N16", "N22"}},
        {{.scopeKnown = true, .isOpen = true, .roleMode = 2}, {"N14", "N16"}},
        {{.scopeKnown = true, .isOpen = true, .hasRows = true, .column = "mz_mc"}, rowEntries},
        {{.scopeKnown = true, .isOpen = true, .hasRows = true, .column = "sfz_h"},
         rowEntries - QSet<QString>{"N6"}},
        {{.scopeKnown = true, .isOpen = true, .hasRows = true, .roleMode = 1, .column = "mz_mc"},
         rowEntries - QSet<QString>{"N5", "N27"}},
        {{.scopeKnown = true, .isOpen = true, .hasRows = true, .roleMode = 2, .column = "mz_mc"},
         {"N5", "N9", "N10", "N11", "N12", "N14", "N15", "N16", "N24", "N27"}},
    };
    for (const Case& each : cases)
        EXPECT_EQ(offered(each.state), each.offered)
            << each.state.scopeKnown << each.state.isOpen << each.state.hasRows << each.state.roleMode
            << each.state.column.toStdString();
}

TEST(ListMenu, BarsABatchChangeOfIdentityStateAndWhatTheBatchCannotEdit)
{
    for (const char* field : {"st", "dazt_h", "bdzt", "xm", "sfz_h", "zkz_h", "bdz_h", "jtlxdz", "jtyzbm",
                              "mobile", "email", "qq", "knslb_mc"})
        EXPECT_FALSE(isBatchField(field)) << field;
    // Extension fields such as kzfield10 are open to a batch as well.
    for (const char* field : {"yxzy_mc", "mz_mc", "rxnfmc", "jtlxdh", "kzfield10"})
        EXPECT_TRUE(isBatchField(field)) << field;
}

} // namespace
} // namespace kovra::students

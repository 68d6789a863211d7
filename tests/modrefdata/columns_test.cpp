/*
 * Compares the fields of the staff editor with the columns of y_gzry and expects none to exceed
 * its column.
 */
#include "modules/modrefdata/staff_rules.h"
#include "tests/support/client_test.h"

namespace kovra::refdata {
namespace {

using RefdataColumnWidths = test::ClientTest;

TEST_F(RefdataColumnWidths, TheStaffEditorTakesNoMoreThanItsColumnsHold)
{
    EXPECT_EQ(beyondColumns(staffFields(), "y_gzry"), test::Texts{});
}

} // namespace
} // namespace kovra::refdata

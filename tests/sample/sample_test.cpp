/*
 * Opens the classes form through a menu entry and compares its name column with a direct query of
 * the test database.
 */
#include "tests/support/client_test.h"

namespace kovra::test {
namespace {

using namespace standin::demo;

using SamplePackage = ClientTest;

TEST_F(SamplePackage, ItsFolderAloneAddsAFormThatTheMenuOpens)
{
    addMenu(db(), 9100, "样例", {{"班级", "modsample", "sample.classesForm", {Office}}});
    logIn();
    // The year is fixed here but comes from the scope in the form, so the two lists agree only
    // while the scope's year is 2026.
    const QStringList expected = [&] {
        QStringList names;
        for (const Row& row : db().select("select yxbj_mc from y_yxbj where yx_h=? and bynf=2026 order by "
                                          "yxbj_mc",
                                          {kInstitution}))
            names.append(row.text("yxbj_mc"));
        return names;
    }();
    // Without this, an empty grid would match an empty list and prove nothing.
    ASSERT_FALSE(expected.isEmpty());
    QWidget& form = openForm("班级");
    EXPECT_EQ(columnTexts(find<Grid>(form, "grid"), "班级名称"), expected);
}

} // namespace
} // namespace kovra::test

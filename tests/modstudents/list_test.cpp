#include "tests/support/client_test.h"

namespace kovra::test {
namespace {

class StudentList : public ClientTest
{
protected:
    void openList(const QString& login = "office")
    {
        logIn(login);
        form = &openForm("学生资料录入");
        grid = &find<Grid>(*form, "DBAdvStringGrid1");
        tree = &find<TreeView>(*form, "TreeView1");
    }

    QWidget* form = nullptr;
    Grid* grid = nullptr;
    TreeView* tree = nullptr;
};

TEST_F(StudentList, ShowsTheGovernedMajorsAndListsOne)
{
    openList();
    EXPECT_EQ(titles(*grid).size(), 44);
    EXPECT_TRUE(tree->topLevelItem(0)->text(0).startsWith("2026年管辖专业(16个专业，"));
    doubleClickNode(*tree, "英语");
    EXPECT_EQ(textOf(*form, "TeLabel1"), concat("当前学生记录：", grid->table().recordCount(), "条"));
    EXPECT_GT(grid->table().recordCount(), 0);
    shot(*form, "students-list");
}

} // namespace
} // namespace kovra::test

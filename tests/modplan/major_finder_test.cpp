#include "modules/common/major_tree.h"
#include "tests/support/desktop_test.h"
#include "tests/support/user.h"

namespace kovra::test {
namespace {

/// A tree of majors as a plan form shows it, 机械工程 with two state nodes below it, or as the student
/// register shows it, under two levels. Each case searches for "工程".
class MajorFinderTest : public DesktopTest
{
protected:
    enum Start { None, Root, Level2, Major, State };
    struct Case
    {
        Start start;
        MajorFinder::Direction direction;
        /// A forward search has run since the text was typed.
        bool searchedBefore;
        QString selected; ///< Empty: not found.
    };

    void check(const MajorFinderProfile& profile, bool byLevel, const QString& startMajor, const Case& one,
               const QString& notFound)
    {
        TreeView tree("TreeView1");
        TreeNode* root = addNode(tree.nodes(), "管辖专业");
        TreeNode* level1 = byLevel ? addNode(root, "本科生(2个专业)") : root;
        TreeNode* level2 = byLevel ? addNode(root, "专科生(2个专业)") : root;
        addNode(level1, "会计学[本科生][4年](3人)", 1);
        TreeNode* mechanical = addNode(level1, "机械工程[本科生][4年](2人)", 2);
        addNode(mechanical, "中心同意（人数：1）", 2);
        addNode(mechanical, "未就业（人数：1）", 2);
        addNode(level2, "土木工程[本科生][4年](1人)", 3);
        addNode(level2, "英语[本科生][4年][工程楼](5人)", 4);
        MajorFinder finder(&tree, byLevel ? 2 : 1, profile,
                           {.box = "Edit1", .next = "next", .previous = "back"});
        find<QLineEdit>(finder, "Edit1").setText(" 工程 ");
        if (one.searchedBefore) {
            tree.selectNode(root);
            finder.FindMajorInTree(MajorFinder::Direction::Forwards);
        }
        TreeNode* start = nullptr;
        switch (one.start) {
        case None:
            break;
        case Root:
            start = root;
            break;
        case Level2:
            start = level2;
            break;
        case Major:
            start = &node(tree, startMajor);
            break;
        case State:
            start = mechanical->child(1);
            break;
        }
        tree.selectNode(start);
        told();

        finder.FindMajorInTree(one.direction);
        if (one.selected.isEmpty()) {
            EXPECT_EQ(told(), Texts{notFound});
            EXPECT_EQ(tree.selectedNode(), start);
        } else {
            EXPECT_EQ(told(), Texts{});
            ASSERT_NE(tree.selectedNode(), nullptr);
            EXPECT_TRUE(tree.selectedNode()->text(0).startsWith(one.selected))
                << tree.selectedNode()->text(0);
        }
    }
};

constexpr auto kNext = MajorFinder::Direction::Forwards;
constexpr auto kBack = MajorFinder::Direction::Backwards;

TEST_F(MajorFinderTest, PlanFormsWalkTheMajorsBelowTheRoot)
{
    const Case cases[]{
        {None, kNext, false, "机械工程"},  {Root, kNext, false, "机械工程"},
        {Root, kBack, false, ""}, // The first major alone is tried.
        {Major, kNext, false, "土木工程"}, {Major, kBack, false, ""},
        {State, kNext, false, "机械工程"}, // A state node starts at its own major.
        {State, kBack, false, "机械工程"},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(concat(int(one.start), " ", int(one.direction)));
        check(kPlanMajorFinder, false, "机械工程", one, info("未找到专业：工程！"));
    }
}

TEST_F(MajorFinderTest, TheRegisterWalksThroughItsLevels)
{
    const Case cases[]{
        {Major, kNext, false, "机械工程"}, // A new text starts at the top, wherever the selection is.
        {Major, kNext, true, ""},          // From 土木工程 on, no further major has it before its "[".
        {Major, kBack, true, "机械工程"},  {Root, kBack, true, ""}, {Level2, kBack, true, "机械工程"},
        {Level2, kNext, true, "土木工程"}, {None, kNext, true, ""}, {None, kBack, false, ""},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(concat(int(one.start), " ", int(one.direction), " ", one.searchedBefore));
        check(kRegisterMajorFinder, true, "土木工程", one, warning("找不到专业：工程"));
    }
}

} // namespace
} // namespace kovra::test

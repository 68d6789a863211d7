/*
 * Drives the résumé review form as a user would and checks what it shows, what it sends and what
 * the database then holds. Expected values come mostly from SQL over the seeded records, read
 * before the step that would change them. A résumé is opened by tree node, list row and
 * double-click, and the labels and decision buttons then act on it. Broken requests are chosen by
 * their number among those still to come. The closing tests need no form and call the rules
 * directly with literal states.
 */
#include "modules/modresumereview/review_rules.h"
#include "tests/support/client_test.h"

#include <QCheckBox>

namespace kovra::test {
namespace {

using resumes::Decision;
using resumes::SectionChoice;

class Review : public ClientTest
{
protected:
    // The login precedes each test body, so a body can still change the database before it opens
    // the form that reads it.
    void SetUp() override { logIn(); }

    /// The name, résumé key and major name of a student of the year's reviewed records whose résumé of the
    /// first kind meets `condition`.
    Row student(const QString& condition)
    {
        // The condition is spliced in as SQL, so it must be a boolean expression over the aliases
        // p, j, d and z. Ordering by the student key makes the pick repeatable; with the limit
        // alone, any matching row could come back.
        return db()
            .select("select p.xm,j.xsjl_h,z.yxzy_mc from xs_xsjl j join xs_xsda d on d.xshy_h=j.xshy_h"
                    " join p_pq p on p.xsda_h=d.da_h join y_yxzy z on z.yx_h=p.yx_h1 and z.yxzy_h=p.yxzy_h1"
                    " and z.yxzy_nf=p.yxzy_nf1 where p.dazt_h>=10 and j.jllx=1 and "
                    + condition + " order by p.xsda_h limit 1")
            .first();
    }
    QString yz002Resume()
    {
        // The login can own more than one résumé, so the lowest key settles which one the tests
        // mean.
        return db()
            .value("select min(j.xsjl_h) from xs_xsjl j join xs_xshy m on m.xshy_h=j.xshy_h"
                   " where m.login='yz002'")
            .toString();
    }

    /// Lists the students of a node below the major and opens the student's résumé.
    void openResume(QWidget& form, const QString& major, const QString& node, const QString& name)
    {
        auto& tree = find<QTreeWidget>(form, "TreeView1");
        // The child node is matched by its beginning because its caption ends in a headcount that
        // changes with each decision. The list must be filled by this double-click before a row
        // can be looked up by name.
        doubleClickNode(*findChild(test::node(tree, major), node));
        Grid& grid = find<Grid>(form, "DBAdvStringGrid2");
        doubleClickCell(grid, rowOf(grid, "姓名", name), "姓名");
    }
    static TreeNode* findChild(TreeNode& parent, const QString& beginning)
    {
        // The first child with this beginning wins. When none matches, the test is marked as
        // failed but goes on, and the parent is returned so that the reference stays valid.
        for (int i = 0; i < parent.childCount(); ++i)
            if (parent.child(i)->text(0).startsWith(beginning))
                return parent.child(i);
        ADD_FAILURE() << "no node " << beginning;
        return &parent;
    }
    static QString labels(QWidget& form)
    {
        // The three states come in the order in which a request sends them, so labels and sent
        // fields can be compared position by position.
        return concat(textOf(form, "ZXQK_SH"), ",", textOf(form, "SJJL_SH"), ",", textOf(form, "YYNL_SH"));
    }
};

TEST_F(Review, PassingAWaitingResumeMovesItsStudentToThePassedOnRefresh)
{
    // All three sections must still be at 0, otherwise passing would not send 10 for each of them.
    const Row waiting = student("j.ZXQK_SH=0 and j.SJJL_SH=0 and j.YYNL_SH=0");
    QWidget& form = openForm("简历审核");
    auto& tree = find<QTreeWidget>(form, "TreeView1");
    EXPECT_EQ(tree.topLevelItem(0)->text(0), "管辖专业(2026)");
    TreeNode& major = node(tree, waiting.text("yxzy_mc"));
    // Takes the number out of a caption: from "已审核通过：12人" the part after the colon is "12人", and
    // dropping the last character leaves 12. The major's node is looked up anew on each call, so
    // the count after the refresh does not rest on a node from before it.
    const auto countOf = [&](const QString& beginning) {
        const QString text = findChild(node(tree, waiting.text("yxzy_mc")), beginning)->text(0);
        return text.section("：", 1).chopped(1).toInt();
    };
    EXPECT_EQ(major.childCount(), 14);
    // Both counts are taken before the decision, because the checks after the refresh are relative
    // to them.
    const int passed = countOf("已审核通过");
    const int toReview = countOf("已完成简历等待审核");

    openResume(form, waiting.text("yxzy_mc"), "已完成简历等待审核", waiting.text("xm"));
    Grid& grid = find<Grid>(form, "DBAdvStringGrid2");
    EXPECT_EQ(titles(grid), Texts({"姓名", "申请状态", "查看次数"}));
    EXPECT_EQ(textOf(form, "Label2"), concat("人数：", grid.table().recordCount()));
    EXPECT_EQ(cellText(grid, rowOf(grid, "姓名", waiting.text("xm")), "申请状态"), "等待审核");
    EXPECT_EQ(textOf(form, "StaticText1"), "审核详细资料：" + waiting.text("xm"));
    EXPECT_EQ(labels(form), "等待审核,等待审核,等待审核");
    EXPECT_EQ(textOf(form, "RichEdit2").split('\n').value(0).trimmed(), "实习性质：实习");
    EXPECT_EQ(textOf(form, "RichEdit1").split('\n').value(1).trimmed(), "任职情况：班长");
    shot(form, "resumes-review");

    type(form, "RichEdit4", "材料属实，同意通过。");
    click(form, "TG");
    EXPECT_EQ(told(), Texts{plain("提交成功！")});
    // One request carries all three sections together with the opinion typed above.
    EXPECT_EQ(sent(), QList<Texts>({{"xshy/shjl", "xsjl_h=" + waiting.text("xsjl_h"), "ZXQK_SH=10",
                                     "SJJL_SH=10", "YYNL_SH=10", "shyj=材料属实，同意通过。"}}));
    EXPECT_EQ(labels(form), "审核通过,审核通过,审核通过");
    // The three states are joined without a separator, so three times 10 reads "101010".
    EXPECT_EQ(db().select("select ZXQK_SH||SJJL_SH||YYNL_SH s,shyj from xs_xsjl where xsjl_h=?",
                          {waiting.value("xsjl_h")})
                  .first()
                  .text("s"),
              "101010");

    // The counts are compared only after this explicit refresh; the student must leave one node
    // and enter the other.
    choose(openMenu(tree), "刷新");
    EXPECT_EQ(countOf("已审核通过"), passed + 1);
    EXPECT_EQ(countOf("已完成简历等待审核"), toReview - 1);
}

TEST_F(Review, AResumeThatFailedToLoadIsNotTheOneDecidedOn)
{
    const QString yz002 = yz002Resume();
    QWidget& form = openForm("简历审核");
    openResume(form, "英语", "已激活", db().value("select xm from xs_xshy where login='yz002'").toString());
    // This résumé has a different state in each section, which makes a mix-up with another résumé
    // visible in the labels.
    EXPECT_EQ(labels(form), "等待审核,审核通过再提交,不通过");
    const QString shown = textOf(form, "StaticText1");

    const Row other = student("j.ZXQK_SH=0 and j.SJJL_SH=0 and j.YYNL_SH=0");
    Grid& grid = find<Grid>(form, "DBAdvStringGrid2");
    auto& tree = find<QTreeWidget>(form, "TreeView1");
    doubleClickNode(*findChild(node(tree, other.text("yxzy_mc")), "已激活"));
    // The first request of the second résumé still succeeds, so the form fails halfway through
    // loading, when it could already have taken over the new key.
    wire.breakRequest(2, Fault::ServerError); // The practice records of the other résumé.
    doubleClickCell(grid, rowOf(grid, "姓名", other.text("xm")), "姓名");
    // Reading the messages also empties them, which is why the decision below can expect exactly
    // one.
    ASSERT_EQ(told().size(), 1);
    EXPECT_EQ(textOf(form, "StaticText1"), shown);

    click(form, "BTG");
    EXPECT_EQ(told(), Texts{plain("提交成功！")});
    // The decision must carry the key of the résumé still on display, not that of the row just
    // double-clicked.
    EXPECT_EQ(sent().value(0).value(1), "xsjl_h=" + yz002);
}

TEST_F(Review, ASecondDecisionChangesOnlyTheSectionsThatItSends)
{
    const QString yz002 = yz002Resume();
    QWidget& form = openForm("简历审核");
    openResume(form, "英语", "已激活", db().value("select xm from xs_xshy where login='yz002'").toString());
    // The two sections that are still open start out ticked, while the failed one cannot be ticked
    // at all.
    EXPECT_TRUE(find<QCheckBox>(form, "CheckBox1").isChecked());
    EXPECT_TRUE(find<QCheckBox>(form, "CheckBox2").isChecked());
    EXPECT_FALSE(isEnabled(form, "CheckBox3"));

    click(form, "BTG");
    click(form, "TG"); // The ticks stay, on sections that are decided now.
    EXPECT_EQ(told(), Texts({plain("提交成功！"), plain("提交成功！")}));
    // Failing sends -1 for the two ticked sections and leaves the third out. Passing then skips
    // those two, since they are ticked but already decided, and sends the unticked third with the
    // state it has, -1. No section turns to 10.
    EXPECT_EQ(sent(), QList<Texts>({{"xshy/shjl", "xsjl_h=" + yz002, "ZXQK_SH=-1", "SJJL_SH=-1", "shyj="},
                                    {"xshy/shjl", "xsjl_h=" + yz002, "YYNL_SH=-1", "shyj="}}));
    EXPECT_EQ(labels(form), "不通过,不通过,不通过");
    EXPECT_EQ(db().value("select ZXQK_SH||SJJL_SH||YYNL_SH from xs_xsjl where xsjl_h=?", {yz002}).toString(),
              "-1-1-1");
}

TEST_F(Review, ARefusalChangesNothingAndTheFullResumeIsTheListedOne)
{
    QWidget& form = openForm("简历审核");
    openResume(form, "英语", "已激活", db().value("select xm from xs_xshy where login='yz002'").toString());
    wire.breakRequest(1, Fault::Refused);
    click(form, "TG");
    EXPECT_EQ(told().size(), 1);
    // The labels may change only once the server has accepted the decision, so they still show the
    // states from before the click.
    EXPECT_EQ(labels(form), "等待审核,审核通过再提交,不通过");

    Grid& grid = find<Grid>(form, "DBAdvStringGrid2");
    const QString yz001 = db().value("select xm from xs_xshy where login='yz001'").toString();
    // A single click moves the current row without opening that résumé. The opened one stays
    // yz002's, so the key in the address shows which of the two the button follows.
    clickCell(grid, rowOf(grid, "姓名", yz001), "姓名");
    click(form, "TeButton4");
    EXPECT_EQ(opened(), Texts{concat("http://127.0.0.1:7001/personalArea/yljl2.jsp?xsjl_hs=",
                                     grid.table().current().text("xsjl_h"))});
}

TEST_F(Review, AMajorsHeadcountCountsAStudentWithTwoResumesOfTheKindOnce)
{
    // Gives yz002 two résumés of the first kind. A headcount taken over the join with the résumés
    // would then count this student twice.
    db().exec("update xs_xsjl set jllx=1 where xshy_h=(select xshy_h from xs_xshy where login='yz002')");
    const QString inEnglish =
        " from p_pq p join xs_xsda d on d.da_h=p.xsda_h join xs_xshy m on m.xshy_h=d.xshy_h"
        " join xs_xsjl j on j.xshy_h=m.xshy_h where p.yx_h1=101 and p.yxzy_h1=133"
        " and p.yxzy_nf1=2026 and p.dazt_h>=10 and j.jllx=1 and m.login='yz002'";
    // Makes sure the duplicate really exists; without it the test would pass for a plain join as
    // well.
    ASSERT_EQ(db().value("select count(*)" + inEnglish).toInt(), 2);
    const int students = db().value("select count(*) from p_pq where yx_h1=101 and yxzy_h1=133"
                                    " and yxzy_nf1=2026 and dazt_h>=10")
                             .toInt();
    QWidget& form = openForm("简历审核");
    const QString major = node(find<QTreeWidget>(form, "TreeView1"), "英语").text(0);
    EXPECT_TRUE(major.endsWith(concat("(", students, "人)"))) << qPrintable(major);
}

TEST_F(Review, TheNameSearchSpansEveryGovernedMajor)
{
    QWidget& form = openForm("简历审核");
    // A name of blanks alone counts as empty and is refused with a warning.
    type(form, "Edit3", "  ");
    click(form, "TeButton23");
    EXPECT_EQ(told(), Texts{warning("姓名为空！")});

    const QString surname = db().value("select substr(xm,1,1) from xs_xshy where login='yz001'").toString();
    // The expected number has no condition on the major or the résumé kind, and it counts joined
    // rows, so a student with two résumés is counted twice here.
    const int expected =
        db().value(
                "select count(*) from p_pq p join xs_xsda d on d.da_h=p.xsda_h join xs_xsjl j on"
                " j.xshy_h=d.xshy_h where p.yx_h1=101 and p.yxzy_nf1=2026 and p.dazt_h>=10 and p.xm like ?",
                {concat("%", surname, "%")})
            .toInt();
    type(form, "Edit3", surname);
    press(find(form, "Edit3"), Qt::Key_Return);
    EXPECT_EQ(textOf(form, "Label2"), concat("人数：", expected));
    // Keeps the comparison above from being met by a search that finds nobody.
    EXPECT_GT(expected, 0);
}

TEST_F(Review, AFormThatCannotCountClosesAndAHiddenTreeStaysHidden)
{
    // Renaming a column that the count needs makes the server's query fail while the form is
    // opening.
    db().exec("alter table xs_xsjl rename column YYNL_SH to YYNL");
    menuEntry("简历审核").trigger();
    settle();
    ASSERT_EQ(told().size(), 1);
    EXPECT_TRUE(waitFor([this] { return window().activeForm() == nullptr; }));

    // The column must be back before the form is opened again, or the second opening would fail
    // like the first.
    db().exec("alter table xs_xsjl rename column YYNL to YYNL_SH");
    QWidget& form = openForm("简历审核");
    auto& tree = find<QTreeWidget>(form, "TreeView1");
    choose(openMenu(tree), "隐藏");
    EXPECT_FALSE(find<QWidget>(form, "Panel2").isVisible());
    doubleClickNode(*tree.topLevelItem(0)); // The root lists nothing.
    EXPECT_EQ(textOf(form, "Label2"), "人数：0");
}

TEST(ReviewRules, TheListsStateTextIsTheLastRuleThatHolds)
{
    // Each case gives the member's active flag, the résumé's flag, the three section states and
    // the expected text. An empty state among decided ones still reads as waiting, as in 10,
    // empty, 20, whereas 10, 20, 10 matches no rule and gives an empty text.
    const std::tuple<QString, QString, std::array<QString, 3>, QString> cases[]{
        {"1", "0", {"", "", ""}, "已激活（已创建简历未完整）"},
        {"1", "", {"", "", ""}, "已激活（未创建简历）"},
        {"1", "1", {"", "", ""}, "等待审核"},
        {"1", "1", {"10", "10", "10"}, "已通过"},
        {"1", "1", {"-1", "-1", "-1"}, "不通过"},
        {"1", "1", {"10", "20", "10"}, ""},
        {"0", "1", {"0", "0", "0"}, ""},
        {"1", "1", {"10", "", "20"}, "等待审核"},
    };
    for (const auto& [member, resume, states, text] : cases)
        EXPECT_EQ(resumes::listStateText(member, resume, states), text) << member << resume << states[0];
}

TEST(ReviewRules, ARequestSendsTheDecisionForTickedOpenSectionsOnly)
{
    const auto fields = [](Decision decision, std::array<SectionChoice, 3> sections, bool opinionTicked) {
        return resumes::reviewRequest(decision, "7", sections, opinionTicked, "意见", "旧意见")
            .fields.lines();
    };
    // One section is ticked and open, one is open but unticked and one has no state. Passing sends
    // 10 for the first and returns the others' states unchanged; failing sends the ticked one
    // alone. With the opinion unticked, passing repeats the old opinion and failing sends none.
    const std::array<SectionChoice, 3> schoolTicked{{{"0", true}, {"0", false}, {"", false}}};
    EXPECT_EQ(fields(Decision::Pass, schoolTicked, true),
              Texts({"xsjl_h=7", "ZXQK_SH=10", "SJJL_SH=0", "YYNL_SH=", "shyj=意见"}));
    EXPECT_EQ(fields(Decision::Fail, schoolTicked, true), Texts({"xsjl_h=7", "ZXQK_SH=-1", "shyj=意见"}));
    EXPECT_EQ(fields(Decision::Pass, schoolTicked, false),
              Texts({"xsjl_h=7", "ZXQK_SH=10", "SJJL_SH=0", "YYNL_SH=", "shyj=旧意见"}));
    EXPECT_EQ(fields(Decision::Fail, schoolTicked, false), Texts({"xsjl_h=7", "ZXQK_SH=-1"}));
    // All are ticked, but 10 and -1 are decided already, so only the section at 20 is sent.
    const std::array<SectionChoice, 3> decided{{{"10", true}, {"20", true}, {"-1", true}}};
    EXPECT_EQ(fields(Decision::Pass, decided, false), Texts({"xsjl_h=7", "SJJL_SH=10", "shyj=旧意见"}));
    // The same empty state gets a different label depending on the decision.
    EXPECT_EQ(resumes::labelAfter(Decision::Pass, ""), "无此状态");
    EXPECT_EQ(resumes::labelAfter(Decision::Fail, ""), "等待审核");
    EXPECT_EQ(resumes::languageName(14), "");
    EXPECT_EQ(resumes::languageLevel(7), "");
    EXPECT_EQ(resumes::englishGrade(4), "专业八级");
}

} // namespace
} // namespace kovra::test

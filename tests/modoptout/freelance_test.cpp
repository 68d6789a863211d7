/*
 * Drives the form for declarations of freelance work and of not yet seeking a job: listing them by
 * kind and state, handing them in and exporting them. The lists are filtered by two combo boxes
 * and loaded by TeButton1, TeButton5 hands in the ticked rows, and TeButton7 exports to a workbook
 * that is read back. A second test changes the working stage while the form is open.
 */
#include "tests/support/client_test.h"
#include "tests/support/wizards.h"

namespace kovra::test {
namespace {

using namespace standin::demo;

class Freelance : public ClientTest
{
protected:
    Grid& grid(QWidget& form) { return find<Grid>(form, "DBAdvStringGrid1"); }
};

TEST_F(Freelance, TheDeclarationsWaitingForTheCentreAreListedHandedInAndExported)
{
    logIn();
    QWidget& form = openForm("自由职业和暂未就业申请");
    EXPECT_EQ(textOf(form, "ComboBox1"), "自由职业");
    EXPECT_EQ(textOf(form, "ComboBox2"), "中心审核");
    click(form, "TeButton1");
    EXPECT_EQ(columnTexts(grid(form), "种类"), (Texts{"家教", "网店"}));
    EXPECT_EQ(columnTexts(grid(form), "申请项目"), (Texts{"自由职业", "自由职业"}));
    EXPECT_FALSE(titles(grid(form)).contains("用人单位名称/国家"));
    EXPECT_TRUE(titles(grid(form)).contains("具体单位名称"));
    shot(form, "freelance-list");

    pick(form, "ComboBox1", "暂不就业");
    pick(form, "ComboBox2", "全部");
    click(form, "TeButton1");
    EXPECT_EQ(columnTexts(grid(form), "种类"), (Texts{"无就业意愿", "拟升学"}));
    EXPECT_EQ(columnTexts(grid(form), "申请项目"), (Texts{"暂不就业", "暂不就业"}));
    EXPECT_EQ(columnTexts(grid(form), "申请状态"), (Texts{"中心审核", "中心同意"}));

    const QStringList keys = db().select("select c.cgsq_h from p_cgsq c join p_pq p on p.xsda_h=c.xsda_h"
                                         " where p.yx_h1=? and c.pqlx=70 order by c.cgsq_h",
                                         {kInstitution})
                                 .texts("cgsq_h");
    // Ticks both rows, yet only the first key may be sent, since the second declaration has
    // already been agreed to.
    choose(grid(form), "全选");
    requests();
    click(form, "TeButton5");
    EXPECT_EQ(sent(), (QList<Texts>{{"pqzh/cgsq/zyzysq", "cgsq_hCnt=1", "cgsq_h0=" + keys[0]}}))
        << "the agreed one is not sent";
    EXPECT_EQ(told(), Texts{info("提交成功！")});
    clickCell(grid(form), 2, "选择");
    click(form, "TeButton5");
    // With no key to send, the request still goes out, with a count of 0 and no key fields.
    EXPECT_EQ(sent(), (QList<Texts>{{"pqzh/cgsq/zyzysq", "cgsq_hCnt=0"}}));
    EXPECT_EQ(told(), Texts{info("提交成功！")});

    pick(form, "ComboBox1", "自由职业");
    click(form, "TeButton1");
    willExport(*this, path("自由职业.xlsx"));
    click(form, "TeButton7");
    EXPECT_EQ(told(), Texts{info("导出完毕！")});
    const RowSet exported = readExported(path("自由职业.xlsx"));
    EXPECT_EQ(exported.fields()[15].name, "具体单位名称");
    EXPECT_THAT(exported.texts("种类"), testing::UnorderedElementsAre("家教", "网站", "家教"));
}

TEST_F(Freelance, TheStageIsReadAgainWhenTheFormComesToTheFront)
{
    logIn();
    QWidget& form = openForm("自由职业和暂未就业申请");
    click(form, "TeButton1");
    clickCell(grid(form), 1, "选择");
    // The stage changes after the form has opened and a row is ticked; opening the form again
    // brings it to the front, which makes it read the stage anew.
    db().exec("update x_gsgxjg set cfg_workjd=9 where gxjg_h=?", {kAuthority});
    openForm("自由职业和暂未就业申请");
    requests();
    click(form, "TeButton5");
    EXPECT_EQ(told(), Texts{error("现在不处于上报就业方案或者调整就业方案阶段，不能提交！")});
    // The refusal comes before anything is posted, so the ticked declaration stays unsent.
    EXPECT_EQ(sent(), QList<Texts>{});
}

} // namespace
} // namespace kovra::test

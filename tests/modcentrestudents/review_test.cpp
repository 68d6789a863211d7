/*
 * Drives the centre's student list through its context menu and checks what a command tells, sends
 * and leaves in the grid and the database. A test picks seeded records by their state, lists them
 * and chooses a menu entry. Reading told() or sent() also empties it, so a check covers what
 * happened since the previous reading. Where a command is refused, sent() must be empty, which
 * shows that the client stopped before asking the server.
 */
#include "tests/modcentrestudents/centre_test.h"

namespace kovra::test {
namespace {

using CentreReview = CentreTest;

TEST_F(CentreReview, RevokesTheReviewOfTheTickedReviewedRows)
{
    const int first = recordOf(10);
    const int second = recordOf(30);
    // State 0 has not passed the review. The row is ticked as well, to show that a tick alone does
    // not bring a key into the request.
    const int waiting = recordOf(0);
    openList();
    listKeys({first, second, waiting});
    for (int row = 1; row <= 3; ++row)
        clickCell(*grid, row, "选择");
    choose(openMenu(*grid, 1, "姓名"), "批量撤销审核状态");
    EXPECT_EQ(told(), Texts{info("操作成功 2个！")});
    const Texts revoked = sent().value(0);
    EXPECT_EQ(revoked.mid(0, 2), Texts({"xsyhgl/xszgsc_cx", "xsda_hCnt=2"}));
    // The action, the count line and two key lines make four; a line for the waiting record would
    // make five.
    EXPECT_EQ(revoked.size(), 4);
    EXPECT_FALSE(revoked.contains(concat("xsda_h", 0, "=", waiting)));
    EXPECT_EQ(cellText(*grid, rowOfKey(first), "派遣状态"), "该学校查无此人");
    EXPECT_EQ(cellText(*grid, rowOfKey(waiting), "派遣状态"), "未进行资格审查");
    EXPECT_EQ(stored(second, "dazt_h").toInt(), 1);

    // Nothing ticked that passed the review: no request.
    choose(openMenu(*grid, 1, "姓名"), "批量撤销审核状态");
    EXPECT_EQ(told(), Texts{info("选择（打勾）的且通过校验的记录数为0！")});
    EXPECT_TRUE(sent().isEmpty());
}

TEST_F(CentreReview, AKeyBeyond32BitsRevokesNothingAndIsTold)
{
    // A record of another institution, and one of this list whose key the server holds 2^32 higher.
    const int elsewhere = db().value("select min(xsda_h) from p_pq where yx_h1<>101 and dazt_h=10").toInt();
    ASSERT_GT(elsewhere, 0);
    // Cut to 32 bits, this key turns into elsewhere again, since 2^32 + n leaves n. A narrowing
    // conversion would revoke a record of another institution, hence the check of its stored state
    // below.
    const qint64 beyond = (qint64(1) << 32) + elsewhere;
    const int second = recordOf(30);
    db().exec("update p_pq set xsda_h=? where xsda_h=?", {beyond, recordOf(10)});
    openList();
    typed(concat("p.xsda_h in (", beyond, ",", second, ")"));
    ASSERT_EQ(rows().recordCount(), 2);
    for (int row = 1; row <= 2; ++row)
        clickCell(*grid, row, "选择");
    requests();
    choose(openMenu(*grid, 1, "姓名"), "批量撤销审核状态");
    EXPECT_EQ(told(),
              Texts{error("提交失败！", concat("字段“xsda_h”的值“", beyond, "”超出范围或不是数字！"))});
    // One key out of range stops the whole batch: the valid second key is not sent either and
    // keeps its state 30.
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_EQ(stored(elsewhere, "dazt_h").toInt(), 10);
    EXPECT_EQ(stored(second, "dazt_h").toInt(), 30);
    EXPECT_EQ(rows().rows().find("xsda_h", second)->integer("dazt_h"), 30);
}

TEST_F(CentreReview, ReleasesABindingOnlyOfABoundRecord)
{
    const int bound = db().value("select min(p.xsda_h) from p_pq p join xs_xsda x on x.da_h=p.xsda_h"
                                 " where p.yx_h1=101 and p.yxzy_h1=133 and x.xshy_h is not null")
                          .toInt();
    // A record is bound when its xs_xsda row has an xshy_h. This one has no such row, so the
    // command is refused without a request.
    const int unbound = recordOf(0, "xsda_h not in (select da_h from xs_xsda where xshy_h is not null)");
    openList();
    listKeys({unbound});
    choose(openMenu(*grid, 1, "姓名"), "取消绑定");
    EXPECT_EQ(told(), Texts{error("该学生档案未绑定！")});
    EXPECT_TRUE(sent().isEmpty());

    listKeys({bound});
    choose(openMenu(*grid, 1, "姓名"), "取消绑定");
    EXPECT_EQ(told(), Texts{info("取消绑定成功！")});
    EXPECT_EQ(sent().value(0), Texts({"xsyhgl/bindcancel", concat("xsda_h=", bound)}));
    EXPECT_EQ(cellText(*grid, 1, "绑定状态"), "未绑定");
    EXPECT_FALSE(db().value("select xshy_h from xs_xsda where da_h=?", {bound}).isValid());
}

TEST_F(CentreReview, ListsTheSurplusRecordsOfAStudentEnteredTwice)
{
    const int original = recordOf(0);
    // The copies leave out xsda_h, so the database supplies their keys. The original and two
    // copies make three records of one identity.
    const QString copy =
        "insert into p_pq(dazt_h,xm,sfz_h,xb,yx_h1,yxzy_h1,yxzy_nf1,gxjg_h,dq_syd,rxsj,byzk_h)"
        " select 0,xm,sfz_h,xb,yx_h1,yxzy_h1,yxzy_nf1,gxjg_h,dq_syd,rxsj,byzk_h from p_pq"
        " where xsda_h=?";
    db().exec(copy, {original});
    db().exec(copy, {original});
    openList();
    choose(openMenu(*grid), "搜索重复学生记录");
    ASSERT_EQ(rows().recordCount(), 2); // Every record of the student but the latest.
    EXPECT_EQ(rows().record(1).text("sfz_h"), rows().record(2).text("sfz_h"));
    EXPECT_EQ(count(), "当前学生记录数：2条");
    const int latest = db().value("select max(xsda_h) from p_pq").toInt();
    // rowOfKey throws for a key that is not listed, so the exception proves that the latest record
    // was left out.
    EXPECT_THROW(rowOfKey(latest), Error);
    EXPECT_NO_THROW(rowOfKey(original));
}

TEST_F(CentreReview, CrossChecksAnIdentityWithTheRegistry)
{
    const int key = recordOf(10, "sfz_h in (select sfzh from xs_jyb)");
    const QString identity = db().value("select sfz_h from p_pq where xsda_h=?", {key}).toString();
    openList();
    listKeys({key});
    onDialog("资格审查协查", [&](QWidget& dialog) {
        // The count has no institution condition, so the student's records elsewhere belong in the
        // first grid too.
        EXPECT_EQ(find<Grid>(dialog, "DBAdvStringGrid1").table().recordCount(),
                  db().value("select count(*) from p_pq where sfz_h=?", {identity}).toInt());
        const Grid& registry = find<Grid>(dialog, "DBAdvStringGrid2");
        ASSERT_EQ(registry.table().recordCount(), 1);
        EXPECT_EQ(cellText(registry, 1, "SFZH"), identity);
        shot(dialog, "centre-cross-check");
    });
    choose(openMenu(*grid, 1, "姓名"), "资格审查协查");
}

} // namespace
} // namespace kovra::test

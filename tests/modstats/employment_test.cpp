/*
 * Searches and exports employment data as an office user and compares the grid and the written
 * workbooks with sets of student keys worked out from the seeded rows. One helper returns both the
 * managed students and those among them with an approval, optionally within a range of days. The
 * search is held against the approved set and the managed export against the whole set. Changes to
 * the database must come before the helper is called, or its sets would be out of date.
 */
#include "platform/widgets/editors.h"
#include "tests/modstats/stats_test.h"
#include "tests/support/wizards.h"

#include <QCheckBox>

namespace kovra::test {
namespace {

using namespace standin::demo;

// The titles are split at blanks, so none may contain one. Their order is that of the grid and of
// the exported heading.
const Texts kTitles =
    QString(
        "毕业年份 校区 系 专业名称 专业代码 学制 学历 学历代码 姓名 档案号 身份证号 学号 准考证 性别 性别代码 "
        "生源地 生源地代码 培养方式 培养方式代码 政治面貌 政治面貌代码 师范生 班级 派遣性质 单位类型 "
        "单位类型代码 单位性质代码 主管单位 主管单位代码 具体接收单位 报到地址 报到地址代码 "
        "就业率统计具体单位 单位所属行业 单位所属行业代码 单位地区代码 单位所属地区 使用意图 "
        "使用意图代码 单位联系人 单位联系电话 职业类型 职业类型代码 薪酬 报到证号 条形码 "
        "中心审批同意时间 备注 中心整理数据原因 核查状态 签约时间 家庭联系地址 家庭联系电话 "
        "家庭邮政编码 移动电话 电子邮件 QQ 档案去向单位 档案去向邮寄地址 档案去向邮政编码 协议书条码 "
        "扩展字段1 扩展字段2 扩展字段3 扩展字段4 扩展字段5 扩展字段6 派遣识别号 困难生类别 "
        "专业与就业是否对口 是否就业困难 毕业去向 单位组织机构代码 用人单位邮箱")
        .split(' ');

class EmploymentQuery : public ClientTest
{
public:
    EmploymentQuery() { logIn("office"); }

    /// The office's students of the working year, and of them those with an approval within the days.
    std::pair<QSet<int>, QSet<int>> seed(std::optional<std::pair<QDateTime, QDateTime>> days = {})
    {
        // Sets are used because a student can have several approved applications and must still
        // count once.
        QSet<int> all;
        for (const Row& row : officeRecords(db()))
            all.insert(row.integer("xsda_h"));
        QSet<int> approved;
        // An application counts when its state is 1 and it has a decision time. Both ends of the
        // range are included.
        for (const Row& row : db().select("select * from p_sqpq"))
            if (all.contains(row.integer("xsda_h")) && row.integer("sqzt") == 1 && !row.isNull("shsj")
                && (!days || (row.dateTime("shsj") >= days->first && row.dateTime("shsj") <= days->second)))
                approved.insert(row.integer("xsda_h"));
        return {all, approved};
    }

    static QSet<int> keysOf(const Grid& grid)
    {
        // A set hides repeated rows, so a test that cares about duplicates must compare the row
        // count as well.
        QSet<int> keys;
        for (const QString& key : columnTexts(grid, "档案号"))
            keys.insert(key.toInt());
        return keys;
    }
};

TEST_F(EmploymentQuery, TheSearchListsTheApprovedStudentsInItsColumns)
{
    const auto [all, approved] = seed();
    // If everyone were approved, a search that ignored approvals would pass too.
    ASSERT_LT(approved.size(), all.size());
    QWidget& form = openForm("就业数据查询");
    click(form, "TeButton1");
    const Grid& grid = find<Grid>(form, "DBAdvStringGrid1");
    EXPECT_EQ(titles(grid), kTitles);
    EXPECT_EQ(kTitles.size(), 74);
    EXPECT_EQ(keysOf(grid), approved);
    EXPECT_EQ(grid.model()->rowCount(), approved.size()); // Once each, however many approvals.
    EXPECT_EQ(textOf(form, "TeLabel3"), concat("本专业学生", approved.size(), "人"));
    shot(form, "stats-employment");

    const QString file = path("search.xlsx");
    willExport(*this, file);
    click(form, "TeButton3");
    EXPECT_EQ(told(), Texts{info("导出完毕！")});
    const Texts written = readByOpenpyxl(file);
    EXPECT_EQ(written.first(), kTitles.join('|'));
    // One line for each student plus the heading.
    EXPECT_EQ(written.size(), approved.size() + 1);

    // The blanks around the text must be ignored, and a part of the department's name is enough.
    type(form, "AdvEdit2", " 计算机 ");
    click(form, "TeButton1");
    EXPECT_THAT(columnTexts(grid, "系"), testing::Each(QString("计算机系")));
    // The check above also holds for an empty list, so this one proves that rows were found.
    EXPECT_GT(grid.model()->rowCount(), 0);
    // A lone quote must be searched for as text: it finds nothing and causes no error message.
    type(form, "AdvEdit2", "'");
    click(form, "TeButton1");
    EXPECT_EQ(told(), Texts{});
    EXPECT_EQ(grid.model()->rowCount(), 0);
}

TEST_F(EmploymentQuery, TheApprovalDaysAreWholeDays)
{
    const auto [all, approved] = seed();
    // Any two approved students will do, so the unspecified order of the set does not matter; the
    // two must only differ.
    const int early = *approved.begin();
    const int late = *std::next(approved.begin());
    // The two times lie one second apart on either side of midnight, so only the first belongs to
    // the range's last day.
    db().exec("update p_sqpq set shsj='2026-05-01 23:59:59' where sqzt=1 and xsda_h=?", {early});
    db().exec("update p_sqpq set shsj='2026-05-02 00:00:00' where sqzt=1 and xsda_h=?", {late});
    // Called after the updates so that the expected set contains the moved times.
    const auto [_, inRange] =
        seed(std::pair{QDateTime({2026, 4, 20}, {0, 0}), QDateTime({2026, 5, 1}, {23, 59, 59})});

    QWidget& form = openForm("就业数据查询");
    find<QCheckBox>(form, "TeCheckBox1").setChecked(true);
    find<DateEdit>(form, "DateTimePicker1").setDate({2026, 4, 20});
    find<DateEdit>(form, "DateTimePicker2").setDate({2026, 5, 1});
    click(form, "TeButton1");
    const Grid& grid = find<Grid>(form, "DBAdvStringGrid1");
    EXPECT_EQ(keysOf(grid), inRange);
    EXPECT_TRUE(inRange.contains(early));
    EXPECT_FALSE(inRange.contains(late));
    EXPECT_EQ(cellText(grid, rowOf(grid, "档案号", QString::number(early)), "中心审批同意时间"),
              "2026-05-01 23:59:59");

    // The whole managed majors, with the nation; the days limit only the time shown.
    const QString file = path("managed.xlsx");
    willExport(*this, file);
    click(form, "TeButton2");
    EXPECT_EQ(told(), Texts{info("导出完毕！")});
    const Texts written = readByOpenpyxl(file);
    Texts withNation = kTitles;
    // The nation goes in front of 师范生, which stands at index 21. The second insertion relies on
    // the first having moved the rest by one.
    withNation.insert(21, "民族");
    withNation.insert(22, "民族代码");
    EXPECT_EQ(written.first(), withNation.join('|'));
    EXPECT_EQ(written.size(), all.size() + 1);
}

TEST_F(EmploymentQuery, NoManagedStudentsNothingToExport)
{
    db().exec("delete from y_user_zy where yx_uid=?", {kOfficeUser});
    QWidget& form = openForm("就业数据查询");
    // Before any search this button does nothing and says nothing, unlike the managed export
    // below.
    click(form, "TeButton3");
    EXPECT_EQ(told(), Texts{});
    click(form, "TeButton2");
    EXPECT_EQ(told(), Texts{info("管辖专业无学生记录，不能导出！")});
}

} // namespace
} // namespace kovra::test

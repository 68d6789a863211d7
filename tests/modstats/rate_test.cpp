/*
 * Recomputes the employment rate statistics from the seeded rows and compares them with what the
 * form's grids and exports show. Each student is paired with one counted application, counted into
 * a tally for its group, and the tallies are turned into row texts and added up into totals. Rows
 * and totals round differently, so each has its own helpers. The database is changed before the
 * expected values are worked out and the form is run. Later tests alter server replies or the
 * formula's codes to reach figures and messages that the seed cannot produce.
 */
#include "platform/data/numbers.h"
#include "platform/widgets/editors.h"
#include "tests/modstats/stats_test.h"
#include "tests/support/wizards.h"

#include <QDate>

#include <cmath>
#include <limits>
#include <map>

namespace kovra::test {
namespace {

using namespace standin::demo;

/// What one group of students adds up to, counted here from the seed's rows.
struct Tally
{
    // The waiting field counts only students whose code says so. The number of waiting students
    // that is displayed is a remainder instead, so the two can differ.
    qint64 students = 0, male = 0, female = 0, deferred = 0, takingPart = 0, employed = 0, waiting = 0,
           notSeeking = 0, matching = 0, paid = 0;
    double salaries = 0;
};

// Rounds to hundredths of a percent: 1 of 3 gives 3333.33, then 3333, then "33.33%". A part of
// zero is written "0%", without decimals.
QString rowRate(qint64 part, qint64 whole)
{
    return part == 0 || whole == 0 ? "0%"
                                   : QString::number(std::round(10000.0 * part / whole) / 100, 'f', 2) + "%";
}

// Keeps two decimals even for zero, so 0 of 5 is "0.00%" here but "0%" in a row.
QString totalRate(qint64 part, qint64 whole)
{
    return whole == 0 ? "0.00%" : QString::number(100.0 * part / whole, 'f', 2) + "%";
}

// Rounds to a whole amount: 10000 over three salaries gives 3333. With no salary the average is 0,
// which also avoids dividing by zero.
qint64 rowAverage(const Tally& t)
{
    return t.paid == 0 ? 0 : std::llround(t.salaries / double(t.paid));
}

/// The figures from 学生总数 on, as a result row shows them.
Texts rowFigures(const Tally& t)
{
    const qint64 average = rowAverage(t);
    // The waiting headcount is a remainder, but the waiting rate uses the counted field. With 10
    // taking part, 6 employed, 1 not seeking and 2 counted as waiting, the row shows 3 waiting and
    // a rate of 20.00%. The order must match the grid's columns, and an average of 0 is left
    // blank.
    return {QString::number(t.students),
            QString::number(t.male),
            QString::number(t.female),
            QString::number(t.deferred),
            QString::number(t.takingPart),
            QString::number(t.employed),
            QString::number(t.takingPart - t.employed - t.notSeeking),
            QString::number(t.notSeeking),
            QString::number(t.matching),
            rowRate(t.employed, t.takingPart),
            t.takingPart == 0 ? "0%" : rowRate(t.waiting, t.takingPart),
            rowRate(t.notSeeking, t.takingPart),
            average == 0 ? "" : QString::number(average),
            QString::number(t.paid),
            rowRate(t.matching, t.takingPart)};
}

/// A total over rows: the waiting rate of the remainder, the average of the rows' rounded averages.
struct Total
{
    Tally sum;
    qint64 salaryTotal = 0;

    void add(const Tally& t)
    {
        // The waiting and salary sums are not carried over, because the total derives its waiting
        // figure and its average in other ways.
        sum.students += t.students, sum.male += t.male, sum.female += t.female, sum.deferred += t.deferred;
        sum.takingPart += t.takingPart, sum.employed += t.employed, sum.notSeeking += t.notSeeking;
        sum.matching += t.matching, sum.paid += t.paid;
        // Adds the rounded average times its headcount rather than the true sum. Three salaries
        // totalling 10000 and one of 5000 give 3333×3 + 5000 = 14999, and whole division by 4 then
        // shows 3749, not 3750.
        salaryTotal += rowAverage(t) * t.paid;
    }

    Texts figures() const
    {
        // Here both the waiting headcount and its rate come from the remainder, unlike in a row.
        const qint64 remainder = sum.takingPart - sum.employed - sum.notSeeking;
        return {QString::number(sum.students),
                QString::number(sum.male),
                QString::number(sum.female),
                QString::number(sum.deferred),
                QString::number(sum.takingPart),
                QString::number(sum.employed),
                QString::number(remainder),
                QString::number(sum.notSeeking),
                QString::number(sum.matching),
                totalRate(sum.employed, sum.takingPart),
                totalRate(remainder, sum.takingPart),
                totalRate(sum.notSeeking, sum.takingPart),
                QString::number(sum.paid == 0 ? 0 : salaryTotal / sum.paid),
                QString::number(sum.paid),
                totalRate(sum.matching, sum.takingPart)};
    }
};

// Values of dwxz_h that count as taking part; the set below holds the values of yrdw_h that count
// as employed. Both are fixed here, while the form works with the formula stored in the database,
// so a change to the seeded formula has to be repeated here.
const QSet<int> kTakingPart{11, 21, 31, 32, 45, 61, 75, 81, 82};
const QSet<int> kEmployed{11,    21,    31,    32,    45,    75,    81,    82,    10101,
                          10102, 20101, 20102, 30101, 30102, 30201, 40101, 50101, 80101};

class RateStatistics : public ClientTest
{
public:
    RateStatistics() { logIn("office"); }

    /// The office's students of the working year that passed the review, each with its counted application:
    /// the approved one of the highest key decided by the end of `cutOff`.
    std::map<int, std::pair<Row, std::optional<Row>>> students(QDate cutOff)
    {
        // Students are entered first, without an application. Those who never get one stay in the
        // result and still count in the headcounts.
        std::map<int, std::pair<Row, std::optional<Row>>> result;
        for (const Row& row : officeRecords(db()))
            if (row.integer("dazt_h") >= 10)
                result.emplace(row.integer("xsda_h"), std::pair{row, std::nullopt});
        // The cut-off day counts up to and including its last second.
        const QDateTime end(cutOff, QTime(23, 59, 59));
        for (const Row& application : db().select("select * from p_sqpq")) {
            const auto student = result.find(application.integer("xsda_h"));
            if (student == result.end() || application.integer("sqzt") != 1 || application.isNull("shsj")
                || application.dateTime("shsj") > end)
                continue;
            // A reference into the map, so assigning to it replaces the student's application. The
            // higher key wins whatever order the rows arrive in, even if it was decided earlier.
            std::optional<Row>& counted = student->second.second;
            if (!counted || counted->integer("pqsq_h") < application.integer("pqsq_h"))
                counted = application;
        }
        return result;
    }

    static void count(Tally& t, const Row& student, const std::optional<Row>& sq)
    {
        // Headcount and sex come from the student's record and are counted even without an
        // application; everything below needs one.
        ++t.students;
        t.male += student.integer("xb") == 1;
        t.female += student.integer("xb") == 2;
        if (!sq)
            return;
        const int nature = sq->integer("dwxz_h");
        const bool takesPart = !sq->isNull("dwxz_h") && kTakingPart.contains(nature);
        // Employment presupposes taking part: a code from the employed set adds nothing when the
        // nature is outside the other set.
        const bool employed = takesPart && !sq->isNull("yrdw_h") && kEmployed.contains(sq->integer("yrdw_h"));
        // Natures from 70 to 79 are deferred. This is independent of taking part, so a student
        // with 75 counts in both.
        t.deferred += !sq->isNull("dwxz_h") && nature >= 70 && nature < 80;
        t.takingPart += takesPart;
        t.employed += employed;
        // These codes are recognised by their first three digits as text, so longer codes with the
        // same beginning count too.
        t.waiting += takesPart && sq->text("yrdw_h").startsWith("902");
        t.notSeeking += takesPart && sq->text("yrdw_h").startsWith("903");
        t.matching += employed && sq->integer("zysfdk") == 1;
        // A salary is a text that students and the site fill in: one that is no number is not counted.
        const double salary = realNumber(sq->text("xc").toUtf8()).value_or(0);
        // Both limits are exclusive: 500 and 50000 do not count. Text that is no number became 0
        // above and drops out here as well.
        if (employed && salary > 500 && salary < 50000) {
            ++t.paid;
            t.salaries += salary;
        }
    }

    /// The rows of the grouping by major, sorted, then its subtotals and total in the order they come.
    std::pair<Texts, Texts> byMajor(QDate cutOff)
    {
        std::map<int, Row> majors;
        for (const Row& major : db().select("select * from y_yxzy"))
            if (major.integer("yx_h") == kInstitution && major.integer("yxzy_nf") == 2026)
                majors.emplace(major.integer("yxzy_h"), major);
        std::map<int, QString> levels;
        for (const Row& level : db().select("select * from c_bxcc"))
            levels.emplace(level.integer("bxcc_h"), level.text("bxcc_mc"));
        std::map<std::pair<int, int>, Tally> groups;
        // Groups are keyed by major and by sfs, so one major can yield two rows, one marked 是 and
        // one 否.
        for (const auto& [key, student] : students(cutOff))
            count(groups[{student.first.integer("yxzy_h1"), student.first.integer("sfs")}], student.first,
                  student.second);
        Texts rows;
        std::map<int, Total> byLevel;
        Total all;
        for (const auto& [group, tally] : groups) {
            const Row& major = majors.at(group.first);
            const QString level = levels[major.integer("bxcc_h")];
            rows.append((Texts{major.text("yxzy_mc"), group.second ? "是" : "否", major.text("xq_x"),
                               major.text("x"), level, major.text("xz")}
                         + rowFigures(tally))
                            .join('|'));
            // Subtotals are keyed by the level's number, not by its name, which differs from the
            // caption used in the report.
            byLevel[major.integer("bxcc_h")].add(tally);
            all.add(tally);
        }
        // Only the contents of these rows are compared, so they are sorted here just as the grid's
        // rows are.
        rows.sort();
        Texts totals;
        // Each level's row by its key, whatever the level table calls it.
        const std::pair<int, const char*> subtotals[]{
            {1101, "博士研究生"}, {1111, "硕士研究生"}, {1121, "研班"},   {1125, "双学位"},
            {1131, "本科生"},     {1141, "专科生"},     {1171, "中专生"}, {1161, "高职"}};
        // A level without students gets no subtotal row. The order of the list above is the order
        // in which the rows must appear.
        for (const auto& [key, name] : subtotals)
            if (byLevel.contains(key))
                totals.append((Texts{name, "", "", "", "", ""} + byLevel[key].figures()).join('|'));
        totals.append((Texts{"总计", "", "", "", "", ""} + all.figures()).join('|'));
        return {rows, totals};
    }

    QWidget& run(const QString& grouping, std::optional<QDate> cutOff = {})
    {
        QWidget& form = openForm("就业率统计");
        pick(form, "ComboBox1", grouping);
        // Without a cut-off the date stays as the form set it, which the tests take to be the same
        // day that they count up to.
        if (cutOff)
            find<DateEdit>(form, "DateTimePicker2").setDate(*cutOff);
        click(form, "TeButton7");
        return form;
    }
};

/// The grid's rows, those before the last `totals` sorted.
std::pair<Texts, Texts> shown(const Grid& grid, qsizetype totals)
{
    Texts rows = rowTexts(grid);
    // The totals are copied out before the list is shortened. Their number must not exceed the
    // number of rows; they keep their order, since that is part of what is checked.
    Texts last = rows.sliced(rows.size() - totals);
    rows.resize(rows.size() - totals);
    rows.sort();
    return {rows, last};
}

TEST_F(RateStatistics, MajorRowsLevelSubtotalsAndTheTotalAddUpTheSeed)
{
    const QDate today(2026, 5, 18);
    const auto [rows, totals] = byMajor(today);
    ASSERT_GE(rows.size(), 10);
    // The level table calls these 博士生, 硕士生 and 中等职业教育.
    Texts captions;
    for (const QString& total : totals)
        captions.append(total.section('|', 0, 0));
    // Makes sure the seed covers each level, so that no subtotal goes untested.
    EXPECT_EQ(captions, Texts({"博士研究生", "硕士研究生", "研班", "双学位", "本科生", "专科生", "中专生",
                               "高职", "总计"}));
    QWidget& form = run("学校专业");
    EXPECT_EQ(told(), Texts{});
    const Grid& grid = find<Grid>(form, "DBAdvStringGrid1");
    EXPECT_TRUE(grid.isVisible());
    EXPECT_EQ(titles(grid), Texts({"专业",         "师范",       "校区",       "系",           "学历",
                                   "学制",         "学生总数",   "男生",       "女生",         "暂缓就业人数",
                                   "参加就业人数", "已就业人数", "待就业人数", "暂不就业人数", "专业对口人数",
                                   "就业率",       "待就业率",   "暂不就业率", "平均薪酬",     "统计薪酬人数",
                                   "专业对口率"}));
    EXPECT_EQ(shown(grid, totals.size()), std::pair(rows, totals));
    shot(form, "stats-rates-major");

    // Approvals of 40 days ago and later no longer count.
    const auto [earlierRows, earlierTotals] = byMajor(today.addDays(-42));
    // Six columns describe the major, so index 11 is the employed headcount. It has to be smaller
    // at the earlier cut-off, or the second comparison would prove little.
    ASSERT_LT(earlierTotals.last().split('|')[11].toInt(), totals.last().split('|')[11].toInt());
    find<DateEdit>(form, "DateTimePicker2").setDate(today.addDays(-42));
    // Runs the same form again, so rows left over from the first run would show up as a
    // difference.
    click(form, "TeButton7");
    EXPECT_EQ(shown(grid, earlierTotals.size()), std::pair(earlierRows, earlierTotals));
}

TEST_F(RateStatistics, ASalaryThatIsNoNumberIsLeftOutOfTheAverageAndOneWithAFractionCounts)
{
    const QDate today(2026, 5, 18);
    QList<qint64> paid; // Counted applications with a salary that counts.
    for (const auto& [key, student] : students(today)) {
        // A fresh tally for each student, so that paid tells whether this one application has a
        // salary that counts.
        Tally t;
        count(t, student.first, student.second);
        if (t.paid)
            paid.append(student.second->largeInteger("pqsq_h"));
    }
    ASSERT_GE(paid.size(), 4);
    // What students and the site write where a figure belongs; the server cannot read the first two as
    // numbers, and the last two count.
    db().exec("update p_sqpq set xc='面议' where pqsq_h=?", {paid[0]});
    db().exec("update p_sqpq set xc='3000-5000' where pqsq_h=?", {paid[1]});
    db().exec("update p_sqpq set xc=' 4500 ' where pqsq_h=?", {paid[2]});
    db().exec("update p_sqpq set xc='4500.50' where pqsq_h=?", {paid[3]});
    // Worked out after the updates, so the first two students drop out of the average while the
    // other two count with their new amounts.
    const auto [rows, totals] = byMajor(today);
    QWidget& form = run("学校专业");
    EXPECT_EQ(told(), Texts{});
    EXPECT_EQ(shown(find<Grid>(form, "DBAdvStringGrid1"), totals.size()), std::pair(rows, totals));
}

TEST_F(RateStatistics, TheCutOffDayEndsAtItsLastSecondAndTheHighestKeyCounts)
{
    const QDate cutOff(2026, 5, 10);
    QList<int> without; // Students with no approval by then.
    for (const auto& [key, student] : students(cutOff))
        if (!student.second)
            without.append(key);
    ASSERT_GE(without.size(), 3);
    // The key is not given, so the database assigns it. The tests rely on a later insertion
    // getting the higher one.
    const auto apply = [&](int student, const char* decided, int nature, const QVariant& type) {
        db().insertRows("p_sqpq", "xsda_h,sqzt,shsj,dwxz_h,yrdw_h,xc,zysfdk",
                        {{student, 1, decided, nature, type, "5000", 1}});
    };
    apply(without[0], "2026-05-10 23:59:59", 61, {});    // Reviewed later, but the lower key.
    apply(without[0], "2026-05-01 08:00:00", 31, 30101); // The one that counts.
    apply(without[1], "2026-05-10 23:59:59", 32, 30102); // The last second of the day.
    apply(without[2], "2026-05-11 00:00:00", 31, 30101); // The next day.
    const auto seed = students(cutOff);
    // Checks the helper's own choice first, so that a mistake in the expected values is not taken
    // for one in the form. The second application wins although it was decided days before the
    // first.
    ASSERT_EQ(seed.at(without[0]).second->integer("yrdw_h"), 30101);
    ASSERT_EQ(seed.at(without[1]).second->integer("yrdw_h"), 30102);
    ASSERT_FALSE(seed.at(without[2]).second);

    const auto [rows, totals] = byMajor(cutOff);
    QWidget& form = run("学校专业", cutOff);
    EXPECT_EQ(shown(find<Grid>(form, "DBAdvStringGrid1"), totals.size()), std::pair(rows, totals));
}

TEST_F(RateStatistics, CampusAndDepartmentRowsEndInTheirTotal)
{
    const std::pair<const char*, const char*> groupings[]{{"学校校区", "xq_x"}, {"学校系别", "x"}};
    for (const auto& [grouping, field] : groupings) {
        // Maps each major to its campus or department. Majors with the same name in that column
        // fall into one group below.
        std::map<int, QString> groupOfMajor;
        for (const Row& major : db().select("select * from y_yxzy"))
            if (major.integer("yx_h") == kInstitution && major.integer("yxzy_nf") == 2026)
                groupOfMajor.emplace(major.integer("yxzy_h"), major.text(field));
        std::map<QString, Tally> groups;
        for (const auto& [key, student] : students({2026, 5, 18}))
            count(groups[groupOfMajor.at(student.first.integer("yxzy_h1"))], student.first, student.second);
        Texts rows;
        Total all;
        for (const auto& [name, tally] : groups) {
            rows.append((Texts{name} + rowFigures(tally)).join('|'));
            all.add(tally);
        }
        QWidget& form = run(grouping);
        // The field is turned into a string for the comparison, because comparing two character
        // pointers would compare addresses.
        const Grid& grid = find<Grid>(form, field == QString("x") ? "DBAdvStringGrid3" : "DBAdvStringGrid2");
        EXPECT_TRUE(grid.isVisible()) << grouping;
        // These groupings have no subtotals, so just one total row is split off.
        EXPECT_EQ(shown(grid, 1), std::pair(rows, Texts{(Texts{"总计"} + all.figures()).join('|')}))
            << grouping;
    }
}

TEST_F(RateStatistics, CodeGroupingsListEveryCodeWithItsHeadcount)
{
    struct Case
    {
        const char* grouping;
        const char* table;
        const char* code;
        const char* name;
        const char* applicationField;
        const char* grid;
        int decimals; ///< Of 平均薪酬.
    };
    const Case cases[]{
        {"派遣性质", "c_pqxz", "pqxz_h", "pqxz_mc", "pqxz_h", "DBAdvStringGrid4", 0},
        {"单位类型", "c_yrdw", "yrdw_h", "yrdw_mc", "yrdw_h", "DBAdvStringGrid5", 2},
        {"单位所属行业", "c_hy_pq", "pqhy_h", "pqhy_mc", "pqhy_h", "DBAdvStringGrid6", 2},
        {"单位所属地区", "c_dq", "dq_h", "dq_mc", "dq_jyldw", "DBAdvStringGrid7", 2},
        {"职业类型", "c_zylx", "zylx_h", "zylx_mc", "zylx_h", "DBAdvStringGrid8", 2},
    };
    const auto seed = students({2026, 5, 18});
    for (const Case& c : cases) {
        std::map<QString, Tally> groups;
        // Students without an application, or with no code in this field, belong to no row and are
        // missing from the headcounts.
        for (const auto& [key, student] : seed)
            if (student.second && !student.second->isNull(c.applicationField))
                count(groups[student.second->text(c.applicationField)], student.first, student.second);
        // Keyed by number so that the rows come in numeric order; they are compared with the grid
        // unsorted.
        std::map<qint64, QString> codes;
        for (const Row& row : db().select(concat("select * from ", c.table)))
            codes.emplace(row.largeInteger(c.code), row.text(c.name));
        Texts rows;
        qint64 people = 0;
        qint64 paid = 0;
        for (const auto& [code, name] : codes) {
            const auto group = groups.find(QString::number(code));
            // A code that nobody has is still listed, with headcount, average and salary count
            // left blank instead of zero.
            if (group == groups.end()) {
                rows.append(concat(code, "|", name, "|||"));
                continue;
            }
            const Tally& t = group->second;
            const qint64 average = rowAverage(t);
            // An average of 4500 is written "4500" for the first grouping and "4500.00" for the
            // others. An average of 0 stays blank.
            rows.append(concat(code, "|", name, "|", t.students, "|",
                               average == 0 ? QString() : QString::number(double(average), 'f', c.decimals),
                               "|", t.paid));
            people += t.students;
            paid += t.paid;
        }
        // If no student had a code, the comparison would cover nothing but blank rows.
        ASSERT_GT(people, 0) << c.grouping;
        // The total has neither a code nor an average, only the two headcounts.
        rows.append(concat("|总计|", people, "||", paid));
        QWidget& form = run(c.grouping);
        const Grid& grid = find<Grid>(form, c.grid);
        EXPECT_EQ(titles(grid), Texts({"代码", c.grouping, "人数", "平均薪酬", "统计薪酬人数"}));
        EXPECT_EQ(rowTexts(grid), rows) << c.grouping;
        if (c.grid == QString("DBAdvStringGrid7"))
            shot(form, "stats-rates-region");
    }
}

TEST_F(RateStatistics, TheExportWritesTheTotalsToo)
{
    QWidget& form = run("学校系别");
    const Texts rows = rowTexts(find<Grid>(form, "DBAdvStringGrid3"));
    const QString file = path("rates.xlsx");
    willExport(*this, file);
    click(form, "TeButton1");
    EXPECT_EQ(told(), Texts{info("导出完毕！")});
    const Texts written = readByOpenpyxl(file);
    // The workbook has one line more than the grid, its heading.
    ASSERT_EQ(written.size(), rows.size() + 1);
    EXPECT_EQ(written.first().split('|').first(3), Texts({"系", "学生总数", "男生"}));
    EXPECT_EQ(written.last(), rows.last());
    EXPECT_TRUE(written.last().startsWith("总计|"));
}

TEST_F(RateStatistics, TheStudentsNotCountedGoByTheirOwnRecord)
{
    Texts expected;
    // Uses the codes in the student's own record, not those of the counted application, and no
    // cut-off day. A student taking part is listed when the employer code is missing or is not
    // among the employed ones.
    for (const Row& row : officeRecords(db()))
        if (row.integer("dazt_h") >= 10 && !row.isNull("dwxz_h")
            && kTakingPart.contains(row.integer("dwxz_h"))
            && (row.isNull("yrdw_h") || !kEmployed.contains(row.integer("yrdw_h"))))
            expected.append(row.text("xh"));
    expected.sort();
    ASSERT_GT(expected.size(), 10);

    QWidget& form = openForm("就业率统计");
    const QString file = path("not-counted.xlsx");
    willExport(*this, file);
    click(form, "TeButton5");
    EXPECT_EQ(told(), Texts{info("导出完毕！")});
    Texts written = readByOpenpyxl(file);
    EXPECT_EQ(written.takeFirst(), "姓名|学号|性别|专业|系别|校区|单位类型|中心整理数据原因");
    Texts numbers;
    for (const QString& row : written)
        numbers.append(row.section('|', 1, 1));
    // The file's row order is not part of the check, so both lists of student numbers are sorted.
    numbers.sort();
    EXPECT_EQ(numbers, expected);
}

TEST_F(RateStatistics, NoStudentsLeaveNoMajorRowsAndZeroTotalsElsewhere)
{
    // Without assigned majors the office manages no students, so each grouping runs on empty data.
    db().exec("delete from y_user_zy where yx_uid=?", {kOfficeUser});
    const Texts zeros = (Texts{"总计"} + Total().figures());
    EXPECT_EQ(zeros.join('|'), "总计|0|0|0|0|0|0|0|0|0|0.00%|0.00%|0.00%|0|0|0.00%");
    const std::tuple<const char*, const char*, Texts> cases[]{
        {"学校专业", "DBAdvStringGrid1", Texts{}},
        {"学校校区", "DBAdvStringGrid2", Texts{zeros.join('|')}},
        {"学校系别", "DBAdvStringGrid3", Texts{zeros.join('|')}},
    };
    for (const auto& [grouping, grid, rows] : cases)
        EXPECT_EQ(rowTexts(find<Grid>(run(grouping), grid)), rows) << grouping;
}

TEST_F(RateStatistics, FiguresThatAddUpBeyondAnyNumberAreToldAndShowNoTotals)
{
    QWidget& form = run("学校专业");
    // The query is taken from the requests of a real run, so that altered replies can be made for
    // it later.
    const SeenRequest query = queryOf(requests(), "select z.yxzy_mc 专业,");
    const Grid& grid = find<Grid>(form, "DBAdvStringGrid1");
    // The cases alter the first two rows separately and need others left beside them.
    ASSERT_GE(grid.table().recordCount(), 3);
    constexpr qint64 kLargest = std::numeric_limits<qint64>::max();
    // No stored data adds up to these: salaries count below 50000 and the server counts its rows.
    struct Case
    {
        const char* what;
        std::function<void(int, Row&)> change;
        QString told;
    };
    const Case cases[]{
        {"an average times its headcount",
         [](int i, Row& row) {
             // The product is about 2.1×10^19, beyond the largest 64-bit value of about 9.2×10^18,
             // so the message names both factors.
             if (i == 0)
                 row.set({{"平均薪酬", qint64(10000000000)}, {"统计薪酬人数", 2147483647}});
         },
         "薪酬合计超出范围：10000000000×2147483647"},
        {"the students",
         [](int i, Row& row) {
             // The largest value itself fits; adding any other row's students to it does not.
             if (i == 0)
                 row.set("学生总数", kLargest);
         },
         "合计超出了可以计算的范围！"},
        {"the salaries, each of which fits",
         [](int, Row& row) {
             // Each product is 2^32 × (2^31 − 1) = 2^63 − 2^32 and just fits. The sum of two does
             // not.
             row.set({{"平均薪酬", qint64(1) << 32}, {"统计薪酬人数", 2147483647}});
         },
         "合计超出了可以计算的范围！"},
        {"the smallest salary total over a headcount of -1",
         [](int i, Row& row) {
             // The first product is 2^32 × −2^31 = −2^63, which still fits, and the headcounts add
             // up to −1. Dividing one by the other gives 2^63, one more than the largest value, so
             // the division itself has to be guarded.
             row.set({{"平均薪酬", i == 0 ? qint64(1) << 32 : 0},
                      {"统计薪酬人数", i == 0   ? -2147483648LL
                                       : i == 1 ? 2147483647
                                                : 0}});
         },
         "合计超出了可以计算的范围！"},
    };
    for (const auto& [what, change, message] : cases) {
        SCOPED_TRACE(what);
        wire.answerRequest(1, replyChanged(query, change));
        click(form, "TeButton7");
        EXPECT_EQ(told(), Texts{error(message)});
        // After the message no rows may remain, neither from this reply nor from the run before.
        EXPECT_EQ(grid.table().recordCount(), 0);
    }
    // An unaltered reply must work again, so a failed run leaves nothing behind that blocks the
    // next.
    click(form, "TeButton7");
    EXPECT_EQ(told(), Texts{});
    EXPECT_EQ(rowTexts(grid).last().section('|', 0, 0), "总计");

    // A code grouping adds up its headcounts alone.
    pick(form, "ComboBox1", "派遣性质");
    // Empties the recorded requests so that the short beginning searched for below can only match
    // the query of this run.
    requests();
    click(form, "TeButton7");
    const SeenRequest codes = queryOf(requests(), "select ");
    wire.answerRequest(1, replyChanged(codes, [](int, Row& row) { row.set("人数", kLargest); }));
    click(form, "TeButton7");
    EXPECT_EQ(told(), Texts{error("合计超出了可以计算的范围！")});
    EXPECT_EQ(find<Grid>(form, "DBAdvStringGrid4").table().recordCount(), 0);
}

TEST_F(RateStatistics, AFigureThatIsNoNumberIsToldRatherThanDroppingItsMajor)
{
    QWidget& form = run("学校专业");
    const SeenRequest query = queryOf(requests(), "select z.yxzy_mc 专业,");
    const Grid& grid = find<Grid>(form, "DBAdvStringGrid1");
    const int shown = grid.table().recordCount();
    ASSERT_GE(shown, 3);
    // A number that marks the place where the unreadable text goes in the reply. It must not occur
    // anywhere else in it.
    constexpr qint64 kMarked = 987654321987;
    // The first has 20 digits and exceeds 64 bits, the second is in exponent notation, and the
    // last two contain no digits. Each must be quoted in the message exactly as it was received.
    for (const char* figure : {"99999999999999999999", "1e30", "-", "e"}) {
        SCOPED_TRACE(figure);
        wire.answerRequest(1, replySpelt(query,
                                         [](int i, Row& row) {
                                             if (i == 1)
                                                 row.set("学生总数", kMarked);
                                         },
                                         {{kMarked, figure}}));
        click(form, "TeButton7");
        EXPECT_EQ(told(), Texts{error(concat("字段“学生总数”的值“", figure, "”超出范围或不是数字！"))});
        EXPECT_EQ(grid.table().recordCount(), 0);
    }
    click(form, "TeButton7");
    EXPECT_EQ(told(), Texts{});
    EXPECT_EQ(grid.table().recordCount(), shown);
}

TEST_F(RateStatistics, RefusalsAndEmptyExports)
{
    QWidget& form = openForm("就业率统计");
    // With no grouping chosen, neither running nor exporting does or says anything. Once one is
    // chosen, exporting without a run gives a message.
    click(form, "TeButton7");
    click(form, "TeButton1");
    EXPECT_EQ(told(), Texts{});
    pick(form, "ComboBox1", "职业类型");
    click(form, "TeButton1");
    EXPECT_EQ(told(), Texts{info("无数据可导出！")});

    db().exec("update x_gsgxjg set cfg_jyl_fm=' '");
    // The form is closed and opened again after the formula is blanked, so the new one works with
    // the changed setting.
    closeForm(form);
    QWidget& again = openForm("就业率统计");
    pick(again, "ComboBox1", "学校专业");
    click(again, "TeButton7");
    EXPECT_EQ(told(), Texts{warning("中心未设置就业率统计公式，无法统计就业率！")});
}

TEST_F(RateStatistics, CodesOfTheFormulaThatAreNoWholeNumbersAreToldBeforeAnythingIsSent)
{
    const QString employed = db().value("select cfg_jyl_fz from x_gsgxjg where gxjg_h=1").toString();
    const QString takingPart = db().value("select cfg_jyl_fm from x_gsgxjg where gxjg_h=1").toString();
    struct Case
    {
        QString employed;
        QString takingPart;
        QString warning;
    };
    // An empty code is reported with the whole setting in quotes, a malformed one with just that
    // code, such as "2O" with a letter O. A setting of blanks alone counts as not set and gets the
    // general message.
    const Case cases[]{
        {",", takingPart, "就业率分子的代码设置不正确：“,”中有空的代码！"},
        {employed, " , ", "就业率分母的代码设置不正确：“ , ”中有空的代码！"},
        {employed + ",", takingPart, concat("就业率分子的代码设置不正确：“", employed, ",”中有空的代码！")},
        {";", takingPart, "就业率分子的代码设置不正确：“;”不是整数！"},
        {employed, "10,2O,30", "就业率分母的代码设置不正确：“2O”不是整数！"},
        {employed, " ", "中心未设置就业率统计公式，无法统计就业率！"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.warning.toStdString());
        db().exec("update x_gsgxjg set cfg_jyl_fz=?,cfg_jyl_fm=?", {c.employed, c.takingPart});
        QWidget& form = openForm("就业率统计");
        pick(form, "ComboBox1", "学校专业");
        // Discards the requests made while the form was opening, so the emptiness check below
        // covers the two buttons alone.
        requests();
        click(form, "TeButton7");
        EXPECT_EQ(told(), Texts{warning(c.warning)});
        // The list of students not counted depends on the same codes, so it must refuse with the
        // same warning.
        click(form, "TeButton5");
        EXPECT_EQ(told(), Texts{warning(c.warning)});
        EXPECT_TRUE(requests().isEmpty());
        closeForm(form);
    }
    // Blanks around the codes are no fault.
    db().exec("update x_gsgxjg set cfg_jyl_fz=?,cfg_jyl_fm=?",
              {" " + employed.split(',').join(" , ") + " ", takingPart});
    QWidget& form = openForm("就业率统计");
    pick(form, "ComboBox1", "学校专业");
    click(form, "TeButton7");
    EXPECT_EQ(told(), Texts{});
    EXPECT_GT(find<Grid>(form, "DBAdvStringGrid1").table().recordCount(), 0);
}

} // namespace
} // namespace kovra::test

/*
 * Exports the national-format sheets to real workbooks and reads them back with openpyxl, a
 * separate library, so that the type of a cell is checked along with its content. exportBy()
 * answers the wizard, presses the button and returns the rows, titles first, while passed() counts
 * in the database how many students to expect. There is no login in a SetUp, because the tests
 * prepare data such as the working year first and log in afterwards. Running them needs
 * /usr/bin/python3 with openpyxl installed.
 */
#include "tests/support/client_test.h"
#include "tests/support/wizards.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>

namespace kovra::test {
namespace {

/// The first sheet by openpyxl: the titles, then each row's cells as "s:" text or "n:" number.
QList<Texts> readByOpenpyxl(const QString& file)
{
    QProcess python;
    // The workbook's path arrives as sys.argv[1]. The prefix shows how a code was stored: the text
    // 01 reads back as "s:01", the number 1 as "n:1", and an empty cell as an empty string.
    python.start("/usr/bin/python3",
                 {"-c",
                  "import json, sys, openpyxl\n"
                  "sheet = openpyxl.load_workbook(sys.argv[1]).worksheets[0]\n"
                  "def typed(v):\n"
                  "    if v is None: return ''\n"
                  "    return ('s:' if isinstance(v, str) else 'n:') + str(v)\n"
                  "print(json.dumps([[typed(v) for v in row] for row in sheet.iter_rows(values_only=True)]))",
                  file});
    // waitForFinished() also returns false when the interpreter cannot be started or takes more
    // than 60 seconds. An exception in the script gives a nonzero exit code, and its trace goes
    // into the error.
    if (!python.waitForFinished(60'000) || python.exitCode() != 0)
        throw Error("openpyxl failed: " + python.readAllStandardError());
    QList<Texts> rows;
    for (const QJsonValue& row : QJsonDocument::fromJson(python.readAllStandardOutput()).array())
        rows.append(row.toVariant().toStringList());
    return rows;
}

class NationalExport : public ClientTest
{
protected:
    /// The export's sheet, exported to a workbook of that name.
    QList<Texts> exportBy(QWidget& form, const QString& button, const QString& name)
    {
        const QString file = path(name + ".xlsx");
        // Has to be arranged before the click, because the click is what opens the wizard that it
        // answers.
        willExport(*this, file);
        click(form, button);
        EXPECT_EQ(told(), Texts{info("导出完成！")});
        return readByOpenpyxl(file);
    }

    /// Makes the working year 2018, with this year's students and majors in it.
    void goBackTo2018()
    {
        db().script("update x_gsgxjg set cfg_workyear=2018;"
                    "update y_yxzy set yxzy_nf=2018, nf=2018 where yxzy_nf=2026;"
                    "update y_user_zy set yxzy_nf=2018 where yxzy_nf=2026;"
                    "update y_yxzy_gb set nf=2018 where nf=2026;"
                    "update p_pq set yxzy_nf1=2018 where yxzy_nf1=2026;"
                    "update xs_jyb set bynf=2018 where bynf=2026;");
    }

    // Passed means dazt_h of at least 10. The inner joins leave out students whose major has no
    // catalogue entry for the year. The condition is appended to the SQL after "and", so one
    // containing "or" needs its own brackets.
    int passed(const QString& condition)
    {
        return db()
            .value("select count(*) from p_pq p join y_yxzy z on z.yx_h=p.yx_h1 and z.yxzy_h=p.yxzy_h1"
                   " and z.yxzy_nf=p.yxzy_nf1 join y_yxzy_gb g on g.zygbm=z.zygbm and g.nf=z.nf"
                   " where p.yx_h1=101 and p.dazt_h>=10 and "
                   + condition)
            .toInt();
    }
};

TEST_F(NationalExport, TheFourLayoutsReadBackWithTheirCodesAsText)
{
    logIn();
    QWidget& form = openForm("导出国家格式数据");
    shot(form, "natexport");
    const QList<Texts> basic = exportBy(form, "TeButton2", "basic2026");
    // Requires at least one student below the titles; the checks after it rely on both.
    ASSERT_GT(basic.size(), 1);
    EXPECT_EQ(basic[0].size(), 26);
    EXPECT_EQ(basic[0].mid(0, 12), Texts({"s:yxdm", "s:ksh", "s:sfzh", "s:xm", "s:qq", "s:mobilePhone",
                                          "s:email", "s:jtdz", "s:jtdh", "s:fxmc", "s:szyx", "s:xbdm"}));
    // One row is taken off for the titles. The null case is spelled out because in SQL a
    // comparison with null is not true.
    EXPECT_EQ(basic.size() - 1, passed("p.yxzy_nf1=2026 and (p.pqxz_h<9 or p.pqxz_h is null)"));
    const int mz = int(basic[0].indexOf("s:mzdm"));
    for (const Texts& row : basic.mid(1)) {
        // A code such as "s:01" passes, while the number 1 would read back as "n:1" and fail both
        // conditions.
        EXPECT_TRUE(row[mz].startsWith("s:0") || row[mz].size() == 4) << qPrintable(row[mz]);
        EXPECT_EQ(row[0], "s:10501");
    }
    const QList<Texts> employed = exportBy(form, "TeButton1", "employed2026");
    EXPECT_EQ(employed[0].size(), 38);
    EXPECT_EQ(employed[0].last(), "s:bdqssj");
    // A null pqxz_h does not satisfy <>9 in SQL, so such students are expected in the basic sheet
    // but not in this one.
    EXPECT_EQ(employed.size() - 1, passed("p.yxzy_nf1=2026 and p.pqxz_h<>9"));

    goBackTo2018();
    // After the change of year the test logs in again and opens the form anew, so that both work
    // with 2018.
    logIn();
    QWidget& earlier = openForm("导出国家格式数据");
    const QList<Texts> basic2018 = exportBy(earlier, "TeButton2", "basic2018");
    EXPECT_EQ(basic2018[0].size(), 19);
    EXPECT_EQ(basic2018[0].mid(3, 2), Texts({"s:xm", "s:xbdm"}));
    EXPECT_EQ(basic2018.size() - 1, passed("p.yxzy_nf1=2018")); // Nature 9 and none go too.
    const int bysj = int(basic2018[0].indexOf("s:bysj"));
    EXPECT_EQ(basic2018[1][bysj], "s:201807");
    const QList<Texts> employed2018 = exportBy(earlier, "TeButton1", "employed2018");
    EXPECT_EQ(employed2018[0].size(), 31);
    EXPECT_EQ(employed2018.size() - 1, passed("p.yxzy_nf1=2018 and p.pqxz_h<9"));
}

TEST_F(NationalExport, TheCodeRulesOfTheEmploymentBlock)
{
    // The inner select settles on one student, the lowest key that fits, and gives that record
    // every value the checks below depend on.
    db().script("update p_pq set byqx_h=null, pqxz_h=6, dq_syd=420106, dq_dwszd=420111, bdz_h=null"
                " where xsda_h=(select min(xsda_h) from p_pq where yx_h1=101 and yxzy_nf1=2026 and dazt_h>=10"
                " and yxzy_h1=131 and pyfs_h=1);");
    // Finds the student again by the values just written, since the update does not report which
    // key it chose.
    const QString student =
        db().value("select sfz_h from p_pq where byqx_h is null and pqxz_h=6 and dq_dwszd=420111").toString();
    logIn();
    QWidget& form = openForm("导出国家格式数据");
    const QList<Texts> sheet = exportBy(form, "TeButton1", "rules");
    // Looks a column up by its title, so the checks do not depend on its position.
    const auto column = [&](const QString& title) { return int(sheet[0].indexOf("s:" + title)); };
    // Column 2 holds the identity number. value() gives an empty text for a row that is too short,
    // where operator[] would read out of range.
    const auto found =
        std::ranges::find_if(sheet, [&](const Texts& row) { return row.value(2) == "s:" + student; });
    ASSERT_NE(found, sheet.end());
    EXPECT_EQ((*found)[column("byqxdm")], "s:70");
    // Without a destination the unit is replaced by the words for still looking for work.
    EXPECT_EQ((*found)[column("dwmc")], "s:求职中");
    EXPECT_EQ((*found)[column("bdzqflbdm")], "s:2"); // 4201 both.
    EXPECT_EQ((*found)[column("bdzbh")], "");
    EXPECT_EQ((*found)[column("zyfx")], ""); // Named as in the catalogue.
}

TEST_F(NationalExport, TheDestinationCodeIsTextInBothLayouts)
{
    struct Case
    {
        // Written to byqx_h. Null and -1 must both come out as 70, and 7 does too.
        QVariant destination;
        QVariant employerType;
        // The cell as it reads back, prefix included. Destination 4 gives "s:01", whose leading
        // zero survives only as text; destination 5 gives an empty cell.
        QString code;
        QString unit;
    };
    // The student's own unit is "自报单位"; 90201 lies inside the range whose type names the unit.
    const QList<Case> cases{
        {{}, 30101, "s:70", "s:求职中"},  {-1, 30101, "s:70", "s:求职中"},  {1, 30101, "s:10", "s:自报单位"},
        {2, 30101, "s:11", "s:自报单位"}, {3, 90201, "s:12", "s:延期毕业"}, {0, 50101, "s:80", "s:自报单位"},
        {4, 30101, "s:01", "s:自报单位"}, {7, 90201, "s:70", "s:延期毕业"}, {5, {}, "", "s:自报单位"},
    };
    const RowSet students = db().select(
        "select p.xsda_h,p.sfz_h from p_pq p join y_yxzy z on z.yx_h=p.yx_h1 and z.yxzy_h=p.yxzy_h1"
        " and z.yxzy_nf=p.yxzy_nf1 join y_yxzy_gb g on g.zygbm=z.zygbm and g.nf=z.nf"
        " where p.yx_h1=101 and p.yxzy_nf1=2026 and p.dazt_h>=10 and p.pqxz_h<9 order by p.xsda_h limit ?",
        {int(cases.size())});
    // Each case needs a student of its own. The query asks for students with pqxz_h below 9,
    // because those appear in the employment sheets of both years.
    ASSERT_EQ(students.size(), cases.size());
    for (qsizetype i = 0; i < cases.size(); ++i)
        db().exec("update p_pq set byqx_h=?, yrdw_h=?, tjjtdw='自报单位' where xsda_h=?",
                  {cases[i].destination, cases[i].employerType, students[i].value("xsda_h")});

    // Finds the students by identity number, so the order of the rows does not matter. The fatal
    // assertion leaves only this lambda, not the test.
    const auto checkSheet = [&](const QList<Texts>& sheet) {
        const int code = int(sheet[0].indexOf("s:byqxdm"));
        const int unit = int(sheet[0].indexOf("s:dwmc"));
        for (qsizetype i = 0; i < cases.size(); ++i) {
            const auto row = std::ranges::find_if(
                sheet, [&](const Texts& r) { return r.value(2) == "s:" + students[i].text("sfz_h"); });
            ASSERT_NE(row, sheet.end()) << i;
            EXPECT_EQ((*row)[code], cases[i].code)
                << "byqx_h " << qPrintable(cases[i].destination.toString());
            EXPECT_EQ((*row)[unit], cases[i].unit)
                << "byqx_h " << qPrintable(cases[i].destination.toString());
        }
    };
    logIn();
    checkSheet(exportBy(openForm("导出国家格式数据"), "TeButton1", "destinations2026"));
    // The nine prepared students move to 2018 with everything else, so the same expectations can
    // be put to the older layout.
    goBackTo2018();
    logIn();
    checkSheet(exportBy(openForm("导出国家格式数据"), "TeButton1", "destinations2018"));
}

TEST_F(NationalExport, AStudentMovedToAnotherMajorIsExportedWithItsCode)
{
    // Two passed students of 软件工程 go to 计算机科学与技术 through the change of major.
    const RowSet moving =
        db().select("select xsda_h,sfz_h from p_pq where yx_h1=101 and yxzy_nf1=2026 and yxzy_h1=132"
                    " and dazt_h=10 order by xsda_h limit 2");
    // dazt_h of exactly 10 is where the two forms overlap: the change of major takes students up
    // to 10, the export those from 10 on.
    ASSERT_EQ(moving.size(), 2);
    logIn();
    QWidget& change = openForm("修改学生专业");
    // Chooses the current major first, which fills the grid, and then the replacement.
    for (const auto& [box, list, beginning] : {std::tuple{"AdvEdit1", "DBAdvStringGrid2", "软件"},
                                               std::tuple{"AdvEdit2", "DBAdvStringGrid3", "计算机科学"}}) {
        type(change, box, beginning);
        clickCell(find<Grid>(change, list), 1, "院校专业名称");
    }
    Grid& students = find<Grid>(change, "DBAdvStringGrid1");
    for (const Row& student : moving)
        clickCell(students, rowOf(students, "学生档案号", student.text("xsda_h")), "选择");
    click(change, "TeButton1");
    EXPECT_EQ(told(), Texts{plain("总共提交修改学生：2\n成功：2\n失败：0")});
    closeForm(change);

    // The export is expected to carry the first six characters of the new major's catalogue code.
    const QString code = db().value("select substr(zygbm,1,6) from y_yxzy where yx_h=101 and yxzy_h=131"
                                    " and yxzy_nf=2026")
                             .toString();
    // If both majors had the same code, the final check would pass even without the move.
    ASSERT_NE(
        code,
        db().value("select substr(zygbm,1,6) from y_yxzy where yx_h=101 and yxzy_h=132 and yxzy_nf=2026")
            .toString());
    QWidget& form = openForm("导出国家格式数据");
    const QList<Texts> sheet = exportBy(form, "TeButton2", "moved");
    const int zydm = int(sheet[0].indexOf("s:zydm"));
    for (const Row& student : moving) {
        const auto row = std::ranges::find_if(
            sheet, [&](const Texts& r) { return r.value(2) == "s:" + student.text("sfz_h"); });
        ASSERT_NE(row, sheet.end());
        EXPECT_EQ((*row)[zydm], "s:" + code);
    }
}

TEST_F(NationalExport, ACancelledWizardIsNoExportAndNoYearIsNoExport)
{
    logIn();
    QWidget* form = &openForm("导出国家格式数据");
    onDialog("导出数据", [](QWidget&) {}); // Left without exporting.
    click(*form, "TeButton2");
    EXPECT_TRUE(told().isEmpty());
    // Leaving the wizard must not leave the button disabled, so that the export can be started
    // again.
    EXPECT_TRUE(isEnabled(*form, "TeButton2"));

    closeForm(*form);
    db().exec("update x_gsgxjg set cfg_workyear=null");
    logIn();
    form = &openForm("导出国家格式数据");
    // Drops the requests of the login and the opening, so the check at the end covers the click
    // alone.
    requests();
    click(*form, "TeButton1");
    EXPECT_EQ(told(), Texts{warning("未能获取当前工作年份，不能导出！")});
    EXPECT_TRUE(requests().isEmpty());
}

} // namespace
} // namespace kovra::test

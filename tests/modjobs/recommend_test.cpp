/*
 * Drives the form that recommends students' résumés for a job position, checking the widgets, the
 * messages and the posted requests against the test database. The fixture logs in first; a test
 * then opens the form, makes a position current, double-clicks a major to fill the résumé grid,
 * ticks rows and presses TeButton2. told(), sent() and requests() hand over what has gathered
 * since they were last read, so where they are called decides what a check covers. Rows changed
 * directly in the database must be changed before the load that is meant to see them.
 */
#include "framework/cache/data_cache.h"
#include "platform/widgets/tree_combo.h"
#include "tests/support/client_test.h"

#include <QCheckBox>

namespace kovra::test {
namespace {

class Recommendation : public ClientTest
{
protected:
    void SetUp() override { logIn(); }

    /// Lists the résumés of a major while the position is current.
    void listResumes(QWidget& form, const QString& position, const QString& major)
    {
        // The click has to come first: the double-click loads the résumés for whichever position
        // is current at that moment.
        Grid& positions = find<Grid>(form, "DBAdvStringGrid1");
        clickCell(positions, rowOf(positions, "职位名称", position), "职位名称");
        doubleClickMajor(form, major);
    }
    /// The major's name begins its line in the list.
    static void doubleClickMajor(QWidget& form, const QString& major)
    {
        Grid& majors = find<Grid>(form, "DBAdvStringGrid4");
        const QStringList names = columnTexts(majors, "专业名称");
        // Compares beginnings because the major's line goes on after the name, so an exact match
        // would find nothing.
        const auto found =
            std::ranges::find_if(names, [&](const QString& name) { return name.startsWith(major); });
        // A fatal assertion returns from the function it stands in, which must therefore be void.
        // It ends only this helper, and the calling test runs on.
        ASSERT_NE(found, names.end()) << major;
        // List indexes start at 0 but grid rows at 1, so a match at index 0 is row 1.
        doubleClickCell(majors, int(found - names.begin()) + 1, "专业名称");
    }
    QString englishMajor()
    {
        return db().value("select yxzy_mc from y_yxzy where yxzy_h=133 and yxzy_nf=2026").toString();
    }
};

TEST_F(Recommendation, TwoTickedResumesAreRecommendedToTheListedPosition)
{
    QWidget& form = openForm("推荐简历");
    EXPECT_EQ(columnTexts(find<Grid>(form, "DBAdvStringGrid1"), "职位名称"),
              Texts({"外贸业务员", "英语翻译实习生", "软件工程师", "仓储管理员", "新闻编辑"}));
    // Read before anything is clicked, so these are the values the form opens with.
    EXPECT_EQ(textOf(form, "AdvTreeComboBox8"), "专业英语八级(英语)");
    EXPECT_EQ(textOf(form, "AdvEdit1"), "4500");

    const QString major =
        db().value("select yxzy_mc from y_yxzy where yxzy_h=133 and yxzy_nf=2026").toString();
    listResumes(form, "外贸业务员", major);
    Grid& resumes = find<Grid>(form, "DBAdvStringGrid2");
    EXPECT_TRUE(textOf(form, "TePanel6").startsWith("职位名称：外贸业务员  专业名称："));
    const int count = resumes.table().recordCount();
    // The label must agree with the rows really loaded, whatever their number is.
    EXPECT_EQ(textOf(form, "Label1"), concat("人数：", count));
    const QString yz001 = db().value("select xm from xs_xshy where login='yz001'").toString();
    // yz001 is already recommended for this position, so clicking its tick cell must leave nothing
    // ticked.
    const int recommended = rowOf(resumes, "姓名", yz001);
    EXPECT_EQ(cellText(resumes, recommended, "推荐号"), "已推荐");
    clickCell(resumes, recommended, "选择");
    EXPECT_EQ(resumes.tickedRows().size(), 0);

    QStringList names;
    // Ticks the first two rows other than the recommended one; if that is row 1, rows 2 and 3 are
    // taken. The names are kept because the rows are looked up by name after the submission.
    for (int row = 1; row <= count && names.size() < 2; ++row) {
        if (row == recommended)
            continue;
        clickCell(resumes, row, "选择");
        names.append(cellText(resumes, row, "姓名"));
    }
    shot(form, "jobs-recommend");
    click(form, "TeButton2");
    // Both results come in a single message, one line per student in the order of ticking.
    EXPECT_EQ(told(), Texts{plain(concat("学生姓名：", names[0], "   提交成功！\n学生姓名：", names[1],
                                         "   提交成功！\n"))});
    const QList<Texts> posts = sent();
    ASSERT_EQ(posts.size(), 2);
    // Compares the action and the first two fields only; the fields after them are left open.
    EXPECT_EQ(posts[0].mid(0, 3), Texts({"xsqz/tj_jltozpzw", "zpzw_h=1", "qyhy_h=5001"}));
    for (const QString& name : names)
        EXPECT_EQ(cellText(resumes, rowOf(resumes, "姓名", name), "推荐号"), "已推荐");
    EXPECT_EQ(resumes.tickedRows().size(), 0);
    // Two records come from this submission, and the third fits yz001, who was marked as
    // recommended from the start.
    EXPECT_EQ(db().value("select count(*) from q_tjjl where zpzw_h=1 and tj_zt=401").toInt(), 3);
}

TEST_F(Recommendation, TheInstitutionOfALoginThatWritesItsKeyAsAFractionListsItsPositions)
{
    pub::context& login = *pub::svr->getContext();
    // Turns a key such as 101 into 101.0. It has to happen after the login, which sets the
    // attribute, and before the form opens and uses it.
    login.setAttribute("login.yx_h", login.getAttribute("login.yx_h") + ".0");
    QWidget& form = openForm("推荐简历");
    EXPECT_EQ(told(), Texts{});
    EXPECT_EQ(columnTexts(find<Grid>(form, "DBAdvStringGrid1"), "职位名称"),
              Texts({"外贸业务员", "英语翻译实习生", "软件工程师", "仓储管理员", "新闻编辑"}));
}

TEST_F(Recommendation, TheLanguageTableOfTheLoginIsBuiltOnce)
{
    // Counts the fetches of either language table since the last reading, because requests() also
    // empties the record.
    const auto languageFetches = [this] {
        int fetches = 0;
        for (const SeenRequest& request : requests())
            fetches +=
                request.action == "pubData"
                && (request.fields.contains("table=c_wysp") || request.fields.contains("table=c_wyyz"));
        return fetches;
    };
    // Drops the requests of the login, so that the first count covers only the opening of the next
    // form.
    requests();
    closeForm(openForm("招聘职位发布"));
    // One fetch for each of the two tables, made by the first form that needs them.
    EXPECT_EQ(languageFetches(), 2);
    // With the data cache emptied, a count of 0 for the second form shows that the language tree
    // is kept apart from that cache.
    pub::svr->getDataCache()->ClearAllCache();
    QWidget& form = openForm("推荐简历");
    EXPECT_EQ(languageFetches(), 0);
    auto& languages = find<TreeCombo>(form, "AdvTreeComboBox8");
    EXPECT_EQ(outline(languages.GetTreeNodes()),
              Texts({"英语", "  大学英语四级(英语)", "  大学英语六级(英语)", "  专业英语八级(英语)", "日语",
                     "  日语二级(日语)", "  日语一级(日语)"}));
}

TEST_F(Recommendation, AfterAFailedLoadRecommendationsGoWhereTheHeadingSays)
{
    QWidget& form = openForm("推荐简历");
    const QString major = englishMajor();
    listResumes(form, "外贸业务员", major);
    // Kept for comparison: it names the position and major of the last load that succeeded.
    const QString heading = textOf(form, "TePanel6");

    Grid& positions = find<Grid>(form, "DBAdvStringGrid1");
    // Makes another position current without loading its résumés, so the current row and the
    // listed résumés now belong to different positions.
    clickCell(positions, rowOf(positions, "职位名称", "软件工程师"), "职位名称");
    // Has to be set after the first load, so that the fault strikes the request of the next
    // double-click.
    wire.breakRequest(1, Fault::ServerError);
    doubleClickMajor(form, major);
    EXPECT_EQ(told().size(), 1);
    EXPECT_EQ(textOf(form, "TePanel6"), heading);

    Grid& resumes = find<Grid>(form, "DBAdvStringGrid2");
    const QString yz002 = db().value("select xm from xs_xshy where login='yz002'").toString();
    clickCell(resumes, rowOf(resumes, "姓名", yz002), "选择");
    click(form, "TeButton2");
    EXPECT_EQ(told().size(), 1);
    // Key 1 belongs to 外贸业务员, the position in the heading, although 软件工程师 is the current row.
    // value(0) yields an empty list if nothing was sent, so the check fails instead of reading out
    // of range.
    EXPECT_EQ(sent().value(0).mid(0, 3), Texts({"xsqz/tj_jltozpzw", "zpzw_h=1", "qyhy_h=5001"}));
}

TEST_F(Recommendation, WithoutOpenPositionsTheResumesStillList)
{
    // Done before the form opens, so that its list of positions is already empty when it loads.
    db().exec("update q_zpzw set active=0");
    QWidget& form = openForm("推荐简历");
    doubleClickMajor(form, englishMajor());
    // Without a position the heading starts directly with the major; in the other tests the
    // position comes first.
    EXPECT_TRUE(textOf(form, "TePanel6").startsWith("专业名称：" + englishMajor()));
    Grid& resumes = find<Grid>(form, "DBAdvStringGrid2");
    EXPECT_GT(resumes.table().recordCount(), 0);
    // Being recommended is relative to a position, so without one no row may carry the mark.
    EXPECT_EQ(columnTexts(resumes, "推荐号").filter("已推荐"), Texts());
    clickCell(resumes, 1, "选择");
    click(form, "TeButton2");
    EXPECT_EQ(told(), Texts{warning("推荐职位为空！")});
    EXPECT_TRUE(find<QCheckBox>(form, "TeCheckBox1").isChecked());
}

TEST_F(Recommendation, ARefusalIsReportedPerStudentAndTheFilterIsGone)
{
    QWidget& form = openForm("推荐简历");
    // Nothing has been listed yet, so the button must answer with a warning about the missing
    // résumés.
    click(form, "TeButton2");
    EXPECT_EQ(told(), Texts{warning("未选择推荐学生简历！")});
    listResumes(form, "外贸业务员", englishMajor());
    Grid& resumes = find<Grid>(form, "DBAdvStringGrid2");
    // The unfiltered count, needed below to show that the submission has removed the filter.
    const int all = resumes.table().recordCount();
    const QString yz002 = db().value("select xm from xs_xshy where login='yz002'").toString();
    clickCell(resumes, rowOf(resumes, "姓名", yz002), "选择");
    type(form, "AdvEdit4", yz002.left(1));
    // Set only after the list has loaded, so that the refusal meets the submission and not the
    // load.
    wire.breakRequest(1, Fault::Refused);
    click(form, "TeButton2");
    EXPECT_EQ(told(), Texts{plain(concat("学生姓名：", yz002, "   提交失败！\n"))});
    // The filter typed above is gone after the submission, even though the submission was refused.
    EXPECT_EQ(resumes.table().recordCount(), all);
    EXPECT_EQ(cellText(resumes, rowOf(resumes, "姓名", yz002), "推荐号"), "");

    type(form, "AdvEdit4", "*");
    EXPECT_EQ(resumes.table().recordCount(), 0); // Typed text is matched as it stands.
    type(form, "AdvEdit2", "  ");
    // No major begins with this text, so the list keeps a single empty line. The double-click on
    // row 1 hits that line and must warn instead of loading.
    type(form, "AdvEdit2", "zz");
    doubleClickCell(find<Grid>(form, "DBAdvStringGrid4"), 1, "专业名称");
    EXPECT_EQ(told(), Texts{warning("专业为空！")});
}

TEST_F(Recommendation, TheFindersTakeTypedTextAsAPlainBeginning)
{
    // Names and majors that a filter's syntax would read otherwise: a quote, a backslash, a star.
    const QStringList names{"O'Neil", "O\\Brien", "O*Hara"};
    // Major 133 is left out because englishMajor() needs its name unchanged to list the résumés.
    const RowSet majors =
        db().select("select yxzy_h from y_yxzy where yx_h=101 and yxzy_nf=2026 and yxzy_h<>133"
                    " order by yxzy_h");
    ASSERT_GE(majors.size(), 3);
    for (int i = 0; i < 3; ++i) {
        // The majors get the names with X for O, such as X'Neil, so one set of cases serves both
        // search boxes.
        db().exec("update y_yxzy set yxzy_mc=? where yx_h=101 and yxzy_nf=2026 and yxzy_h=?",
                  {QString(names[i]).replace('O', 'X'), majors[i].value("yxzy_h")});
    }
    QWidget& form = openForm("推荐简历");
    listResumes(form, "外贸业务员", englishMajor());
    Grid& resumes = find<Grid>(form, "DBAdvStringGrid2");
    const QStringList listed = columnTexts(resumes, "姓名");
    QStringList members; // Of one résumé each in the list.
    // Only names that occur once in the list are taken, because the update below selects by name
    // and would otherwise rename several listed résumés.
    for (const QString& name : listed)
        if (listed.count(name) == 1 && members.size() < 3)
            members.append(name);
    ASSERT_EQ(members.size(), 3);
    for (int i = 0; i < 3; ++i)
        db().exec("update xs_xshy set xm=? where xm=?", {names[i], members[i]});
    // Loads again, since the grid still holds the names from before the update.
    listResumes(form, "外贸业务员", englishMajor());

    const struct
    {
        // Surrounding blanks are ignored, so " O' " finds O'Neil. "*" and "'" find nothing because
        // no name begins with them, and "O'Neil'" is longer than the name it resembles.
        QString typed;
        QStringList found;
    } cases[]{
        {"O'", {"O'Neil"}}, {"O\\", {"O\\Brien"}}, {"O*", {"O*Hara"}},   {"*", {}},
        {"'", {}},          {"O", names},          {" O' ", {"O'Neil"}}, {"O'Neil'", {}},
    };
    // Sorting both sides keeps the order of the list out of the comparison.
    const auto sorted = [](QStringList texts) {
        texts.sort();
        return texts;
    };
    for (const auto& [typed, found] : cases) {
        type(form, "AdvEdit4", typed);
        EXPECT_EQ(sorted(columnTexts(resumes, "姓名")), sorted(found)) << typed.toStdString();
        EXPECT_EQ(textOf(form, "Label1"), concat("人数：", found.size())) << typed.toStdString();
        QString major = typed;
        // The same case for the majors: "O*" becomes "X*" and must find only X*Hara.
        type(form, "AdvEdit2", major.replace('O', 'X'));
        QStringList shown = sorted(columnTexts(find<Grid>(form, "DBAdvStringGrid4"), "专业名称"));
        shown.removeAll(QString()); // The empty line that the list shows when nothing is found.
        const QStringList wanted = sorted(QStringList(found).replaceInStrings("O", "X"));
        EXPECT_EQ(shown.size(), wanted.size()) << major.toStdString();
        // The bound keeps the loop inside both lists when their sizes differ, which the check
        // above has then already reported.
        for (qsizetype i = 0; i < std::min(shown.size(), wanted.size()); ++i)
            EXPECT_TRUE(shown[i].startsWith(wanted[i]))
                << shown[i].toStdString(); // The name, then its level.
    }
}

} // namespace
} // namespace kovra::test

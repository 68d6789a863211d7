/*
 * Drives the dialogs that move a student of an earlier graduation year into the working year, and
 * the search for students who share an identity number. The fixture picks one 2025 graduate,
 * clears the states that would bar a move, and keeps the key and name for the tests. Dialog
 * handlers and answers are set up first, and the menu entry chosen last opens the dialogs that run
 * them. The tests then compare three records of what happened: the messages told, the requests
 * sent and the rows left in the grid and the database.
 */
#include "framework/core/tools.h"
#include "tests/modstudents/members_test.h"

namespace kovra::test {
namespace {

using pub::tools::rvToString;

class EarlierGraduates : public MembersTest
{
protected:
    void SetUp() override
    {
        openList();
        // The order makes the choice of graduate repeatable: with several graduates in the major,
        // the pick does not hang on how the table returns them.
        graduate = value(
            "select xsda_h from p_pq where yx_h1=101 and yxzy_nf1=2025 and yxzy_h1=133 order by xsda_h");
        // A move is refused for a set dispatch state or a pending application, as
        // EachStudentIsMovedOrToldWhyNot shows, so these columns are cleared here for a graduate
        // that can be moved.
        db().exec("update p_pq set dazt_h=0,sfdy_bdz=null where xsda_h=?", {graduate});
        db().exec("update p_sqpq set sqzt=null,sqzt_xs=null where xsda_h=?", {graduate});
        name = value("select xm from p_pq where xsda_h=?", {graduate});
    }

    /// Searches the year's students of that name, then works the list of those found with `user`.
    void transfer(const QString& year, const QString& typed, const std::function<void(QWidget&)>& user)
    {
        // The search dialog opens first and the list of those found follows it, so both handlers
        // have to be in place before the menu entry is chosen.
        onDialog("搜索往年毕业生", [&](QWidget& dialog) {
            pick(dialog, "ComboBox1", year);
            type(dialog, "AdvEdit1", typed);
            click(dialog, "TeButton1");
        });
        onDialog("学生列表", user);
        choose(students(), "转移往年推迟毕业学生档案至今年");
    }

    /// Ticks the rows, besides those that are, and moves the ticked ones into the major.
    void move(QWidget& dialog, const QList<int>& rows, const QString& major = "英语[4年]")
    {
        // Pass an empty list when the test has ticked its rows itself, as the later tests do.
        for (const int row : rows)
            clickCell(find<Grid>(dialog, "DBAdvStringGrid1"), row, "选择");
        // The question comes before the choice of major; answering No ends the move without that
        // second dialog.
        willAnswer("确定要修改选中学生的毕业年份吗？", Answer::Yes);
        onDialog("选择专业", [&](QWidget& target) {
            EXPECT_EQ(textOf(target, "Label1"), "学生转入专业（2026年）");
            pick(target, "KvAdvTreeCombo1", major);
            shot(target, "students-earlier-major");
            click(target, "TeButton1");
        });
        click(dialog, "TeButton1");
    }

    // Reads the number of students from a node's caption. From "日语[4年](0人)" the first section
    // leaves "0人)", the second "0". A caption without a figure also gives 0, since the failed
    // conversion does.
    static qint64 recordsOf(const TreeNode& major)
    {
        return major.text(0).section('(', 1).section("人", 0, 0).toLongLong();
    }

    QString graduate;
    QString name;
};

// Follows one graduate through the whole move: refused searches, the list, the request sent, and
// then the student list and the major's figure in the working year.
TEST_F(EarlierGraduates, AMovedGraduateIsFoundInTheWorkingYear)
{
    doubleClickNode(majors(), "英语");
    const qint64 before = recordsOf(node(majors(), "英语"));
    onDialog("搜索往年毕业生", [&](QWidget& dialog) {
        // No year is chosen at first, so the click below brings the first warning; the click after
        // the year is picked brings the second, because major, name and number are still empty.
        EXPECT_EQ(find<QComboBox>(dialog, "ComboBox1").currentIndex(), -1);
        click(dialog, "TeButton1");
        pick(dialog, "ComboBox1", "2025");
        click(dialog, "TeButton1");
        // The blanks around the name must not reach the server: the request checked in the list
        // dialog carries the bare name.
        type(dialog, "AdvEdit1", "  " + name + " ");
        shot(dialog, "students-earlier-search");
        click(dialog, "TeButton1");
    });
    onDialog("学生列表", [&](QWidget& dialog) {
        const Grid& grid = find<Grid>(dialog, "DBAdvStringGrid1");
        EXPECT_EQ(titles(grid), (Texts{"选择", "姓名", "性别", "身份证号", "专业", "学号", "毕业年份"}));
        EXPECT_EQ(requests().last().params(), (Texts{"2025", name, "101"}));
        // The row is found by its year alone, so the test relies on this row being the graduate's
        // own; the check of the keys after the move would fail otherwise.
        const int row = rowOf(grid, "毕业年份", "2025");
        EXPECT_FALSE(find(dialog, "Memo1").isVisible());
        shot(dialog, "students-earlier-list");
        move(dialog, {row});
        EXPECT_EQ(textOf(dialog, "Memo1"), name + "：修改成功。请将该生录取信息上报至中心以便中心审核！");
        // A moved student leaves the list at once, while the dialog stays open to show the result
        // in its memo.
        EXPECT_FALSE(grid.table().rows().texts("xsda_h").contains(graduate));
        shot(dialog, "students-earlier-moved");
    });
    choose(students(), "转移往年推迟毕业学生档案至今年");
    // The messages are read after both dialogs have closed, so they hold the two refused searches
    // in their order and nothing from the move itself.
    EXPECT_EQ(told(), (Texts{warning("请选择毕业年份！"), warning("专业、姓名、学号请至少选择一个！")}));
    EXPECT_EQ(sent(),
              (QList<Texts>{{"xszl/changexsnf", "xsda_h=" + graduate, "yxzy_h1=133", "yxzy_nf1=2026"}}));

    type(*list, "AdvEdit1", name);
    click(*list, "Button1");
    EXPECT_TRUE(students().table().rows().texts("xsda_h").contains(graduate));
    choose(majors(), "刷新");
    // The figure comes from the refreshed tree, and the node is looked up again for it; only the
    // number was kept from before.
    EXPECT_EQ(recordsOf(node(majors(), "英语")), before + 1);
}

TEST_F(EarlierGraduates, TheMajorsOfAYearAreLoadedOnceItIsChosen)
{
    // Without a length of study the caption of this major has nothing before "年", which is the
    // text picked below.
    db().exec("update y_yxzy set xz=null where yx_h=101 and yxzy_nf=2024 and yxzy_mc='日语'");
    onDialog("搜索往年毕业生", [&](QWidget& dialog) {
        // Reading the requests also empties the record, so the count below starts here.
        requests();
        // Without a year there are no majors to offer: the focus goes back to the year, with the
        // warning checked at the end of the test.
        find(dialog, "KvAdvTreeCombo1").setFocus();
        EXPECT_TRUE(hasFocus(dialog, "ComboBox1"));
        pick(dialog, "ComboBox1", "2024");
        pick(dialog, "KvAdvTreeCombo1", "英语[本科生][4年]");
        pick(dialog, "KvAdvTreeCombo1", "日语[本科生][年]"); // A length of study that nobody gave.
        // Two picks cost one request, since the majors are loaded once for the chosen year.
        // Choosing another year loads them again, as the next request's parameters show.
        EXPECT_EQ(requests().size(), 1);
        pick(dialog, "ComboBox1", "2025");
        pick(dialog, "KvAdvTreeCombo1", "英语[本科生][4年]");
        EXPECT_EQ(requests().last().params(), (Texts{"101", "2025", "1"}));
        click(dialog, "TeButton1");
    });
    onDialog("学生列表", [&](QWidget& dialog) {
        // A major is enough to search by: its number now stands where the name stood in the search
        // by name.
        EXPECT_EQ(requests().last().params(), (Texts{"2025", "133", "101"}));
        EXPECT_EQ(find<Grid>(dialog, "DBAdvStringGrid1").table().recordCount(), 3);
    });
    choose(students(), "转移往年推迟毕业学生档案至今年");
    EXPECT_EQ(told(), Texts{warning("请选择毕业年份！")});
}

TEST_F(EarlierGraduates, EachStudentIsMovedOrToldWhyNot)
{
    // Six students of one name: the searched one and five more, each with a reason of its own.
    QStringList keys = value("select group_concat(xsda_h) from (select xsda_h from p_pq where yx_h1=101"
                             " and yxzy_nf1 in (2024,2025) and xsda_h<>? order by xsda_h limit 5)",
                             {graduate})
                           .split(',');
    // The five others may come from 2024 or 2025; the update below puts all six into the same year
    // and major with the same name, so that one search finds them.
    keys.append(graduate);
    for (const QString& key : keys) {
        db().exec("update p_pq set xm=?,yxzy_h1=133,yxzy_nf1=2025,dazt_h=0,sfdy_bdz=null where xsda_h=?",
                  {name, key});
        db().exec("update p_sqpq set sqzt=null,sqzt_xs=null where xsda_h=?", {key});
    }
    // The list shows ascending keys, so the keys are sorted as numbers; as texts "1000" would come
    // before "999". After this keys[i] stands in row i + 1, on which the reasons given below
    // depend.
    std::ranges::sort(keys, {}, [](const QString& key) { return key.toInt(); });
    db().exec(
        "update p_pq set sfz_h=(select max(sfz_h) from p_pq where yxzy_nf1=2026 and yx_h1=102) where xsda_h=?",
        {keys[1]});
    // For both application columns 0 already counts as a pending application; only null means that
    // there is none.
    db().exec("update p_sqpq set sqzt=0 where xsda_h=?", {keys[2]});
    db().exec("update p_sqpq set sqzt_xs=0 where xsda_h=?", {keys[3]});
    db().exec("update p_pq set dazt_h=34 where xsda_h=?", {keys[4]});

    transfer("2025", name, [&](QWidget& dialog) {
        Grid& grid = find<Grid>(dialog, "DBAdvStringGrid1");
        ASSERT_EQ(grid.table().rows().texts("xsda_h"), keys);
        // With no row ticked the click ends in a warning. The answer No then stops the move, and
        // after Yes the target dialog is confirmed without a major; none of the three may send
        // anything.
        click(dialog, "TeButton1");
        clickCell(grid, 1, "选择");
        willAnswer("确定要修改选中学生的毕业年份吗？", Answer::No);
        click(dialog, "TeButton1");
        willAnswer("确定要修改选中学生的毕业年份吗？", Answer::Yes);
        onDialog("选择专业", [](QWidget& target) { click(target, "TeButton1"); });
        click(dialog, "TeButton1");
        EXPECT_TRUE(sent().isEmpty());
        EXPECT_FALSE(find(dialog, "Memo1").isVisible());

        for (int row = 2; row <= 6; ++row)
            clickCell(grid, row, "选择");
        wire.breakRequest(1, Fault::ServerError); // The first student's check for a twin.
        move(dialog, {});
        Texts lines = splitLines(textOf(dialog, "Memo1"));
        // One line for each ticked student, in row order. The first holds the broken request's
        // error, of which only the start is checked.
        ASSERT_EQ(lines.size(), 6);
        EXPECT_TRUE(lines.takeFirst().startsWith(name + "："));
        EXPECT_EQ(
            lines,
            (Texts{
                name + "：当年已存在同样身份证的学生记录，请核实！",
                name
                    + "：学校已经向vivezez提出派遣(或暂缓)相关申请，需要该申请处理后再改变此学生的毕业年份。",
                name
                    + "：学校二级用户已经向学校提出派遣(或暂缓)相关申请，需要该申请处理后再改变此学生的毕业年份。",
                name + "：此学生已经正式办理派遣手续，不能修改年份。",
                name + "：修改成功。请将该生录取信息上报至中心以便中心审核！",
            }));
        // Only the last student was moved. The five refused ones stay in the list and stay ticked,
        // so the user can try again.
        EXPECT_EQ(grid.table().rows().texts("xsda_h"), keys.mid(0, 5));
        EXPECT_EQ(grid.tickedRows().size(), 5);

        // A move whose reply is lost is told with a plain colon; the memo keeps the earlier lines.
        grid.SetAllTicks(false);
        clickCell(grid, 1, "选择");
        // The check for a twin is the first request and the move the second, so here the move
        // itself is cut short.
        wire.breakRequest(2, Fault::CutShort);
        move(dialog, {});
        lines = splitLines(textOf(dialog, "Memo1"));
        // Six lines from the first run and one from this.
        EXPECT_EQ(lines.size(), 7);
        EXPECT_TRUE(lines.last().startsWith(name + ":")) << lines.last().toStdString();
    });
    EXPECT_EQ(told(), (Texts{warning("请选择要转毕业年份的学生！"), warning("请专业！")}));
    // Only the sixth student reached the working year in the database, so the move that was cut
    // short stored nothing.
    EXPECT_EQ(value("select group_concat(xsda_h) from p_pq where yxzy_nf1=2026 and xm=?", {name}), keys[5]);
}

TEST_F(EarlierGraduates, TheDuplicateSearchCountsTheWholeInstitution)
{
    const QString original =
        value("select xsda_h from p_pq where yx_h1=101 and yxzy_nf1=2026 and yxzy_h1=133 order by xsda_h");
    // Twins of the record in another major, in a governed and an ungoverned one, and two records without a
    // number.
    db().exec(
        "insert into p_pq(xm,sfz_h,dq_syd,yx_h1,yxzy_h1,yxzy_nf1,dazt_h,xb) select xm,sfz_h,dq_syd,yx_h1,131,"
        "yxzy_nf1,0,xb from p_pq where xsda_h=?",
        {original});
    // The twin has the highest key only until the next insert, so it is read here.
    const QString twin = value("select max(xsda_h) from p_pq");
    // Two records that both lack a number are no duplicates of each other; the search below must
    // still find just the pair.
    db().exec(
        "insert into p_pq(xm,yx_h1,yxzy_h1,yxzy_nf1,dazt_h) values('无号',101,131,2026,0),('无号',101,131,2026,0)");
    // Runs the search with the given boxes ticked and returns the keys listed. CheckBox1 has to
    // start unticked each time, so no choice is carried over from the search before.
    const auto search = [&](const QStringList& ticks) {
        onDialog("条件设定", [&](QWidget& dialog) {
            EXPECT_FALSE(find<QCheckBox>(dialog, "CheckBox1").isChecked());
            for (const QString& tick : ticks)
                click(dialog, tick);
            shot(dialog, "students-duplicates");
            click(dialog, "TeButton1");
        });
        choose(students(), "搜索重复学生数据");
        return students().table().rows().texts("xsda_h");
    };
    const Texts pair = search({});
    EXPECT_EQ(pair.size(), 2);
    EXPECT_TRUE(pair.contains(original));
    EXPECT_EQ(textOf(*list, "TeLabel1"), "当前学生记录：2条");
    EXPECT_EQ(requests().last().params(), (Texts{"2026", "101", "2026", "101", "101", "2026", "1"}));
    EXPECT_EQ(search({"CheckBox1"}).size(), 2);
    EXPECT_EQ(search({"CheckBox3"}).size(), 0);
    EXPECT_EQ(textOf(*list, "TeLabel1"), "当前学生记录：0条");
    onDialog("条件设定", [](QWidget&) {});
    choose(students(), "搜索重复学生数据");

    // The user no longer governs the original's major. The twin is still found, because duplicates
    // are counted over the whole institution, but only records of governed majors are listed.
    db().exec("delete from y_user_zy where yx_uid=1 and yxzy_h=133");
    EXPECT_EQ(search({}), Texts{twin});
}

} // namespace
} // namespace kovra::test

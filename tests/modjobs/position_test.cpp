/*
 * Checks how a company's job positions are validated, turned into requests and edited. The first
 * tests call the rules directly with a complete set of entries and vary it. The others work the
 * form: the navigator moves through the positions, opens one for insert or edit, and posts or
 * cancels it. A new position sends its values in full, while a change is compared with a snapshot
 * and marks unchanged fields with -100. Reading told(), sent() or requests() consumes them, so the
 * order of these calls matters.
 */
#include "modules/modjobs/position_rules.h"
#include "platform/widgets/navigator.h"
#include "tests/support/client_test.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QDateEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QWheelEvent>

namespace kovra::test {
namespace {

using jobs::PositionEntries;

// Entries that pass every check, some only just. The ages 20 and 21 are the closest pair allowed,
// as 20 and 20 is refused, and the expiry falls on the last day of the membership used below. The
// value -1 means nothing chosen: it is accepted for yxzy_h, dq_syd and jsjsp_h, but is a fault for
// the other criteria.
PositionEntries completePosition()
{
    return {.name = "会计",
            .number = "2",
            .minimumAge = "20",
            .maximumAge = "21",
            .sex = "-1",
            .negotiable = true,
            .expiry = {2026, 6, 30},
            .published = true,
            .criteria = {{"zwlb_h", "1001"},
                         {"zwxz_h", "1"},
                         {"zylb_h", "8090100"},
                         {"dq_gzdd", "420100"},
                         {"bxcc_h", "1131"},
                         {"yxzy_h", "-1"},
                         {"dq_syd", "-1"},
                         {"jsjsp_h", "-1"}},
            .language = "-1"};
}

TEST(PositionRules, TheChecksComeInTheirOrder)
{
    // Membership ends at 10:00 on 30 June. An expiry of that same day passes and 1 July does not,
    // so the comparison goes by day and ignores the hour.
    const QDateTime membership({2026, 6, 30}, {10, 0});
    // Each change is applied to its own copy, and an empty message means no fault. A name of one
    // blank passes while an empty one does not. An empty number is treated like 0, and a criterion
    // missing from the map like one set to -1.
    const std::pair<std::function<void(PositionEntries&)>, QString> cases[]{
        {[](PositionEntries&) {}, ""},
        {[](PositionEntries& e) { e.name = ""; }, "职位名称为空！"},
        {[](PositionEntries& e) { e.name = " "; }, ""},
        {[](PositionEntries& e) { e.number = "0"; }, "招聘人数为0！"},
        {[](PositionEntries& e) { e.number = ""; }, "招聘人数为0！"},
        {[](PositionEntries& e) {
             e.expiry = {2026, 7, 1};
         },
         "有效期大于该企业会员期！"},
        {[](PositionEntries& e) { e.minimumAge = ""; }, "最小年龄为空！"},
        {[](PositionEntries& e) { e.maximumAge = ""; }, "最大年龄为空！"},
        {[](PositionEntries& e) { e.maximumAge = "20"; }, "最小年龄大于(等于)最大年龄！"},
        {[](PositionEntries& e) { e.criteria["zwlb_h"] = "-1"; }, "未选择职位类别！"},
        {[](PositionEntries& e) {
             // Two faults at once show the order: the workplace is reported, so it is checked
             // before the kind of position, which gives its own message in the next case.
             e.criteria["zwxz_h"] = "-1";
             e.criteria["dq_gzdd"] = "-1";
         },
         "未选择工作地点！"},
        {[](PositionEntries& e) { e.criteria["zwxz_h"] = "-1"; }, "未选择职位性质！"},
        {[](PositionEntries& e) { e.criteria["zylb_h"] = "-1"; }, "未选择专业类别！"},
        {[](PositionEntries& e) { e.criteria["bxcc_h"] = "-1"; }, "未选择学历要求！"},
        {[](PositionEntries& e) { e.criteria.remove("bxcc_h"); }, "未选择学历要求！"},
    };
    for (const auto& [change, message] : cases) {
        PositionEntries entries = completePosition();
        change(entries);
        EXPECT_EQ(jobs::positionFault(entries, membership).value_or(""), message) << message;
    }
}

TEST(PositionRules, AChangeSendsWhatChangedAndMinusOneHundredForTheRest)
{
    PositionEntries start = completePosition();
    start.salary = "4000";
    start.negotiable = false;
    start.benefits = "五险一金";
    start.criteria["jsjsp_h"] = "2";
    start.language = "1010003";
    // The snapshot keeps the values as they were before editing. Both requests below are measured
    // against it, the first with nothing changed.
    const jobs::Snapshot snapshot = jobs::snapshotOf(start);
    // Unchanged codes, numbers and flags are sent as -100, whereas unchanged texts such as the
    // name and the benefits are left out altogether. The year yxzy_nf and the expiry dqsj carry
    // real values even when nothing changed.
    EXPECT_EQ(jobs::modifyRequest(start, snapshot, "9", 2026).lines(),
              Texts({"zpzw_h=9",    "zylb_h=-100",  "dq_syd=-100", "dq_gzdd=-100",
                     "yxzy_h=-100", "yxzy_nf=2026", "bxcc_h=-100", "wyyz_h=-100",
                     "wysp_h=-100", "jsjsp_h=-100", "zwlb_h=-100", "zwxz_h=-100",
                     "zprs=-100",   "xb=-100",      "yxyq=-100",   "dqsj=2026-06-30 00:00:00",
                     "sfjp=-100",   "zxnl=-100",    "zdnl=-100",   "active=-100",
                     "sfsx=-100"}));

    PositionEntries changed = start;
    // Covers the ways a value can change. The name is sent trimmed, the emptied salary becomes
    // yxyq=-1, and the emptied benefits go out as "fl=" with nothing after it, which differs from
    // leaving the field out. Language 1010000 splits into 1 and 0, and the 0 is sent as wysp_h=-1.
    changed.name = " 出纳 ";
    changed.salary = "";
    changed.benefits = "";
    changed.criteria["jsjsp_h"] = "-1";
    changed.language = "1010000";
    changed.urgent = true;
    EXPECT_EQ(jobs::modifyRequest(changed, snapshot, "9", 2026).lines(), Texts({"zpzw_h=9",
                                                                                "zylb_h=-100",
                                                                                "dq_syd=-100",
                                                                                "dq_gzdd=-100",
                                                                                "yxzy_h=-100",
                                                                                "yxzy_nf=2026",
                                                                                "bxcc_h=-100",
                                                                                "wyyz_h=1",
                                                                                "wysp_h=-1",
                                                                                "jsjsp_h=-1",
                                                                                "zwlb_h=-100",
                                                                                "zwxz_h=-100",
                                                                                "zwmc=出纳",
                                                                                "zprs=-100",
                                                                                "xb=-100",
                                                                                "yxyq=-1",
                                                                                "dqsj=2026-06-30 00:00:00",
                                                                                "sfjp=1",
                                                                                "fl=",
                                                                                "zxnl=-100",
                                                                                "zdnl=-100",
                                                                                "active=-100",
                                                                                "sfsx=-100"}));
    // The two functions are inverses. The key fits 1000000 + 5 * 10000 + 3 = 1050003, which splits
    // back into 5 and 3.
    EXPECT_EQ(jobs::languagePair("1050003"), (std::pair<QString, QString>("5", "3")));
    EXPECT_EQ(jobs::languageKey(5, 3), 1050003);
}

class Positions : public ClientTest
{
protected:
    void SetUp() override { logIn(); }

    static RecordNavigator& navigator(QWidget& form)
    {
        return find<RecordNavigator>(form, "DBAdvNavigator1");
    }
    // Gives the names in the order the grid shows them, so callers can compare the order as well
    // as the content.
    static QStringList positionNames(QWidget& form)
    {
        return columnTexts(find<Grid>(form, "DBAdvStringGrid2"), "职位名称");
    }
};

TEST_F(Positions, TheListsHoldTheCompaniesInForceAndTheirPositions)
{
    db().exec("update q_zpzw set zwlb_h=9999 where zpzw_h=2"); // A code that no longer has a node.
    QWidget& form = openForm("招聘职位发布");
    EXPECT_EQ(columnTexts(find<Grid>(form, "DBAdvStringGrid1"), "企业名称"),
              Texts({"楚天进出口有限公司", "江城软件有限公司"}));
    Grid& positions = find<Grid>(form, "DBAdvStringGrid2");
    // 汉水物流 is no longer active but its authorisation holds; 长江传媒's has run out.
    EXPECT_EQ(positionNames(form),
              Texts({"外贸业务员", "英语翻译实习生", "软件工程师", "仓储管理员", "网络管理员"}));
    EXPECT_EQ(cellText(positions, 1, "是否急聘"), "是");
    EXPECT_EQ(cellText(positions, 2, "月薪要求"), "面议");
    EXPECT_EQ(cellText(positions, 5, "是否发布"), "否");
    // The label, the boxes and the salary all follow the current record, which is the first of
    // five after opening.
    EXPECT_EQ(textOf(form, "TeLabel21"), "当前记录：1/5");
    EXPECT_EQ(textOf(form, "AdvTreeComboBox1"), "外贸业务员");
    EXPECT_EQ(textOf(form, "AdvTreeComboBox8"), "专业英语八级(英语)");
    EXPECT_EQ(textOf(form, "AdvEdit1"), "4500");
    shot(form, "jobs-positions");

    navigator(form).click(RecordNavigator::Next);
    // The second position has the code without a node set above. The box must turn empty and not
    // keep the choice of the row before.
    EXPECT_EQ(textOf(form, "AdvTreeComboBox1"), "");
    EXPECT_FALSE(find<QCheckBox>(form, "TeCheckBox2").isChecked());
    EXPECT_TRUE(find<QCheckBox>(form, "TeCheckBox5").isChecked());
    EXPECT_TRUE(find<QCheckBox>(form, "TeCheckBox1").isChecked());
}

TEST_F(Positions, ANewPositionIsPostedAndAChangeSendsOnlyWhatChanged)
{
    QWidget& form = openForm("招聘职位发布");
    auto& navigator = find<RecordNavigator>(form, "DBAdvNavigator1");
    navigator.click(RecordNavigator::Insert);
    auto& tabs = find<QTabWidget>(form, "TePageControl1");
    // Insert brings the second page to the front by itself, and that page must stay there until
    // the position is posted.
    EXPECT_EQ(tabs.currentIndex(), 1);
    EXPECT_FALSE(isEnabled(form, "DBAdvEdit1") && isEnabled(form, "AdvEdit1"));

    type(form, "DBAdvEdit1", "出口单证员");
    type(form, "DBAdvEdit3", "3");
    type(form, "DBAdvEdit4", "20");
    type(form, "DBAdvEdit5", "28");
    pick(form, "AdvTreeComboBox1", "外贸业务员");
    pick(form, "AdvTreeComboBox2", "全职");
    pick(form, "AdvTreeComboBox3", "英语");
    pick(form, "AdvTreeComboBox5", "湖北省");
    shot(form, "jobs-position-new");
    // The education requirement has been left out so far, so this Post must fail on it and keep
    // everything else that was entered.
    navigator.click(RecordNavigator::Post);
    EXPECT_EQ(told(), Texts{warning("未选择学历要求！")});
    pick(form, "AdvTreeComboBox9", "本科生");
    // The expiry is taken from the calendar only.
    auto& expiry = find<QDateEdit>(form, "PlannerDatePicker1");
    const QDate shown = expiry.date();
    // Typing 2027 proves nothing if the date shown already lies in that year, so the test stops
    // here in that case.
    ASSERT_NE(shown.year(), 2027);
    expiry.setFocus();
    // Selecting the year first sends the digits to that section; they would otherwise go to
    // whichever section happened to be current.
    expiry.setSelectedSection(QDateTimeEdit::YearSection);
    QTest::keyClicks(&expiry, "2027");
    EXPECT_EQ(expiry.date(), shown) << "the year typed over";
    type(form, "PlannerDatePicker1", "2030");
    QTest::keyClicks(&expiry, "2030");
    press(expiry, Qt::Key_Up);
    press(expiry, Qt::Key_PageDown);
    const QPointF middle = QRectF(expiry.rect()).center();
    // One notch of the wheel, which a date editor normally takes as a step of the current section.
    // Like the keys before it, it must leave the date alone.
    QWheelEvent wheel(middle, expiry.mapToGlobal(middle), {}, {0, 120}, Qt::NoButton, {}, Qt::NoScrollPhase,
                      false);
    QApplication::sendEvent(&expiry, &wheel);
    EXPECT_EQ(expiry.date(), shown);
    expiry.calendarWidget()->setSelectedDate({2026, 7, 18});
    // Setting the date from code does not raise this signal, so it is emitted by hand to stand for
    // the user's choice in the calendar.
    emit expiry.calendarWidget()->activated({2026, 7, 18});
    EXPECT_EQ(expiry.date(), QDate(2026, 7, 18));

    // The navigator neither moves nor changes tabs while the new position is not posted.
    navigator.click(RecordNavigator::First);
    // Clicks the first page's tab. The attempt is ignored without a message, as the empty told()
    // below shows.
    QTest::mouseClick(tabs.tabBar(), Qt::LeftButton, {}, tabs.tabBar()->tabRect(0).center());
    EXPECT_EQ(tabs.currentIndex(), 1);
    EXPECT_EQ(told(), Texts());

    navigator.click(RecordNavigator::Post);
    EXPECT_EQ(told(), Texts{plain("提交成功！")});
    const QString key = db().value("select max(zpzw_h) from q_zpzw").toString();
    // Adding sends real values and never -100. Criteria that were not picked go as -1, and
    // optional texts left empty do not appear at all.
    EXPECT_EQ(sent(), QList<Texts>({{"xsqz/addzpzw",   "zylb_h=5020100",  "dq_syd=-1",
                                     "dq_gzdd=420000", "yxzy_h=-1",       "yxzy_nf=2026",
                                     "bxcc_h=1131",    "qyhy_h=5001",     "wyyz_h=-1",
                                     "wysp_h=-1",      "jsjsp_h=-1",      "zwlb_h=3001",
                                     "zwxz_h=1",       "zwmc=出口单证员", "zprs=3",
                                     "xb=-1",          "yxyq=-1",         "dqsj=2026-07-18 00:00:00",
                                     "sfjp=0",         "zxnl=20",         "zdnl=28",
                                     "active=1",       "sfsx=0"}}));
    Grid& positions = find<Grid>(form, "DBAdvStringGrid2");
    const int row = rowOf(positions, "职位名称", "出口单证员");
    EXPECT_EQ(cellText(positions, row, "职位号"), key);
    EXPECT_EQ(cellText(positions, row, "企业名称"), "楚天进出口有限公司");
    // The row appears in the grid straight after posting, with the new key and the company, but
    // without a publishing time.
    EXPECT_EQ(cellText(positions, row, "职位发布时间"), "");
    EXPECT_FALSE(find<QWidget>(form, "AdvTabSheet1").isEnabled());

    navigator.click(RecordNavigator::Edit);
    // The only change is the number wanted, from 3 to 5, so zprs is the one field besides the key,
    // the year and the expiry to carry a value.
    type(form, "DBAdvEdit3", "5");
    navigator.click(RecordNavigator::Post);
    EXPECT_EQ(told(), Texts{plain("提交成功！")});
    EXPECT_EQ(sent(), QList<Texts>({{"xsqz/modifyzpzw",
                                     "zpzw_h=" + key,
                                     "zylb_h=-100",
                                     "dq_syd=-100",
                                     "dq_gzdd=-100",
                                     "yxzy_h=-100",
                                     "yxzy_nf=2026",
                                     "bxcc_h=-100",
                                     "wyyz_h=-100",
                                     "wysp_h=-100",
                                     "jsjsp_h=-100",
                                     "zwlb_h=-100",
                                     "zwxz_h=-100",
                                     "zprs=5",
                                     "xb=-100",
                                     "yxyq=-100",
                                     "dqsj=2026-07-18 00:00:00",
                                     "sfjp=-100",
                                     "zxnl=-100",
                                     "zdnl=-100",
                                     "active=-100",
                                     "sfsx=-100"}}));
    // The name was not part of the change request, so finding it beside the new number shows that
    // omitted fields keep their stored value.
    EXPECT_EQ(db().value("select zprs||zwmc||sjjp from q_zpzw where zpzw_h=?", {key}).toString(),
              "5出口单证员0");
}

TEST_F(Positions, ARefusedChangeKeepsTheEditorOpenAndCancelRestoresTheRow)
{
    QWidget& form = openForm("招聘职位发布");
    auto& navigator = find<RecordNavigator>(form, "DBAdvNavigator1");
    navigator.click(RecordNavigator::Edit);
    click(form, "TeDBCheckBox2");
    shot(form, "jobs-position-more");
    type(form, "DBAdvEdit1", "外贸经理");
    // Set just before Post so that the fault hits the change itself and not the requests that
    // loaded the form.
    wire.breakRequest(1, Fault::Refused);
    navigator.click(RecordNavigator::Post);
    EXPECT_EQ(told().size(), 1);
    // After a refusal the table is still in edit state and the typed name is still there, so the
    // user can try again or cancel.
    EXPECT_EQ(navigator.table().state(), MemTable::State::Edit);
    EXPECT_EQ(textOf(form, "DBAdvEdit1"), "外贸经理");

    navigator.click(RecordNavigator::Cancel);
    // Cancel has to undo the name in two places, the grid's row and the editor, because both show
    // the same record.
    EXPECT_EQ(positionNames(form).first(), "外贸业务员");
    EXPECT_EQ(textOf(form, "DBAdvEdit1"), "外贸业务员");
}

TEST_F(Positions, EachTextTakesNoMoreThanItsColumnHoldsAndIsStoredSo)
{
    // Pairs each editor with its column. The order must match the select at the end, which is
    // compared with the kept texts joined in this order.
    const std::pair<const char*, const char*> editors[]{
        {"DBAdvEdit1", "zwmc"}, {"DBAdvEdit2", "qyzwbm"}, {"DBMemo5", "zwms"},
        {"DBMemo4", "zwyq"},    {"DBMemo3", "ypyq"},      {"DBMemo6", "fl"},
    };
    QWidget& form = openForm("招聘职位发布");
    auto& navigator = find<RecordNavigator>(form, "DBAdvNavigator1");
    // The key is taken from the current record before editing starts, so the stored texts can be
    // read back from the same row.
    const QString key = navigator.table().record(navigator.table().recNo()).text("zpzw_h");
    navigator.click(RecordNavigator::Edit);
    QStringList kept;
    for (const auto& [editor, column] : editors) {
        // Fills the column with two-byte characters and then types one more. A column of 100 bytes
        // would keep 50 of them and drop the 51st. With an odd size the single byte left over
        // cannot hold another character either.
        kept << QString(columnBytes("q_zpzw", column) / 2, u'职');
        type(form, editor, kept.last() + u'位');
        EXPECT_EQ(textOf(form, editor), kept.last()) << editor;
    }
    navigator.click(RecordNavigator::Post);
    EXPECT_EQ(told(), Texts{plain("提交成功！")});
    EXPECT_EQ(db().value("select zwmc||'|'||qyzwbm||'|'||zwms||'|'||zwyq||'|'||ypyq||'|'||fl from q_zpzw"
                         " where zpzw_h=?",
                         {key})
                  .toString(),
              kept.join('|'));
}

TEST_F(Positions, AUserBeyond32BitsIsToldAndListsNothing)
{
    // This is 2^32 + 101, which would shrink to user 101 in 32 bits. The form has to report the
    // value and list nothing.
    pub::svr->getContext()->setAttribute("login.yx_uid", "4294967397");
    requests();
    openForm("招聘职位发布");
    EXPECT_EQ(told(), Texts{error("查询失败！", "login.yx_uid的值“4294967397”超出范围或不是数字！")});
    EXPECT_TRUE(requests().isEmpty());
}

TEST_F(Positions, WithoutCompaniesOrPositionsNothingStarts)
{
    // With the authorisations gone no company is listed, and so no positions either. Insert and
    // Edit are then each turned down with a warning of their own, in the order they were clicked.
    db().exec("delete from q_fbzwsq");
    QWidget& form = openForm("招聘职位发布");
    auto& navigator = find<RecordNavigator>(form, "DBAdvNavigator1");
    navigator.click(RecordNavigator::Insert);
    navigator.click(RecordNavigator::Edit);
    EXPECT_EQ(told(), Texts({warning("无授权企业可发布职位！"), warning("无已发布职位可修改！")}));
}

} // namespace
} // namespace kovra::test

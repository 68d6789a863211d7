/*
 * Drives the internship record form as a member would, and checks the rules behind it directly. A
 * member logs in on the form, the navigator switches the record table between browsing, editing
 * and inserting, and Post either reports a fault or sends a request. The tests compare the
 * messages, the request fields and the stored rows. Since told() and sent() return only what is
 * new, a bare told() after logging in drops the greeting before the part under test.
 */
#include "modules/modinternships/record_rules.h"
#include "platform/widgets/navigator.h"
#include "tests/support/client_test.h"

#include <QDateEdit>

namespace kovra::test {
namespace {

using internships::RecordEntries;

class MemberRecords : public ClientTest
{
protected:
    void SetUp() override { logIn(); }

    // The default password has a blank on each side, and logging in with it is expected to
    // succeed.
    QWidget& memberForm(const QString& login = "yz001", const QString& password = " demo1234 ")
    {
        QWidget& form = openForm("学生实习记录");
        type(form, "AdvEdit1", login);
        type(form, "AdvEdit2", password);
        click(form, "TeButton1");
        return form;
    }
    // Returned as text because it is pasted into expected request lines and labels.
    QString memberKey(const QString& login = "yz001")
    {
        return db().value("select xshy_h from xs_xshy where login=?", {login}).toString();
    }
    static RecordNavigator& navigator(QWidget& form)
    {
        return find<RecordNavigator>(form, "DBAdvNavigator1");
    }
    static Grid& grid(QWidget& form) { return find<Grid>(form, "DBAdvStringGrid1"); }
    // Lists the height of each record's row from the top, which shows the current record: its row
    // is 70 high and the others 21. After loading, the first of three is tall; after an insert,
    // the fourth of four.
    static QList<int> rowHeights(QWidget& form)
    {
        QList<int> heights;
        for (int row = 0; row < grid(form).model()->rowCount(); ++row)
            heights.append(grid(form).rowHeight(row));
        return heights;
    }
};

TEST_F(MemberRecords, AnInternshipAddedForAMemberIsCountedForItsEmployer)
{
    // A login that must fail comes first, and its form is closed so that the later look-ups work
    // on a fresh one.
    QWidget& other = memberForm("ql001");
    EXPECT_EQ(told(), Texts{error("登录失败！")});
    closeForm(other);

    QWidget& form = memberForm();
    EXPECT_EQ(told(), Texts{plain("登录成功！")});
    EXPECT_EQ(textOf(form, "TeLabel3"), "登录名：yz001  会员号：" + memberKey());
    EXPECT_EQ(columnTexts(grid(form), "履历类型"), Texts({"实习", "兼职", "实习"}));
    EXPECT_EQ(rowHeights(form), QList<int>({70, 21, 21}));

    navigator(form).click(RecordNavigator::Insert);
    pick(form, "TeDBLookupComboBox1", "实习");
    pick(form, "TeDBLookupComboBox2", "信息技术");
    // The blanks around the employer are typed on purpose; the request below must carry the name
    // without them. The same goes for the trailing blanks in the memo.
    type(form, "DBAdvEdit1", " 汉江科技有限公司 ");
    type(form, "DBAdvEdit2", "测试实习生");
    find<QDateEdit>(form, "TeDateTimePicker1").setDate({2026, 3, 1});
    find<QDateEdit>(form, "TeDateTimePicker2").setDate({2026, 4, 30});
    navigator(form).click(RecordNavigator::Post);
    // The refused Post leaves the form inserting with its entries intact, so only the missing
    // grades and a text are typed before posting again.
    EXPECT_EQ(told(), Texts{error("单位评价等级为空！")});
    type(form, "DBAdvEdit3", "90");
    type(form, "DBAdvEdit4", "85");
    type(form, "DBMemo2", "学会了测试方法  ");
    shot(form, "internships-record");
    navigator(form).click(RecordNavigator::Post);
    EXPECT_EQ(told(), Texts{plain("提交成功！")});
    // The whole request is compared. The two texts left empty, comm and ext_char1, are sent as the
    // word for "none" and not as empty values.
    EXPECT_EQ(
        sent(),
        QList<Texts>({{"fwzx/sxjg/add", "xshy_h=" + memberKey(), "hy_h=2", "kssj=2026-03-01 00:00:00",
                       "jssj=2026-04-30 00:00:00", "dwmc=汉江科技有限公司", "zwmc=测试实习生", "comm=无",
                       "xxgz=3", "ext_int1=90", "ext_int2=85", "ext_char1=无", "ext_char2=学会了测试方法"}}));
    const QString key = db().value("select max(grll_h) from xs_grllb").toString();
    EXPECT_EQ(cellText(grid(form), 4, "履历号"), key);
    // The trailing blank belongs to the column title being looked up.
    EXPECT_EQ(cellText(grid(form), 4, "行业名称 "), "信息技术");
    EXPECT_EQ(rowHeights(form), QList<int>({21, 21, 21, 70}));

    QWidget& counts = openForm("实习记录统计");
    type(counts, "AdvEdit1", "汉江科技有限公司");
    click(counts, "TeButton1");
    EXPECT_EQ(textOf(counts, "Memo1").split('\n').last(), "参加学生总数：1");
    shot(counts, "internships-counts");
    // Only this choice changes between the two counts: the same employer gives 1 with the initial
    // setting and 0 with the first one.
    find<QComboBox>(counts, "TeComboBox1").setCurrentIndex(0);
    click(counts, "TeButton1");
    EXPECT_EQ(textOf(counts, "Memo1").split('\n').last(), "参加学生总数：0");
    type(counts, "AdvEdit2", " ");
    press(find(counts, "AdvEdit2"), Qt::Key_Return);
    EXPECT_EQ(told(), Texts{error("职务名称为空！")});
}

TEST_F(MemberRecords, TheTextsTakeNoMoreBytesThanTheirColumnsHold)
{
    QWidget& form = memberForm();
    told();
    navigator(form).click(RecordNavigator::Insert);
    pick(form, "TeDBLookupComboBox1", "实习");
    pick(form, "TeDBLookupComboBox2", "信息技术");
    type(form, "DBAdvEdit3", "90");
    type(form, "DBAdvEdit4", "85");
    // Each case types one character too many. A Chinese character takes two bytes, so a limit in
    // bytes cuts such text at half as many characters.
    struct Case
    {
        const char* editor;
        const char* field;
        QString typed;
        QString kept;
    };
    const Case cases[]{
        {"DBAdvEdit1", "dwmc", QString(51, u'汉'), QString(50, u'汉')},          // 102 bytes into 100
        {"DBAdvEdit2", "zwmc", QString(31, u'职'), QString(30, u'职')},          // 62 into 60
        {"DBMemo1", "comm", QString(1001, u'w'), QString(1000, u'w')},           // 1001 into 1000
        {"DBMemo2", "ext_char2", QString(251, u'评'), QString(250, u'评')},      // 502 into 500
        {"DBMemo3", "ext_char1", QString(499, u'a') + "优", QString(499, u'a')}, // no half character
    };
    for (const Case& c : cases) {
        type(form, c.editor, c.typed);
        EXPECT_EQ(textOf(form, c.editor), c.kept) << c.editor;
    }
    // One Post stores all five texts. Reading them back shows that the editors' limits let nothing
    // through that the columns would refuse or shorten.
    navigator(form).click(RecordNavigator::Post);
    EXPECT_EQ(told(), Texts{plain("提交成功！")});
    const QString key = db().value("select max(grll_h) from xs_grllb").toString();
    for (const Case& c : cases)
        EXPECT_EQ(db().value(concat("select ", c.field, " from xs_grllb where grll_h=?"), {key}).toString(),
                  c.kept)
            << c.field;
}

TEST_F(MemberRecords, AnInstitutionBeyond32BitsIsToldAndNoneIsTakenForIt)
{
    // This is 2^32 + 101. Cut to 32 bits it would become 101 and could pass for another
    // institution, so the value has to be rejected, not wrapped.
    pub::svr->getContext()->setAttribute("login.yx_h", "4294967397");
    const QString told32 = "login.yx_h的值“4294967397”超出范围或不是数字！";
    QWidget& form = openForm("学生实习记录");
    EXPECT_EQ(told(), Texts{error("获取缓存失败！", told32)});
    closeForm(form);
    QWidget& counts = openForm("实习记录统计");
    type(counts, "AdvEdit1", "汉江科技有限公司");
    // Empties the log so that the check at the end proves the click was stopped before any request
    // went out.
    requests();
    click(counts, "TeButton1");
    EXPECT_EQ(told(), Texts{error("统计失败！", told32)});
    EXPECT_TRUE(requests().isEmpty());
}

TEST_F(MemberRecords, AChangeSendsOnlyWhatChangedAndEmptyTextsAsNone)
{
    QWidget& form = memberForm();
    told();
    Grid& records = grid(form);
    clickCell(records, 2, "单位名称"); // The part-time record: nothing changed, nothing sent.
    // Posting an untouched record still reports success, although no request is made.
    navigator(form).click(RecordNavigator::Edit);
    navigator(form).click(RecordNavigator::Post);
    EXPECT_EQ(told(), Texts{plain("提交成功！")});
    EXPECT_EQ(sent(), QList<Texts>());

    clickCell(records, 1, "单位名称");
    const QString key = cellText(records, 1, "履历号");
    navigator(form).click(RecordNavigator::Edit);
    type(form, "DBMemo3", "表现优秀");
    // Blanks alone count as an emptied text and go out as "none". The request holds the two
    // changed fields and the key, in its own order and not in the order of typing.
    type(form, "DBMemo1", "  ");
    navigator(form).click(RecordNavigator::Post);
    EXPECT_EQ(told(), Texts{plain("提交成功！")});
    EXPECT_EQ(sent(), QList<Texts>({{"fwzx/sxjg/modify", "comm=无", "ext_char1=表现优秀", "grll_h=" + key}}));
    EXPECT_EQ(db().value("select ext_char1||comm from xs_grllb where grll_h=?", {key}).toString(),
              "表现优秀无");
}

TEST_F(MemberRecords, WhileEditingTheRecordStaysAndARecordInAResumeIsNotDeleted)
{
    QWidget& form = memberForm();
    told();
    Grid& records = grid(form);
    navigator(form).click(RecordNavigator::Edit);
    // Moving on during an edit is refused with a warning. State and record number are both
    // checked, since a move would have taken the edit away from record 1.
    navigator(form).click(RecordNavigator::Next);
    EXPECT_EQ(told(), Texts{warning("当前处于编辑或插入状态，先取消或保存后再做此操作！")});
    EXPECT_EQ(records.table().state(), MemTable::State::Edit);
    EXPECT_EQ(records.table().recNo(), 1);
    navigator(form).click(RecordNavigator::Cancel);

    navigator(form).click(RecordNavigator::Insert);
    // No answer is prepared here: deleting during an insert is turned down before the confirming
    // question is asked.
    navigator(form).click(RecordNavigator::Delete);
    EXPECT_EQ(told(), Texts{plain("处于插入状态，不能删除！")});
    navigator(form).click(RecordNavigator::Cancel);

    // The first record is in yz001's résumé.
    const QString used = cellText(records, 1, "履历号");
    // Here the question is confirmed and the deletion still fails, so all three records must
    // remain in the table.
    willAnswer("您确定删除该条记录？", Answer::Yes);
    navigator(form).click(RecordNavigator::Delete);
    EXPECT_EQ(told(), Texts{error("删除失败，学生已经将此履历添加到简历中，不能删除！")});
    EXPECT_EQ(records.table().recordCount(), 3);

    clickCell(records, 2, "单位名称");
    willAnswer("您确定删除该条记录？", Answer::Yes);
    navigator(form).click(RecordNavigator::Delete);
    EXPECT_EQ(records.table().recordCount(), 2);
    // Table and database must agree on two records left, and the one used in the résumé must be
    // among them.
    EXPECT_EQ(db().value("select count(*) from xs_grllb where xshy_h=?", {memberKey()}).toInt(), 2);
    EXPECT_EQ(db().value("select count(*) from xs_grllb where grll_h=?", {used}).toInt(), 1);
}

TEST(RecordRules, TheChecksOfAPostComeInTheirOrder)
{
    // A record that passes every check; each case spoils a fresh copy of it, so its message can be
    // traced to that change.
    const RecordEntries complete{.type = internships::Internship,
                                 .employer = "甲",
                                 .title = "乙",
                                 .trade = 1,
                                 .employerGrade = "9",
                                 .studentGrade = "8"};
    // The flag tells adding from changing. A missing trade is a fault only when adding, and a
    // blank employer counts as empty. A part-time record needs no student grade. An empty message
    // stands for no fault.
    const std::tuple<std::function<void(RecordEntries&)>, bool, QString> cases[]{
        {[](RecordEntries&) {}, true, ""},
        {[](RecordEntries& e) { e.employer = " "; }, false, "单位名称为空！"},
        {[](RecordEntries& e) { e.title = ""; }, false, "职务名称为空！"},
        {[](RecordEntries& e) { e.type = 0; }, true, "未选择履历类型！"},
        {[](RecordEntries& e) { e.trade = {}; }, true, "未选择行业名称！"},
        {[](RecordEntries& e) { e.trade = {}; }, false, ""},
        {[](RecordEntries& e) { e.employerGrade = " "; }, false, "单位评价等级为空！"},
        {[](RecordEntries& e) { e.studentGrade = ""; }, true, "学生评价等级为空！"},
        {[](RecordEntries& e) {
             e.type = internships::PartTime;
             e.studentGrade = "";
         },
         true, ""},
    };
    for (const auto& [change, adding, message] : cases) {
        RecordEntries entries = complete;
        change(entries);
        EXPECT_EQ(internships::recordFault(entries, adding).value_or(""), message) << message;
    }
    RecordEntries partTime = complete;
    partTime.type = internships::PartTime;
    // The entries still hold the grades 9 and 8, but a part-time request must leave out all ext_
    // fields.
    EXPECT_EQ(internships::addRequest(partTime, 7).lines().filter("ext_"), Texts());
}

} // namespace
} // namespace kovra::test

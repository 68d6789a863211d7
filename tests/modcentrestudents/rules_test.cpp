/*
 * Checks the rules behind the centre's student list, editor, batch change and graduate search as
 * plain functions, without opening a form. Most tests are tables: a row holds the input and the
 * exact text, code or request line expected, and the loop prints the input when a row fails. The
 * editor tests start from completeRecord(), a record without a fault, and alter single entries of
 * it. The test of column widths at the end differs, as it compares the field limits with the table
 * p_pq and so runs on the client fixture.
 */
#include "modules/modcentrestudents/batch_rules.h"
#include "modules/modcentrestudents/centre_rules.h"
#include "modules/modcentrestudents/graduate_rules.h"
#include "modules/modcentrestudents/record_rules.h"
#include "tests/support/client_test.h"
#include "tests/support/printers.h"

#include <gtest/gtest.h>

namespace kovra::centre {
namespace {

// Roles are matched as tokens, and the undergraduate one includes its comma. "xszl_yjs" therefore
// gives the postgraduate band alone, while "xszl,xszl_yjs" gives both. Adding "xszl_zgz" to these
// two turns the result into the vocational band, so that role outranks the others.
TEST(CentreScope, RolesGiveTheLevelBand)
{
    const struct
    {
        QString roles;
        LevelBand band;
        QString label;
    } cases[]{
        {"zxgly", LevelBand::None, "操作对象："},
        {"xszl", LevelBand::None, "操作对象："}, // The comma belongs to the token.
        {"xszl,", LevelBand::Undergraduate, "操作对象：本专科数据"},
        {"xszl_yjs", LevelBand::Postgraduate, "操作对象：研究生数据"},
        {"xszl,xszl_yjs", LevelBand::Both, "操作对象：本专科、研究生数据"},
        {"xszl,xszl_yjs,xszl_zgz", LevelBand::Vocational, "操作对象：中高职数据"},
    };
    for (const auto& [roles, band, label] : cases) {
        EXPECT_EQ(bandOf(roles), band) << roles;
        EXPECT_EQ(scopeLabel(band), label) << roles;
    }
    // The band lies in the last two digits of bxcc_h. For this band a remainder of 25 to 49
    // counts: 1121 leaves 21 and stays out. The column name is passed in because the queries use
    // different table aliases.
    EXPECT_EQ(bandCondition(LevelBand::Undergraduate, "zy.bxcc_h"),
              " and mod(zy.bxcc_h,100)>=25 and mod(zy.bxcc_h,100)<50");
    EXPECT_EQ(bandCondition(LevelBand::Vocational, "y.bxcc_h"), " and mod(y.bxcc_h,100)>50");
    // Without a band the condition is empty, so appending it leaves a query as it was.
    EXPECT_EQ(bandCondition(LevelBand::None, "y.bxcc_h"), "");
}

// Configured columns are used when both lists are filled, have the same length and name known
// fields. Otherwise the whole configuration is dropped in favour of the 51 defaults, not just the
// entry at fault: three titles against two fields give 51 columns, not two.
TEST(CentreColumns, TheSettingsCountOnlyWhenTheyPairWithKnownFields)
{
    EXPECT_EQ(defaultColumns().titles.size(), 51);
    EXPECT_EQ(offeredColumns().titles.size(), 48);
    const struct
    {
        QString titles, fields;
        qsizetype expected;
    } cases[]{
        {"", "", 51},
        {"选择,姓名", "", 51},
        {"", "xz,xm", 51},
        {"选择,姓名,性别", "xz,xm", 51},         // One title short of a field: they would mispair.
        {"选择,姓名", "xz,xm from p_pq --", 51}, // No field of the list.
        {"选择,姓名,移动电话", "xz,xm,mobile", 3},
    };
    for (const auto& [titles, fields, expected] : cases)
        EXPECT_EQ(shownColumns(titles, fields, "3").titles.size(), expected) << titles << "|" << fields;
    const ListColumns chosen = shownColumns("选择,姓名,移动电话", "xz,xm,mobile", "3");
    EXPECT_EQ(chosen.fields, QStringList({"xz", "xm", "mobile"}));
    // Other users do not see the family's contacts.
    const ListColumns limited = shownColumns({}, {}, "1");
    EXPECT_EQ(limited.titles.size(), 47);
    EXPECT_FALSE(limited.fields.contains("mobile"));
    EXPECT_FALSE(limited.titles.contains("家庭联系地址"));
    EXPECT_TRUE(limited.titles.contains("家庭邮政编码"));
}

// The typed text is put between brackets in a larger query, so it must not close a bracket that it
// did not open. Counting is not enough: "1=1) or (1=1" has one of each, yet its first ")" comes
// before any "(" and is refused.
TEST(CentreTypedCondition, RefusesWhatCouldReachOutOfItsBrackets)
{
    // Quoted parts have to be skipped exactly as the server does. In q'!a'')!' the delimiter is
    // "!", so the text runs to "!'" and the quotes and bracket inside do not count. In 'a'' and
    // 1=1 the doubled quote stands for one quote character, so the text stays open to the end. A
    // blank cannot be the delimiter after q'.
    const struct
    {
        QString condition;
        // An empty text means that the condition is accepted; the loop maps a missing fault to it.
        QString fault;
    } cases[]{
        {"yx.yx_h=12040 and zy.yxzy_mc like '%维修%'", ""},
        {"p.xb=2 or (p.xb=1 and p.sfs=1)", ""},
        {"p.xm like '%)%'", ""},
        {"1=1) or (1=1", "where子句的括号不配对！"},
        {"(p.xb=1", "where子句的括号不配对！"},
        {"p.xb=1 -- ", "where子句中不能有注释！"},
        {"p.xb=1 /* x */", "where子句中不能有注释！"},
        {"p.xb=1 */ or 1=1", "where子句中不能有注释！"},
        {"p.xb=1 * /2", ""},
        {"p.xm='it''s'", ""},
        {"p.xm='open", "where子句的引号不配对！"},
        {"1=1; delete from p_pq", "where子句中不能有分号！"},
        // What is quoted is read as the server reads it: nothing inside it is a bracket or a comment.
        {"\"'\") or 1=1 or (\"'\"='x'", "where子句的括号不配对！"},
        {"q'{'}') or 1=1 or (p.xm = q'{'}'", "where子句的括号不配对！"},
        {"p.xm = Q'[it's (]' and p.xb=1", ""},
        {"p.xm = nq'<)>' or p.xm = q'(a)b)'", ""},
        {"p.xm = q'!a'')!' or p.xm = q'#--#'", ""},
        {"p.xm in ('a)', 'b''(', '/*')", ""},
        {"\"P\".xm = '张' and \"(\" = 1", ""},
        {"p.xq'(' = p.xm", ""}, // xq is a name, so '(' is a plain text and no q'…' waiting for ")'".
        {"p.xm = q'[open'", "where子句的引号不配对！"},
        {"p.xm = q'", "where子句的引号不配对！"},
        {"p.xm = q' a '", "where子句的引号不配对！"},
        {"\"p.xm = 1", "where子句的引号不配对！"},
        {"p.xm = 'a'' and 1=1", "where子句的引号不配对！"},
        {"p.xm = 'x' -- '", "where子句中不能有注释！"},
    };
    for (const auto& [condition, fault] : cases)
        EXPECT_EQ(typedConditionFault(condition).value_or(QString()), fault) << condition;
}

// One choice is turned into two conditions: a parametrised one for the server and a filter text
// for the rows already loaded. They must express the same choice, though their columns and
// notation differ, so both are checked from the same row.
TEST(CentreConditions, EachTitleComparesItsColumn)
{
    const struct
    {
        // The members are title, field, operator, value and the index of the value in its list,
        // with -1 for a value that was typed. The index is not always the code: 女 at index 1 gives
        // 2, 通过校验 at index 2 gives 10, and 是 at index 1 gives 1.
        ConditionChoice choice;
        QString search;
        // Values in the order of the "?" marks. It is empty where the condition needs none, as
        // when 未绑定 becomes "is null". A "like" value is wrapped in percent signs here, and an
        // entry year becomes 1 September: 2013 gives 2013-09-01.
        QStringList params;
        // Values stand in the text itself here, so a quote must be doubled: O'Neil becomes
        // 'O''Neil'. "like" is written with a trailing star instead of percent signs. For 生源地
        // digits are compared with the code dq_syd and a name with dq_mc.
        QString filter;
    } cases[]{
        {{"性别", "xb", "=", "女", 1}, "p.xb=?", {"2"}, "xb=2"},
        {{"派遣状态", "dazt_h", ">=", "通过校验", 2}, "p.dazt_h>=?", {"10"}, "dazt_h>=10"},
        {{"姓名", "xm", "like", "张", -1}, "p.xm like ?", {"%张%"}, "xm='张*'"},
        {{"姓名", "xm", "=", "O'Neil", -1}, "p.xm=?", {"O'Neil"}, "xm='O''Neil'"},
        {{"困难生类别", "knslb_mc", "=", "残疾", -1}, "kn.knslb_mc=?", {"残疾"}, "knslb_mc='残疾'"},
        {{"绑定状态", "bdzt", "=", "未绑定", 0}, "x.xshy_h is null", {}, "bdzt=0"},
        {{"入学年份", "rxnf", "=", "2013", -1},
         "p.rxsj=to_date(?,'yyyy-mm-dd')",
         {"2013-09-01"},
         "rxnf='2013'"},
        {{"生源地", "dq_mc", "like", "420111", -1}, "p.dq_syd like ?", {"%420111%"}, "dq_syd='420111*'"},
        {{"生源地", "dq_mc", "=", "洪山区", -1}, "dq.dq_mc=?", {"洪山区"}, "dq_mc='洪山区'"},
        {{"操作对象", "", "=", "研究生数据", 0}, "zy.bxcc_h<=1121", {}, "bxcc_h<=1121"},
        {{"学历", "bxcc_mc", "=", "硕士研究生", 1}, "b.bxcc_h=?", {"1111"}, "bxcc_h=1111"},
        {{"学历", "bxcc_mc", "<>", "本科生", 4}, "b.bxcc_mc<>?", {"本科生"}, "bxcc_mc<>'本科生'"},
        {{"毕业院校", "yx1", "like", "云泽", -1}, "yx.yx_mc like ?", {"%云泽%"}, "yx1='云泽*'"},
        {{"优秀毕业生", "yxbys", "=", "是", 1}, "p.yxbys=?", {"1"}, "yxbys=1"},
    };
    for (const auto& [choice, search, params, filter] : cases) {
        const Sql condition = searchCondition(choice);
        EXPECT_EQ(condition.text, search) << choice.title;
        EXPECT_EQ(condition.params, params) << choice.title;
        EXPECT_EQ(filterCondition(choice), filter) << choice.title;
    }
    // "[AND] " after a refused first condition joins nothing in front.
    EXPECT_EQ(andFilter({}, "xb=2"), "xb=2");
    EXPECT_EQ(andFilter("xb=2", "sfs=1"), "xb=2 AND sfs=1");
    EXPECT_EQ(andSearch({}, Sql("p.xb=?", {"2"})).text, "p.xb=?");
    // The parameters are joined in the same order as the conditions; swapped, "2" would be bound
    // to p.sfs and "1" to p.xb.
    EXPECT_EQ(andSearch(Sql("p.xb=?", {"2"}), Sql("p.sfs=?", {"1"})).params, QStringList({"2", "1"}));
}

TEST(CentreConditions, TitlesOfferTheirOperatorsAndValues)
{
    const TitleChoices sex = choicesOf("性别", LevelBand::Both, {}, {});
    EXPECT_EQ(sex.operators, QStringList{"="});
    EXPECT_EQ(sex.values, QStringList({"男", "女"}));
    const TitleChoices name = choicesOf("姓名", LevelBand::Both, {}, {});
    // preselected is an index into operators, so the test looks the operator up and does not
    // depend on its position.
    EXPECT_EQ(name.operators.value(name.preselected), "like");
    EXPECT_FALSE(name.isList);
    // The values of 学历 follow the user's band: none for the vocational band, three for the
    // postgraduate one.
    EXPECT_TRUE(choicesOf("学历", LevelBand::Vocational, {}, {}).values.isEmpty());
    EXPECT_EQ(choicesOf("学历", LevelBand::Postgraduate, {}, {}).values,
              QStringList({"博士研究生", "硕士研究生", "研班"}));
}

TEST(CentreEdits, TheRowIsAgreedOnlyForAPlanThatWasMade)
{
    const struct
    {
        int state;
        bool isNew;
        // The last flag, planCreated, decides about 32: states 0 and 30 both reach it when the
        // plan was made. Without it the first flag lifts 0 and 1 to 10 but leaves 10, 30 and 34
        // alone, so an edit does not throw a record back. With no flag set a new record stays at
        // 0.
        Instructions done;
        int expected;
    } cases[]{
        {0, true, {true, true, true}, 32},
        {0, true, {true, true, false}, 10}, // The reply said the plan failed.
        {0, true, {true, false, false}, 10},
        {0, true, {false, false, false}, 0},
        {10, false, {true, true, false}, 10},
        {30, false, {true, true, false}, 30},
        {30, false, {true, true, true}, 32},
        {1, false, {true, false, false}, 10},
        {34, false, {true, false, false}, 34},
    };
    for (const auto& [state, isNew, done, expected] : cases)
        EXPECT_EQ(stateAfterEdit(state, isNew, done), expected) << state << done.planCreated;
}

// The editor may keep its contents while both the key and the list's change number are the ones it
// was loaded with. One differing part is enough to reload.
TEST(CentreEdits, TheEditorIsReloadedWhenTheListChangedSince)
{
    EXPECT_TRUE(editorStillHolds({"25", 3}, "25", 3));
    EXPECT_FALSE(editorStillHolds({"25", 3}, "25", 4)); // A new query or another command's change.
    EXPECT_FALSE(editorStillHolds({"25", 3}, "26", 3));
    // An editor that holds nothing counts as outdated even though its empty key and its 0 equal
    // the arguments.
    EXPECT_FALSE(editorStillHolds({}, "", 0));
}

// Gives a record that passes firstFault(). An entry holds the value to send, then the text shown;
// {{}, ""} means that nothing was chosen. mobile, email and yxpy are left out on purpose, as the
// request has to supply something for them. A changed value here also changes the request lines
// expected below.
Entries completeRecord()
{
    return {
        {"yx_h1", {101, "云泽大学", "云泽大学"}},
        {"yxzy_h1", {133, "英语", "英语[本科生][4年]"}},
        {"xm", {"林小雨", "林小雨"}},
        {"xb", {2, "女"}},
        {"sfz_h", {"420111200403151233", "420111200403151233"}},
        {"mz_h", {1, "汉族"}},
        {"dq_syd", {420111, "湖北省武汉市洪山区", "湖北省武汉市洪山区"}},
        {"pyfs_h", {1, "非定向"}},
        {"rxnf", {"2022", "2022"}},
        {"byzk_h", {1, "毕业"}},
        {"xh", {"2022133001", "2022133001"}},
        {"zzmm_h", {13, "群众"}},
        {"sfs", {0, "否"}},
        {"yxbys", {1, "是"}},
        {"jtlxdz", {"珞喻路1号", "珞喻路1号"}},
        {"jtlxdh", {"027-87650000", "027-87650000"}},
        {"jtyzbm", {"430074", "430074"}},
        {"zkz_h", {"22420111000999", "22420111000999"}},
        {"knslb_h", {0, "非困难生"}},
        {"wyyz_h", {{}, ""}},
        {"wysp_h", {{}, ""}},
        {"jsjsp_h", {{}, ""}},
        {"yxzy_h2", {{}, ""}},
        {"qq", {"", ""}},
    };
}

TEST(CentreEditor, ChecksInTheEditorsOrder)
{
    // Each row replaces one entry of the complete record, so the message can come from that field
    // or from one paired with it: wyyz_h filled while wysp_h is empty asks for the level. dq_syd
    // needs both a code and a text that is not blank. "22" fails on its length, "20a2" has four
    // characters and fails as a number.
    const struct
    {
        QString field;
        Entry entry;
        QString message;
    } cases[]{
        {"yx_h1", {{}, ""}, "请选择毕业院校！"},
        {"yxzy_h1", {{}, ""}, "请选择专业！"},
        {"xm", {" ", " "}, "请输入姓名！"},
        {"xb", {{}, ""}, "请选择性别！"},
        {"sfz_h", {"", ""}, "请输入身份证！"},
        {"mz_h", {{}, ""}, "请选择民族！"},
        {"dq_syd", {{}, "湖北省"}, "请选择生源地！"},
        {"dq_syd", {420111, " "}, "请选择生源地！"},
        {"pyfs_h", {{}, ""}, "请选择培养方式！"},
        {"byzk_h", {{}, ""}, "请选择毕业状况！"},
        {"rxnf", {"22", "22"}, "入学年份请输全年份！"},
        {"rxnf", {"20a2", "20a2"}, "入学年份请输入整数！"},
        {"zzmm_h", {{}, ""}, "请选择政治面貌！"},
        {"sfs", {{}, ""}, "请选择是否师范毕业生！"},
        {"yxbys", {{}, ""}, "请选择是否优秀毕业生！"},
        {"xh", {"", ""}, "请输入学号！"},
        {"jtlxdz", {"", ""}, "请输入家庭通信地址！"},
        {"jtlxdh", {"", ""}, "请输入家庭联系电话！"},
        {"jtyzbm", {"", ""}, "请输入家庭邮政编码！"},
        {"zkz_h", {"", ""}, "请输入准考证号！"},
        {"wyyz_h", {1, "英语"}, "请选择外语水平！"},
        {"qq", {"12a", "12a"}, "QQ必须是数字！"},
    };
    // The unchanged record must pass first; otherwise a fault of its own could hide the one a row
    // is meant to cause.
    EXPECT_FALSE(firstFault(recordFields(), completeRecord()).has_value());
    for (const auto& [field, entry, message] : cases) {
        Entries entries = completeRecord();
        entries[field] = entry;
        const std::optional<FieldFault> fault = firstFault(recordFields(), entries);
        // Stops here when there is no fault, because the next line dereferences it.
        ASSERT_TRUE(fault.has_value()) << field;
        EXPECT_EQ(fault->message, message) << field;
    }
    // Mobile and e-mail are red but not required; a QQ of blanks passes.
    Entries entries = completeRecord();
    entries["qq"] = {"  ", "  "};
    entries.remove("mobile");
    EXPECT_FALSE(firstFault(recordFields(), entries).has_value());
}

TEST(CentreEditor, TheRequestHasItsFortyFiveFieldsInOrder)
{
    // The boxes become three lines near the end: review gives sfsctg, certificate gives sfscbdz
    // and plan gives initpq. force raises initpq from 1 to 2.
    const InstructionBoxes boxes{.review = true, .certificate = true, .plan = true, .force = true};
    const QStringList add = recordRequest(recordFields(), completeRecord(), boxes, 2026, "-1", true).lines();
    // Compared as a list, so the order counts. Codes without a choice are sent as -1, comm and the
    // kzfield lines as one blank, mobile, email and qq as empty, and yxpy as 无. The key "-1" of a
    // new record is not sent.
    EXPECT_EQ(add, QStringList({"xm=林小雨",
                                "xb=2",
                                "sfz_h=420111200403151233",
                                "yxzy_h1=133",
                                "yxzy_nf1=2026",
                                "rxsj=2022-09-1 00:00:00",
                                "dq_syd=420111",
                                "xh=2022133001",
                                "zzmm_h=13",
                                "sfs=0",
                                "yxbys=1",
                                "pyfs_h=1",
                                "mz_h=1",
                                "byzk_h=1",
                                "jtlxdh=027-87650000",
                                "jtyzbm=430074",
                                "jtlxdz=珞喻路1号",
                                "mobile=",
                                "email=",
                                "qq=",
                                "zkz_h=22420111000999",
                                "yxpy=无",
                                "wyyz_h=-1",
                                "wysp_h=-1",
                                "jsjsp_h=-1",
                                "yxzy_h2=-1",
                                "yxzy_nf2=-1",
                                "comm= ",
                                "kzfield1= ",
                                "kzfield2= ",
                                "kzfield3= ",
                                "kzfield4= ",
                                "kzfield5= ",
                                "kzfield6= ",
                                "kzfield7= ",
                                "kzfield8= ",
                                "kzfield9= ",
                                "kzfield10= ",
                                "sfsctg=1",
                                "sfscbdz=1",
                                "initpq=2",
                                "knslb_h=0",
                                "yx_h=101"}));

    // A change of a reviewed record: no review is asked for, and the key ends it.
    Entries entries = completeRecord();
    entries["jcqk"] = {"", ""};
    entries["zxcdrzw"] = {"班长", "班长"};
    // review is still ticked, but its box is disabled, and a disabled box asks for nothing.
    const InstructionBoxes reviewed{.reviewEnabled = false, .review = true, .plan = true};
    // Naming jcqk in recordFields() marks it as a text the record already held. That makes the
    // empty entry go out as a blank, where it would otherwise be skipped.
    const QStringList change =
        recordRequest(recordFields({"jcqk"}), entries, reviewed, 2026, "77", false).lines();
    // The 43 lines of an addition lose sfsctg and yx_h and gain jcqk, zxcdrzw and xsda_h: 43 - 2 +
    // 3 = 44.
    EXPECT_EQ(change.size(), 44); // No review is asked for a reviewed record.
    EXPECT_EQ(change.mid(27, 2), QStringList({"jcqk= ", "zxcdrzw=班长"})); // The cleared text is cleared.
    EXPECT_EQ(change.mid(40), QStringList({"sfscbdz=0", "initpq=1", "knslb_h=0", "xsda_h=77"}));
    // An empty text that the record did not hold is left out.
    EXPECT_FALSE(
        recordRequest(recordFields(), entries, reviewed, 2026, "77", false).lines().contains("jcqk= "));
}

// The message is built from the boxes and the reply together. An empty certificate number means
// that the certificate failed, and 0 in the last member means that the plan was made. Disabled
// boxes get no line at all.
TEST(CentreEditor, TheMessageTellsEachInstruction)
{
    // Turns a code into a recognisable text, so the expected message shows which number was handed
    // on. On a change, 300 has a wording of its own and does not pass through here, while -30
    // does.
    const auto code = [](int value) { return concat("代码", value); };
    const InstructionBoxes all{.review = true, .certificate = true, .plan = true};
    EXPECT_EQ(editMessage(true, all, {7, "202600000007", 0}, code),
              "增加成功！\n资格审查成功！\n生成报到证成功！\n生成初始派遣计划成功！");
    EXPECT_EQ(editMessage(true, all, {7, "", 300}, code),
              "增加成功！\n资格审查成功！\n生成报到证失败！\n生成初始派遣计划失败！");
    const InstructionBoxes reviewed{.reviewEnabled = false,
                                    .review = true,
                                    .certificateEnabled = false,
                                    .certificate = true,
                                    .plan = true};
    EXPECT_EQ(editMessage(false, reviewed, {1, "", 300}, code),
              "修改成功！\n重新生成初始派遣计划失败，此学生的状态不能执行此操作！");
    EXPECT_EQ(editMessage(false, reviewed, {1, "", -30}, code),
              "修改成功！\n重新生成初始派遣计划失败，代码-30");
}

TEST(CentreBatch, EachColumnChecksAndSendsItsValue)
{
    // Returns either the refusal or the request lines as one list, so both outcomes can be
    // compared alike. The field must be a batch column, since the result of batchColumn() is
    // dereferenced unchecked. 420000 is the home province for the origin rule.
    const auto lines = [](const QString& field, const BatchEntry& entry) {
        const std::variant<QString, BatchValue> value = batchValueOf(*batchColumn(field), entry, 420000);
        if (const QString* refusal = std::get_if<QString>(&value))
            return QStringList{*refusal};
        return std::get<BatchValue>(value).lines.lines();
    };
    EXPECT_EQ(lines("rxnf", {"201"}), QStringList{"请输全年份！"});
    EXPECT_EQ(lines("rxnf", {"20x3"}), QStringList{"入学年份必须为数字！"});
    EXPECT_EQ(lines("rxnf", {"2013"}), QStringList{"rxsj=2013-09-1 00:00:00"});
    // The limit counts characters: 100 pass, and one more is refused even if it is a Latin letter.
    EXPECT_EQ(lines("yxpy", {QString(100, QChar(0x597D))}),
              QStringList{"yxpy=" + QString(100, QChar(0x597D))});
    EXPECT_EQ(lines("yxpy", {QString(100, QChar(0x597D)) + "x"}), QStringList{"内容不能超过100个字！"});
    EXPECT_EQ(lines("comm", {"   "}), QStringList{"comm= "});
    // The home province itself is too coarse, a city in it such as 420100 will do, and another
    // province, 430000, is accepted as it stands.
    EXPECT_EQ(lines("dq_mc", {"湖北省", 420000}), QStringList{"本省生源地必须选择到市一级！"});
    EXPECT_EQ(lines("dq_mc", {"湖北省武汉市", 420100}), QStringList{"dq_syd=420100"});
    EXPECT_EQ(lines("dq_mc", {"湖南省", 430000}), QStringList{"dq_syd=430000"});
    // The last member is the index in a fixed list. For xb the code is the index plus one, for sfs
    // it is the index itself.
    EXPECT_EQ(lines("xb", {{}, {}, {}, {}, 1}), QStringList{"xb=2"});
    EXPECT_EQ(lines("sfs", {{}, {}, {}, {}, 1}), QStringList{"sfs=1"});
    EXPECT_EQ(lines("wyyz_mc", {"英语", 1}), QStringList{"请选择外语语种和外语水平！"});
    EXPECT_EQ(lines("wyyz_mc", {"英语", 1, "大学英语四级", 1}), QStringList({"wyyz_h=1", "wysp_h=1"}));
    EXPECT_EQ(lines("jtyzbm", {" "}), QStringList{"家庭邮政编码不能为空！"});
    EXPECT_FALSE(batchColumn("xm").has_value());

    BatchValue value = std::get<BatchValue>(batchValueOf(*batchColumn("mz_mc"), {"回族", 3}, 420000));
    value.plan = true;
    EXPECT_EQ(batchRequest("5", value).lines(),
              QStringList({"xsda_h=5", "mz_h=3", "sfsctg=0", "sfscbdz=0", "initpq=1"}));
    const auto code = [](int value) { return concat("代码", value); };
    EXPECT_EQ(batchReport("林小雨", value, 1, {}, 300, code),
              QStringList({"林小雨：修改信息成功！",
                           "信息：重新生成初始派遣计划失败，此学生的状态不能执行此操作！"}));
    // A negative result means that the change itself failed, so the report leaves out the plan
    // although value.plan is still set.
    EXPECT_EQ(batchReport("林小雨", value, -20, {}, 0, code),
              QStringList({"林小雨：修改失败！", "失败原因：代码-20"}));
}

TEST(CentreGraduates, TheSearchNeedsAConditionAndAWholeYear)
{
    // graduateQuery() returns a fault or a query; an empty text here means that a query was built.
    const auto fault = [](const GraduateSearch& search) {
        const auto built = graduateQuery(search, 1);
        return std::holds_alternative<GraduateFault>(built) ? std::get<GraduateFault>(built).message
                                                            : QString();
    };
    EXPECT_EQ(fault({}), "请至少输入一个条件！");
    EXPECT_EQ(fault({.year = "26"}), "请输全毕业年份！");
    EXPECT_EQ(fault({.year = "20a6"}), "毕业年份请输入整数！");
    // The year is not trimmed: with its leading blank it has five characters and fails on length.
    EXPECT_EQ(fault({.year = " 2026"}), "请输全毕业年份！");
    EXPECT_EQ(fault({.name = "张"}), "");
    const pub::Sql query =
        std::get<pub::Sql>(graduateQuery({.name = "张", .institution = 101, .year = "2026"}, 1));
    EXPECT_EQ(query.params, QStringList({"1", "%张%", "101", "2026"}));
}

using CentreColumnWidths = test::ClientTest;

TEST_F(CentreColumnWidths, TheRecordAndPlanEditorsTakeNoMoreThanTheirColumnsHold)
{
    // The result names the fields whose limit exceeds the column, so an empty list is the pass.
    EXPECT_EQ(beyondColumns(recordFields(), "p_pq"), test::Texts{});
    EXPECT_EQ(beyondColumns(planFields(), "p_pq"), test::Texts{});
}

} // namespace
} // namespace kovra::centre

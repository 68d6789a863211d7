/*
 * Describes the record editor as tables and translates between them and the server. recordFields
 * lists the inputs with their checks and sending rules, and recordPages places the same inputs by
 * object name. recordRequest turns the entries into parameters through the field table, then
 * appends those whose place comes after the instructions. editMessage words the reply to that
 * request from the same instruction boxes. The object names and the lock group kSentLast tie these
 * functions together, so a change to either must be made on both sides. planFields is a separate,
 * constant table for the employment plan.
 */
#include "modules/modcentrestudents/record_rules.h"

#include "platform/data/text.h"

namespace kovra::centre {
namespace {

/// The lock group that keeps the institution and the hardship category out of the table's part of the
/// request.
constexpr int kSentLast = 1;

// Like the other fault functions, returns the message to show, or an empty string when the entry
// is fine. The length is tested first: "05" asks for the full year, "20a5" for an integer.
QString yearFault(const Entry& entry)
{
    const QString year = trim(entry.text);
    if (year.size() != 4)
        return "入学年份请输全年份！";
    return toInteger(year) ? QString() : "入学年份请输入整数！";
}

// Both halves are needed: a typed text may have no chosen region behind it, and an erased text may
// still have the old value.
QString originFault(const Entry& entry)
{
    return trim(entry.text).isEmpty() || !entry.value.isValid() ? QString("请选择生源地！") : QString();
}

// An optional field, so blank is accepted. Otherwise the whole text must convert to a 64-bit
// integer: "12345" passes, "12a" and a number too large for 64 bits do not.
QString qqFault(const Entry& entry)
{
    const QString qq = trim(entry.text);
    if (qq.isEmpty())
        return {};
    bool isNumber = false;
    qq.toLongLong(&isNumber);
    return isNumber ? QString() : "QQ必须是数字！";
}

} // namespace

// The order of the rows is the order of the request, while the number after the required message
// gives the order of the checks: the major has 2 and is checked before the name with 3, though it
// stands later. 0 goes with fields that have neither a required message nor a fault function. The
// entry year is sent under another name and through a pattern: 2019 becomes rxsj with 2019-09-1
// 00:00:00.
RecordFields recordFields(const QStringList& heldTexts)
{
    using enum Input;
    using enum WhenEmpty;
    // The red mark is a flag apart from the required message: mobile carries it without having a
    // message.
    constexpr int red = RecordField::Marked;
    const WhenEmpty clearable = Omit;
    // Chooses how the two clearable memos behave when empty. With heldTexts holding just jcqk, an
    // empty jcqk is sent as a blank, while an empty zxcdrzw is left out of the request.
    const auto omitted = [&](const QString& field) { return heldTexts.contains(field) ? Blank : clearable; };
    // clang-format off
    RecordFields fields{
    //   field      input editor                  label             bytes required                checked when empty flags
    //   shown       choices      lock        fresh check        sent as sent form
        {"yx_h1",   Tree, "KvAdvTreeCombo5",      "毕业院校",           0, "请选择毕业院校！",      1, AsIs,    red,
         "yx1",      "institutions", kSentLast},
        {"xm",      Line, "AdvEdit1",             "姓名",              40, "请输入姓名！",          3, AsIs,    red},
        {"xb",      List, "TeComboBox1",          "性别",               0, "请选择性别！",          4, AsIs,    red,
         {},         "sex",       0,          1},
        {"sfz_h",   Line, "AdvEdit2",             "身份证",            18, "请输入身份证！",        5, AsIs,    red},
        {"yxzy_h1", Tree, "KvAdvTreeCombo2",      "专业",               0, "请选择专业！",          2, AsIs,    red,
         "zy1",      "majors",    0,          {},   {},          {},      {},     "yxzy_nf1"},
        {"rxnf",    Line, "AdvEdit3",             "入学年份",           4, {},                     10, AsIs,    red,
         {},         {},          0,          {},   yearFault,   "rxsj",  "%1-09-1 00:00:00"},
        {"dq_syd",  Tree, "KvAdvTreeCombo1",      "生源地",             0, {},                      7, AsIs,    red,
         "dq_mc",    "regions",   0,          {},   originFault},
        {"xh",      Line, "AdvEdit4",             "学号",              30, "请输入学号！",         15, AsIs,    red},
        {"zzmm_h",  List, "TeDBLookupComboBox4",  "政治面貌",           0, "请选择政治面貌！",     12, AsIs,    red,
         "zzmm_mc",  "zzmm",      0,          13},
        {"sfs",     List, "TeComboBox2",          "师范毕业生",         0, "请选择是否师范毕业生！", 13, AsIs,  red,
         {},         "noyes",     0,          0},
        {"yxbys",   List, "TeComboBox3",          "优秀毕业生",         0, "请选择是否优秀毕业生！", 14, AsIs,  red,
         {},         "noyes",     0,          0},
        {"pyfs_h",  List, "TeDBLookupComboBox2",  "培养方式",           0, "请选择培养方式！",      8, AsIs,    red,
         "pyfs_mc",  "pyfs",      0,          1},
        {"mz_h",    List, "TeDBLookupComboBox1",  "民族",               0, "请选择民族！",          6, AsIs,    red,
         "mz_mc",    "mz",        0,          1},
        {"byzk_h",  List, "TeDBLookupComboBox3",  "毕业状况",           0, "请选择毕业状况！",      9, AsIs,    red,
         "byzk_mc",  "byzk",      0,          1},
        {"jtlxdh",  Line, "AdvEdit8",             "联系电话",         100, "请输入家庭联系电话！", 17, AsIs,    red},
        {"jtyzbm",  Line, "AdvEdit7",             "家庭邮政编码",      30, "请输入家庭邮政编码！", 18, AsIs,    red},
        {"jtlxdz",  Line, "AdvEdit6",             "家庭通信地址",     150, "请输入家庭通信地址！", 16, AsIs,    red},
        {"mobile",  Line, "AdvEdit15",            "移动电话",          30, {},                      0, AsIs,    red},
        {"email",   Line, "AdvEdit16",            "电子邮箱",          60, {},                      0, AsIs,    red},
        {"qq",      Line, "AdvEdit17",            "QQ",                40, {},                     21, AsIs,    0,
         {},         {},          0,          {},   qqFault},
        {"zkz_h",   Line, "AdvEdit5",             "准考证号",          30, "请输入准考证号！",     19, AsIs,    red},
        {"yxpy",    Memo, "TeMemo1",              "院校评语",         200, {},                      0, AsIs, 0},
        {"wyyz_h",  List, "TeDBLookupComboBox6",  "外语语种",           0, {},                      0, MinusOne, RecordField::Clearable,
         "wyyz_mc",  "wyyz",      0,          -1},
        {"wysp_h",  List, "TeDBLookupComboBox7",  "外语水平",           0, "请选择外语水平！",     20, MinusOne, 0,
         "wysp_mc",  "levels",    0,          {},   {},          {},      {},     {},         "wyyz_h"},
        {"jsjsp_h", List, "TeDBLookupComboBox5",  "计算机水平",         0, {},                      0, MinusOne, RecordField::Clearable,
         "jsjsp_mc", "jsjsp",     0,          -1},
        {"yxzy_h2", Tree, "KvAdvTreeCombo3",      "第二专业",           0, {},                      0, MinusOne, 0,
         "zy2",      "majors",    0,          {},   {},          {},      {},     "yxzy_nf2"},
        {"jcqk",    Memo, "TeMemo2",              "奖惩情况",        1000, {},                      0, omitted("jcqk"), 0},
        {"zxcdrzw", Memo, "TeMemo3",              "在校曾担任职务",  1000, {},                      0, omitted("zxcdrzw"), 0},
        {"comm",    Memo, "TeMemo4",              "备注",             255, {},                      0, Blank, 0},
    };
    // clang-format on
    // Six lines that only the institution fills, then four memos of the centre's own.
    for (int field = 1; field <= 10; ++field) {
        // Fields 1 to 6 become lines AdvEdit9 to AdvEdit14, fields 7 to 10 memos TeMemo5 to
        // TeMemo8. recordPages uses these names, so the offsets must not change alone. The limits
        // of 100 and 200 are bytes and match the page's hint of 50 and 100 characters at two bytes
        // each.
        const bool isMemo = field > 6;
        RecordField extension{concat("kzfield", field),
                              isMemo ? Memo : Line,
                              isMemo ? concat("TeMemo", field - 2) : concat("AdvEdit", 8 + field),
                              concat("扩展字段", field),
                              isMemo ? 200 : 100,
                              {},
                              0,
                              Blank,
                              isMemo ? 0 : int(RecordField::ReadOnly)};
        // Set after construction because it lies beyond the members initialised above; a single
        // line keeps 0.
        extension.lines = isMemo ? 2 : 0;
        fields.append(extension);
    }
    RecordField hardship{"knslb_h",  List,      "TeDBLookupComboBox8", "困难生类别", 0, {}, 0, AsIs, 0,
                         "knslb_mc", "hardship"};
    // recordRequest adds this field itself after the instructions. Without the lock it would be in
    // the request twice.
    hardship.lock = kSentLast;
    // A new record starts with category 0, so the list has a value before the user touches it.
    hardship.fresh = 0;
    fields.append(hardship);
    return fields;
}

// These are the two names that recordFields passes to its omitted helper; both places must change
// together. The list is static so that the returned reference stays valid.
const QStringList& omittedWhenEmpty()
{
    static const QStringList fields{"jcqk", "zxcdrzw"};
    return fields;
}

// Each inner list is one row of a page. A name must match the editor name of a field in
// recordFields, including those the loop there generates, and each editor stands on one page only.
// The page titles do not decide what is required; the field table does, so moving an editor to
// another page changes no check.
const QList<EditorPage>& recordPages()
{
    static const QList<EditorPage> pages{
        {"必填信息",
         "TabSheet1",
         {{"KvAdvTreeCombo5", "KvAdvTreeCombo2"},
          {"AdvEdit1", "TeComboBox1"},
          {"AdvEdit2", "TeDBLookupComboBox1"},
          {"KvAdvTreeCombo1", "TeDBLookupComboBox2"},
          {"AdvEdit3", "TeDBLookupComboBox3"},
          {"AdvEdit4", "TeDBLookupComboBox4"},
          {"TeComboBox2", "TeComboBox3"},
          {"AdvEdit6"},
          {"AdvEdit8", "AdvEdit7"},
          {"AdvEdit15", "AdvEdit16"},
          {"AdvEdit5", "TeDBLookupComboBox8"}}},
        {"选填信息",
         "TabSheet2",
         {{"KvAdvTreeCombo3", "TeDBLookupComboBox5"},
          {"TeDBLookupComboBox6", "TeDBLookupComboBox7"},
          {"AdvEdit17"},
          {"TeMemo1"},
          {"TeMemo2"},
          {"TeMemo3"},
          {"TeMemo4"}}},
        {"扩展字段",
         "TabSheet3",
         {{"AdvEdit9", "AdvEdit10"},
          {"AdvEdit11", "AdvEdit12"},
          {"AdvEdit13", "AdvEdit14"},
          {"TeMemo5"},
          {"TeMemo6"},
          {"TeMemo7"},
          {"TeMemo8"}},
         "扩展字段1～6内容50字以内，扩展字段7～10内容100字以内。"},
    };
    return pages;
}

// Builds the request in a fixed sequence: table fields, instructions, hardship category, then
// institution or key. recordKey is used only for a change.
RequestFields recordRequest(const RecordFields& fields, const Entries& entries, const InstructionBoxes& boxes,
                            int workYear, const QString& recordKey, bool isNew)
{
    FieldLocks locks;
    // Holds back the fields of this lock group, the institution and the hardship category, which
    // are added by hand below.
    locks.unsent.append(kSentLast);
    RequestFields request;
    // The pair is taken by value, so that the loop can replace a value without touching the
    // entries.
    for (auto [name, value] : requestOf(fields, entries, locks, workYear)) {
        // The institution's comment does not go out blank; a fixed word takes its place. Other
        // fields follow the empty rule of their own row.
        if (name == "yxpy" && isBlank(value.toString()))
            value = "无";
        request.add(name, value.toString());
    }
    // A disabled box adds no parameter at all, which differs from sending 0 for an enabled box
    // without a tick.
    if (boxes.reviewEnabled)
        request.add("sfsctg", boxes.review ? 1 : 0);
    if (boxes.certificateEnabled)
        request.add("sfscbdz", boxes.certificate ? 1 : 0);
    // One number carries two boxes: 0 for no plan, 1 for a plan, 2 for a forced one. A force tick
    // without the plan tick still gives 0.
    if (boxes.planEnabled)
        request.add("initpq", boxes.plan ? (boxes.force ? 2 : 1) : 0);
    request.add("knslb_h", entries.value("knslb_h").value.toString());
    // An add names the institution, read from the entry yx_h1 but sent as yx_h. A change sends the
    // key instead, and since the field is locked above, an institution altered in the editor does
    // not reach the server.
    if (isNew)
        request.add("yx_h", entries.value("yx_h1").value.toString());
    else
        request.add("xsda_h", recordKey);
    return request;
}

// The first line reports the record itself; further lines follow for the ticked instructions.
// Those can fail although the record was stored, so one message may hold both a success and a
// failure.
QString editMessage(bool isNew, const InstructionBoxes& boxes, const EditReply& reply,
                    const std::function<QString(int)>& codeText)
{
    QStringList lines{isNew ? "增加成功！" : "修改成功！"};
    // In a change, a box that is ticked but disabled was not sent, so it gets no line.
    if (boxes.review && (isNew || boxes.reviewEnabled))
        lines.append("资格审查成功！");
    // The reply has no code of its own for the certificate: an empty number is what tells a
    // failure.
    if (boxes.certificate && (isNew || boxes.certificateEnabled))
        lines.append(reply.certificate.isEmpty() ? "生成报到证失败！" : "生成报到证成功！");
    if (boxes.plan) {
        // An add tells only success (0) from failure and does not use codeText. In a change, 300
        // has its own sentence and 0 means success; another code, say 5, is worded by codeText,
        // which must then be callable.
        if (isNew)
            lines.append(reply.plan == 0 ? "生成初始派遣计划成功！" : "生成初始派遣计划失败！");
        else if (reply.plan == 300)
            lines.append("重新生成初始派遣计划失败，此学生的状态不能执行此操作！");
        else if (reply.plan == 0)
            lines.append("重新生成初始派遣计划成功！");
        else
            lines.append("重新生成初始派遣计划失败，" + codeText(reply.plan));
    }
    return lines.join('\n');
}

} // namespace kovra::centre

namespace kovra::centre {

// Nothing here depends on the record, unlike recordFields, so one static table serves all callers.
// The checks run in the order of their numbers, 1 to 4. An empty choice is sent by the MinusOne
// rule, except the authority zgdw_h, which goes as it is.
const RecordFields& planFields()
{
    using enum Input;
    using enum WhenEmpty;
    // Here the mark goes exactly with the four rows that have a required message; keep the two
    // together when a row changes.
    constexpr int red = RecordField::Marked;
    // clang-format off
    static const RecordFields fields{
    //   field       input editor             label            bytes required              checked when empty flags
    //   shown       choices
        {"jtdwmc",   Line, "PlanUnit",        "具体派遣单位：",  120, "请输入具体派遣单位！",  1, AsIs,     red},
        {"dwxz_h",   List, "PlanNature",      "单位性质：",        0, "请选择单位性质！",      2, MinusOne, red,
         "dwxz_mc",  "dwxz"},
        {"pqhy_h",   List, "PlanIndustry",    "单位所属行业：",    0, {},                       0, MinusOne, RecordField::Clearable,
         "pqhy_mc",  "industries"},
        {"dq_dwszd", Tree, "PlanRegion",      "报到地址：",        0, "请选择报到地址！",      3, MinusOne, red,
         "dwszd_mc", "regions"},
        {"zgdw_h",   List, "PlanAuthority",   "主管单位：",        0, {},                       0, AsIs,     RecordField::Clearable,
         "zgdw_mc",  "zgdw"},
        {"pqxz_h",   List, "PlanDispatch",    "派遣性质：",        0, "请选择派遣性质！",      4, MinusOne, red,
         "pqxz_mc",  "pqxz"},
        {"bdz_comm", Line, "PlanRemark",      "报到证备注：",        100, {},                       0, AsIs},
    };
    // clang-format on
    return fields;
}

} // namespace kovra::centre

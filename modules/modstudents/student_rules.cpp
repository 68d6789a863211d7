#include "modules/modstudents/student_rules.h"

#include "framework/core/values.h"

namespace kovra::students {
namespace {

QString identityFault(const Entry& entry)
{
    const QString& number = entry.text;
    return number.size() > 18 || (number.size() == 18 && !pub::tools::sfzIsValid(number)) ? "身份证号码错误！"
                                                                                          : QString();
}

QString yearFault(const Entry& entry)
{
    const QString year = trim(entry.text);
    if (year.size() != 4)
        return "入学年份请输全年份！";
    return isWholeNumber(year) ? QString() : "入学年份请输入数字！";
}

QString mobileFault(const Entry& entry)
{
    const QString mobile = trim(entry.text);
    if (mobile.size() != 11)
        return "移动电话必须是11位！";
    return isWholeNumber(mobile) ? QString() : "移动电话必须是数字！";
}

Check originFault(int homeProvince)
{
    return [homeProvince](const Entry& entry) {
        const qint64 key = entry.value.toLongLong();
        if (entry.nodeText != trim(entry.text))
            return QString("请从列表中选择生源地！");
        if (key / 10000 == homeProvince && key % 10000 == 0)
            return QString("本省生源学生生源地必须选择到市一级！");
        return QString();
    };
}

} // namespace

RecordFields studentFields(int homeProvince)
{
    using enum Input;
    using enum WhenEmpty;
    constexpr int red = RecordField::Marked;
    constexpr int clearable = RecordField::Clearable;
    constexpr int readOnly = RecordField::ReadOnly;
    // clang-format off
    RecordFields fields{
    //   field      input editor                  label           bytes required                  checked when empty flags
    //   shown       choices     lock          fresh check                   sent as sent form
        {"xm",      Line, "AdvEdit1",             "姓名",          40, "姓名不能为空！",             1, AsIs,     red | RecordField::NoBlanks,
         {},         {},         Reviewed},
        {"byzk_h",  List, "TeDBLookupComboBox3",  "毕业状况",       0, "毕业状况不能为空！",         4, AsIs,     red,
         "byzk_mc",  "byzk",     Reviewed,     1},
        {"pyfs_h",  List, "TeDBLookupComboBox1",  "培养方式",       0, "培养方式不能为空！",         3, AsIs,     red,
         "pyfs_mc",  "pyfs",     Reviewed,     1},
        {"sfs",     List, "ComboBox2",            "师范毕业生",     0, "请选择是否师范毕业生！",     9, AsIs,     red,
         {},         "noyes",    Reviewed,     0},
        {"sfz_h",   Line, "AdvEdit4",             "身份证",        18, "身份证不能为空！",           2, AsIs,     red,
         {},         {},         IdentityCard, {},   identityFault},
        {"xb",      List, "ComboBox1",            "性别",           0, "请选择性别！",               5, AsIs,     red,
         {},         "sex",      Sex,          1},
        {"yxzy_h1", Tree, "KvAdvTreeCombo2",      "专业",           0, "专业不能为空！",             8, AsIs,     red,
         "yxzy_mc",  "governed", Certificate,  {},   {},                     {},      {},     "yxzy_nf1"},
        {"dq_syd",  Tree, "KvAdvTreeCombo1",      "生源地",         0, "生源地不能为空！",           7, AsIs,     red | RecordField::KeepsRowText,
         "dq_mc",    "regions",  Certificate,  {},   originFault(homeProvince)},
        {"mz_h",    List, "TeDBLookupComboBox4",  "民族",           0, "民族不能为空！",             6, AsIs,     red,
         "mz_mc",    "mz",       0,            1},
        {"yxbys",   List, "ComboBox3",            "优秀毕业生",     0, "请选择是否优秀毕业生！",    10, AsIs,     red,
         {},         "noyes",    0,            0},
        {"zzmm_h",  List, "TeDBLookupComboBox2",  "政治面貌",       0, "政治面貌不能为空！",        11, AsIs,     red,
         "zzmm_mc",  "zzmm"},
        {"rxnfmc",  Line, "AdvEdit5",             "入学年份",       4, {},                          12, AsIs,     red,
         {},         {},         0,            {},   yearFault,              "rxsj",  "%1-09-01 00:00:00"},
        {"xh",      Line, "AdvEdit2",             "学号",          30, "学号不能为空！",            13, AsIs,     red},
        {"jtlxdh",  Line, "AdvEdit6",             "联系电话",     100, "联系电话不能为空！",        15, AsIs,     red,
         {},         {},         0,            {},   {},                     {},      {},     {},         {}, 0, "（可多个）"},
        {"jtlxdz",  Line, "AdvEdit3",             "家庭通信地址", 150, "家庭通信地址不能为空！",    14, AsIs,     red},
        {"jtyzbm",  Line, "AdvEdit7",             "家庭邮政编码",  30, "家庭邮政编码不能为空！",    16, AsIs,     red},
        {"zkz_h",   Line, "AdvEdit8",             "准考证号",      30, "准考证号不能为空！",        17, AsIs,     red,
         {},         {},         Ticket},
        {"wyyz_h",  List, "TeDBLookupComboBox6",  "外语语种",       0, {},                           0, MinusOne, clearable,
         "wyyz_mc",  "wyyz",     0,            0},
        {"wysp_h",  List, "TeDBLookupComboBox9",  "外语水平",       0, "请选择外语水平！",          18, MinusOne, 0,
         "wysp_mc",  "levels",   0,            {},   {},                     {},      {},     {},         "wyyz_h"},
        {"yxzy_h2", Tree, "KvAdvTreeCombo3",      "第二专业",       0, {},                           0, MinusOne, 0,
         "yxzy_mc2", "majors",   0,            {},   {},                     {},      {},     "yxzy_nf2"},
        {"jsjsp_h", List, "TeDBLookupComboBox10", "计算机水平",     0, {},                           0, MinusOne, clearable,
         "jsjsp_mc", "jsjsp"},
        {"yxbj_h",  List, "TeDBLookupComboBox8",  "院校班级",       0, {},                           0, MinusOne, clearable,
         "yxbj_mc",  "classes"},
        {"mobile",  Line, "AdvEdit15",            "移动电话",      30, "请输入移动电话！",          19, AsIs,     red,
         {},         {},         0,            {},   mobileFault},
        {"email",   Line, "AdvEdit16",            "电子邮箱",      60, "请输入电子邮箱！",          20, AsIs,     red},
        {"qq",      Line, "AdvEdit17",            "QQ",            40, {},                          21, AsIs,     0,
         {},         {},         0,            {},   wholeNumber("QQ必须是数字！")},
        {"yxpy",    Memo, "Memo1",                "院校评语",     200, {},                           0, Blank},
        {"zxcdrzw", Memo, "Memo2",                "在校曾担任职务", 1000, {},                        0, Blank},
        {"jcqk",    Memo, "Memo3",                "奖惩情况",    1000, {},                           0, Blank},
        {"comm",    Memo, "Memo4",                "备注",         200, {},                           0, Blank},
    };
    // clang-format on
    // Six lines, then four memos that show what the centre entered.
    for (int field = 1; field <= 10; ++field) {
        const bool isMemo = field > 6;
        RecordField extension{concat("kzfield", field),
                              isMemo ? Memo : Line,
                              isMemo ? concat("Memo", field - 2) : concat("AdvEdit", 8 + field),
                              concat("扩展字段", field),
                              isMemo ? 200 : 100,
                              {},
                              0,
                              Blank,
                              isMemo ? readOnly : 0};
        extension.lines = isMemo ? 2 : 0;
        if (field == 10)
            extension.flags |= RecordField::Hidden;
        fields.append(extension);
    }
    fields.append({"knslb_h",
                   List,
                   "TeDBLookupComboBox5",
                   "困难生类别",
                   0,
                   {},
                   0,
                   AsIs,
                   0,
                   "knslb_mc",
                   "hardship",
                   0,
                   0});
    return fields;
}

const QList<EditorPage>& studentPages()
{
    static const QList<EditorPage> pages{
        {"必填信息",
         "TabSheet1",
         {{"AdvEdit1", "AdvEdit4"},
          {"ComboBox1", "KvAdvTreeCombo1"},
          {"TeDBLookupComboBox1", "ComboBox2"},
          {"KvAdvTreeCombo2", "TeDBLookupComboBox3"},
          {"TeDBLookupComboBox4", "ComboBox3"},
          {"TeDBLookupComboBox2", "AdvEdit5"},
          {"AdvEdit2", "AdvEdit3"},
          {"AdvEdit6", "AdvEdit7"},
          {"AdvEdit15", "AdvEdit16"},
          {"AdvEdit8", "TeDBLookupComboBox5"}}},
        {"选填信息",
         "TabSheet2",
         {{"TeDBLookupComboBox6", "TeDBLookupComboBox9"},
          {"KvAdvTreeCombo3", "TeDBLookupComboBox10"},
          {"TeDBLookupComboBox8", "AdvEdit17"},
          {"Memo1"},
          {"Memo2"},
          {"Memo3"},
          {"Memo4"}}},
        {"扩展字段",
         "TabSheet3",
         {{"AdvEdit9", "AdvEdit10"},
          {"AdvEdit11", "AdvEdit12"},
          {"AdvEdit13", "AdvEdit14"},
          {"Memo5"},
          {"Memo6"},
          {"Memo7"},
          {"Memo8"}},
         "扩展字段1～6长度不能超过50个字，扩展字段7～9长度不能超过100个字。"},
    };
    return pages;
}

std::optional<FieldFault> firstFault(const Entries& entries, int homeProvince)
{
    return kovra::firstFault(studentFields(homeProvince), entries);
}

FieldLocks locksOf(const RecordState& state)
{
    const int archive = state.isNew ? 0 : state.archiveState;
    FieldLocks locks;
    if (archive >= kReviewPassed)
        locks.fixed += {Reviewed, IdentityCard, Ticket};
    if (archive > kReviewPassed)
        locks.fixed += Sex;
    if (!state.isNew && !state.majorEditable)
        locks.fixed += Certificate;
    if (state.archiveState >= kReviewPassed)
        locks.unsent += Reviewed;
    if (state.archiveState > kReviewPassed)
        locks.unsent += {IdentityCard, Sex};
    if (!state.majorEditable)
        locks.unsent += Certificate;
    locks.focus = archive > kReviewPassed ? "mz_h" : archive == kReviewPassed ? "xb" : "xm";
    return locks;
}

RequestFields studentRequest(const Entries& entries, const RecordState& state)
{
    RequestFields fields;
    for (const auto& [name, value] : requestOf(studentFields(), entries, locksOf(state), state.year))
        fields.add(name, value.toString());
    if (!state.isNew)
        fields.add("xsda_h", state.key);
    return fields;
}

FieldValues studentRowValues(const Entries& entries, int key)
{
    return FieldValues{{"xsda_h", key}} + rowValuesOf(studentFields(), entries);
}

} // namespace kovra::students

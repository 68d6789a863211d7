/*
 * Holds the table of batch changes and turns an entered value into what the dialog needs.
 * makeKinds() builds the table once, and batchKinds(), batchKind() and batchKindOfColumn() give
 * access to it as a whole, by number or by list column. For a chosen kind, batchFault() checks the
 * entries, batchFields() gives the request fields and batchRowValues() gives what the list shows
 * afterwards; these pass the kind's fields to the general record-field functions. Kind numbers
 * double as positions in the table, so its order matters.
 */
#include "modules/modstudents/batch_rules.h"

#include "framework/core/values.h"

namespace kovra::students {
namespace {

// The length is tested first, so sfzIsValid() sees only texts of 15 or 18 characters. An empty
// result means no fault, here and in the two checks below.
QString identityFault(const Entry& entry)
{
    const QString& number = entry.text;
    return (number.size() != 15 && number.size() != 18) || !pub::tools::sfzIsValid(number)
               ? "身份证号码错误！"
               : QString();
}

// "24" fails on its length, "20a4" on its letter, and "2024" passes. An empty text has length 0
// and gets the first message.
QString yearFault(const Entry& entry)
{
    if (entry.text.size() != 4)
        return "请输全年份！";
    return isWholeNumber(entry.text) ? QString() : "入学年份必须为数字！";
}

QString cityFault(const Entry& entry)
{
    // A code whose last four digits are 0 is refused: 440000 leaves 0, while 440100 leaves 100 and
    // passes. A value of 0 is refused as well.
    return entry.value.toLongLong() % 10000 == 0 ? "生源地必须选择到市一级！" : QString();
}

// Builds the table in the order of the kind numbers. Rows are brace-initialised by position, so a
// value left out shifts the ones after it; {} holds the place of a column that a row does not use.
QList<BatchKind> makeKinds()
{
    using enum Input;
    using enum WhenEmpty;
    // Each kind has the one editor of its input.
    const QString line = "AdvEdit1";
    const QString memo = "TeMemo1";
    const QString codes = "TeDBLookupComboBox1";
    const QString choice = "TeComboBox1";
    const QString regions = "KvAdvTreeCombo1";
    constexpr int typed = RecordField::AsTyped;
    constexpr int clearable = RecordField::Clearable;
    // The limits count bytes, two for each character that the message speaks of: 200 / 2 = 100 and
    // 1000 / 2 = 500, and likewise 250 / 2 = 125 for kind 22.
    const Check hundredChars = atMostBytes(200, "内容不能超过100个字！");
    const Check fiveHundredChars = atMostBytes(1000, "内容不能超过500个字！");
    // clang-format off
    // A language comes with its level; two columns offer them.
    const RecordField level{"wysp_h", List, "TeDBLookupComboBox2", "外语水平  ", 0, "请选择外语水平！", 1, Blank, clearable,
                            "wysp_mc", "levels", 0, {}, {}, {}, {}, {}, "wyyz_h"};
    // Makes kinds 17 and 18, which edit the same language and level and differ in the list column
    // that offers them. The level has to be the second field: BatchDialog takes a second field as
    // the sign of a level and reads it with last().
    const auto language = [&](int kind, const QString& column) {
        return BatchKind{kind, column, {{"wyyz_h", List, codes, "外语语种  ", 0, {}, 0, Blank, clearable,
                                         "wyyz_mc", "wyyz"}, level}};
    };
    // Position and number must agree, as batchKind() reads entry kind - 1; a further kind
    // therefore belongs after the kzfield ones, with the next number. A kind with an empty column
    // is not found by batchKindOfColumn(), and batchRowValues() returns no values for it.
    QList<BatchKind> kinds{
    //   kind column     field      input   editor   label                bytes required                 checked when empty flags
    //                   shown       choices     lock fresh check          sent as  sent form
        {1,  {},         {{"xm",      Line,   line,    "姓名  ",            20, "姓名不能为空！",            1, AsIs,  typed}}},
        {2,  "yxzy_mc",  {{"yxzy_h1", List,   codes,   "专业  ",             0, "专业不能为空！",            1, AsIs,  clearable,
                           "yxzy_mc",  "governed", 0,   {},   {},             {},      {},                  "yxzy_nf1"}}},
        {3,  "byzk_mc",  {{"byzk_h",  List,   codes,   "毕业状况  ",         0, "毕业状况不能为空！",        1, AsIs,  clearable,
                           "byzk_mc",  "byzk"}}},
        {4,  {},         {{"sfz_h",   Line,   line,    "身份证  ",          18, "身份证不能为空！",          1, AsIs,  typed,
                           {},         {},         0,   {},   identityFault}}},
        {5,  "xb",       {{"xb",      List,   choice,  "性别  ",             0, "性别不能为空！",            1, AsIs,  0,
                           {},         "sex"}}},
        {6,  "mz_mc",    {{"mz_h",    List,   codes,   "民族  ",             0, "民族不能为空！",            1, AsIs,  clearable,
                           "mz_mc",    "mz"}}},
        {7,  "dq_mc",    {{"dq_syd",  Tree,   regions, "生源地  ",           0, "生源地不能为空！",          1, AsIs,  0,
                           "dq_mc",    "regions",  0,   {},   cityFault}}},
        {8,  "zzmm_mc",  {{"zzmm_h",  List,   codes,   "政治面貌  ",         0, "政治面貌不能为空！",        1, AsIs,  clearable,
                           "zzmm_mc",  "zzmm"}}},
        {9,  "pyfs_mc",  {{"pyfs_h",  List,   codes,   "培养方式  ",         0, "培养方式不能为空！",        1, AsIs,  clearable,
                           "pyfs_mc",  "pyfs"}}},
        {10, "rxnfmc",   {{"rxnfmc",  Line,   line,    "入学年份  ",         4, {},                          1, AsIs,  typed,
                           {},         {},         0,   {},   yearFault,      "rxsj",  "%1-09-1 00:00:00"}}},
        {11, "sfs",      {{"sfs",     List,   choice,  "是否师范毕业生  ",   0, "是否师范毕业生不能为空！",  1, AsIs,  0,
                           {},         "noyes"}}},
        {12, "yxbys",    {{"yxbys",   List,   choice,  "是否优秀毕业生  ",   0, "是否优秀毕业生不能为空！",  1, AsIs,  0,
                           {},         "noyes"}}},
        {13, "xh",       {{"xh",      Line,   line,    "学号  ",            30, {},                          0, Blank, typed}}},
        {14, {},         {{"zkz_h",   Line,   line,    "准考证号  ",        30, {},                          0, Blank, typed}}},
        {15, "yxzy_mc2", {{"yxzy_h2", List,   codes,   "第二专业  ",         0, {},                          0, Blank, clearable,
                           "yxzy_mc2", "majors",   0,   {},   {},             {},      {},                  "yxzy_nf2"}}},
        {16, "jsjsp_mc", {{"jsjsp_h", List,   codes,   "计算机水平  ",       0, {},                          0, Blank, clearable,
                           "jsjsp_mc", "jsjsp"}}},
        language(17, "wyyz_mc"),
        language(18, "wysp_mc"),
        {19, "yxpy",     {{"yxpy",    Memo,   memo,    "学校评语  ",       200, {},                          1, Blank, typed,
                           {},         {},         0,   {},   hundredChars}}},
        {20, "jcqk",     {{"jcqk",    Memo,   memo,    "奖惩情况  ",      1000, {},                          1, Blank, typed,
                           {},         {},         0,   {},   fiveHundredChars}}},
        {21, "zxcdrzw",  {{"zxcdrzw", Memo,   memo,    "在校曾担任职务  ", 1000, {},                          1, Blank, typed,
                           {},         {},         0,   {},   fiveHundredChars}}},
        {22, "comm",     {{"comm",    Memo,   memo,    "备注  ",           255, {},                          1, Blank, typed,
                           {},         {},         0,   {},   atMostBytes(250, "内容不能超过125个字！")}}},
        {23, "yxbj_mc",  {{"yxbj_h",  List,   codes,   "院校班级  ",         0, {},                          0, Blank, clearable,
                           "yxbj_mc",  "classes"}}},
        {24, {},         {{"jtlxdz",  Line,   line,    "家庭联系地址  ",   150, "家庭联系地址不能为空！",    1, AsIs,  typed}}},
        {25, {},         {{"jtyzbm",  Line,   line,    "家庭邮政编码  ",    30, "家庭邮政编码不能为空！",    1, AsIs,  typed}}},
        {26, "jtlxdh",   {{"jtlxdh",  Line,   line,    "家庭联系电话  ",   100, "家庭联系电话不能为空！",    1, AsIs,  typed}}},
    };
    // clang-format on
    // The first six are lines; the last four are memos with a limit of their own.
    for (int field = 1; field <= 10; ++field) {
        const QString name = concat("kzfield", field);
        const bool isMemo = field > 6;
        // Field 1 gives kind 27 and field 10 gives kind 36, following straight on from 26. Fields
        // 1 to 6 are lines with a limit of 100 and a default Check; fields 7 to 10 are memos with
        // a limit of 200 and the byte check on top.
        kinds.append({26 + field,
                      name,
                      {{name,
                        isMemo ? Memo : Line,
                        isMemo ? memo : line,
                        concat("扩展字段", field, "  "),
                        isMemo ? 200 : 100,
                        {},
                        1,
                        Blank,
                        typed,
                        {},
                        {},
                        0,
                        {},
                        isMemo ? hundredChars : Check()}}});
    }
    // Runs after the loop so that the kzfield kinds get the value too. Only the first field is
    // set; a language's level keeps its own.
    for (BatchKind& kind : kinds)
        kind.fields.first().lines = 5;
    return kinds;
}

} // namespace

const QList<BatchKind>& batchKinds()
{
    // Built at the first call and kept until the program ends, so the references that batchKind()
    // hands out stay valid.
    static const QList<BatchKind> kinds = makeKinds();
    return kinds;
}

const BatchKind& batchKind(int kind)
{
    // Kind 1 is at position 0 and kind 36 at position 35; a number outside 1 to 36 has no entry,
    // and the caller must not pass one.
    return batchKinds().at(kind - 1);
}

std::optional<int> batchKindOfColumn(const QString& field)
{
    const auto found = std::ranges::find(batchKinds(), field, &BatchKind::column);
    // Several kinds have an empty column, so an empty name would match kind 1; the test on `field`
    // turns that into nothing. The other columns occur once each, so the first match is the only
    // one.
    return found == batchKinds().end() || field.isEmpty() ? std::nullopt : std::optional(found->kind);
}

std::optional<QString> batchFault(const BatchKind& kind, const Entries& value)
{
    // Only the message is passed on, not which field failed: the dialog puts the focus on the
    // first input in either case.
    const std::optional<FieldFault> fault = firstFault(kind.fields, value);
    return fault ? std::optional(fault->message) : std::nullopt;
}

pub::RequestFields batchFields(const BatchKind& kind, const Entries& value, int year)
{
    // Holds nothing that depends on the student, so the dialog builds it once and adds it to each
    // request after xsda_h.
    pub::RequestFields fields;
    for (const auto& [name, text] : requestOf(kind.fields, value, {}, year))
        fields.add(name, text.toString());
    return fields;
}

FieldValues batchRowValues(const BatchKind& kind, const Entries& value)
{
    // Without a column the list has nothing to rewrite, though the request for such a kind is sent
    // all the same.
    return kind.column.isEmpty() ? FieldValues() : rowValuesOf(kind.fields, value);
}

} // namespace kovra::students

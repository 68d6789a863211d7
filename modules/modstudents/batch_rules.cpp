#include "modules/modstudents/batch_rules.h"

#include "framework/core/values.h"
#include "platform/data/gbk.h"

namespace kovra::students {
namespace {

using Input = BatchInput;

QList<BatchKind> makeKinds()
{
    QList<BatchKind> kinds{
        {1, "姓名  ", {}, Input::Line, 20, "xm", {}, {}, "姓名不能为空！"},
        {2,
         "专业  ",
         "yxzy_mc",
         Input::Codes,
         0,
         "yxzy_h1",
         "yxzy_nf1",
         "governed",
         "专业不能为空！",
         0,
         {},
         "yxzy_mc",
         "yxzy_h1"},
        {3,
         "毕业状况  ",
         "byzk_mc",
         Input::Codes,
         0,
         "byzk_h",
         {},
         "byzk",
         "毕业状况不能为空！",
         0,
         {},
         "byzk_mc",
         "byzk_h"},
        {4, "身份证  ", {}, Input::Line, 18, "sfz_h", {}, {}, "身份证不能为空！"},
        {5, "性别  ", "xb", Input::Choice, 0, "xb", {}, "sex", "性别不能为空！", 0, {}, {}, "xb"},
        {6, "民族  ", "mz_mc", Input::Codes, 0, "mz_h", {}, "mz", "民族不能为空！", 0, {}, "mz_mc", "mz_h"},
        {7,
         "生源地  ",
         "dq_mc",
         Input::Regions,
         0,
         "dq_syd",
         {},
         "dq",
         "生源地不能为空！",
         0,
         {},
         "dq_mc",
         "dq_syd"},
        {8,
         "政治面貌  ",
         "zzmm_mc",
         Input::Codes,
         0,
         "zzmm_h",
         {},
         "zzmm",
         "政治面貌不能为空！",
         0,
         {},
         "zzmm_mc",
         "zzmm_h"},
        {9,
         "培养方式  ",
         "pyfs_mc",
         Input::Codes,
         0,
         "pyfs_h",
         {},
         "pyfs",
         "培养方式不能为空！",
         0,
         {},
         "pyfs_mc",
         "pyfs_h"},
        {10, "入学年份  ", "rxnfmc", Input::Line, 4, "rxsj", {}, {}, {}, 0, {}, "rxnfmc"},
        {11,
         "是否师范毕业生  ",
         "sfs",
         Input::Choice,
         0,
         "sfs",
         {},
         "noyes",
         "是否师范毕业生不能为空！",
         0,
         {},
         {},
         "sfs"},
        {12,
         "是否优秀毕业生  ",
         "yxbys",
         Input::Choice,
         0,
         "yxbys",
         {},
         "noyes",
         "是否优秀毕业生不能为空！",
         0,
         {},
         {},
         "yxbys"},
        {13, "学号  ", "xh", Input::Line, 30, "xh", {}, {}, {}, 0, {}, "xh"},
        {14, "准考证号  ", {}, Input::Line, 30, "zkz_h"},
        {15,
         "第二专业  ",
         "yxzy_mc2",
         Input::Codes,
         0,
         "yxzy_h2",
         "yxzy_nf2",
         "majors",
         {},
         0,
         {},
         "yxzy_mc2",
         "yxzy_h2"},
        {16,
         "计算机水平  ",
         "jsjsp_mc",
         Input::Codes,
         0,
         "jsjsp_h",
         {},
         "jsjsp",
         {},
         0,
         {},
         "jsjsp_mc",
         "jsjsp_h"},
        {17,
         "外语语种  ",
         "wyyz_mc",
         Input::Languages,
         0,
         "wyyz_h",
         {},
         "wyyz",
         {},
         0,
         {},
         "wyyz_mc",
         "wyyz_h"},
        {18,
         "外语语种  ",
         "wysp_mc",
         Input::Languages,
         0,
         "wyyz_h",
         {},
         "wyyz",
         {},
         0,
         {},
         "wyyz_mc",
         "wyyz_h"},
        {19,
         "学校评语  ",
         "yxpy",
         Input::Memo,
         200,
         "yxpy",
         {},
         {},
         {},
         200,
         "内容不能超过100个字！",
         "yxpy"},
        {20,
         "奖惩情况  ",
         "jcqk",
         Input::Memo,
         1000,
         "jcqk",
         {},
         {},
         {},
         1000,
         "内容不能超过500个字！",
         "jcqk"},
        {21,
         "在校曾担任职务  ",
         "zxcdrzw",
         Input::Memo,
         1000,
         "zxcdrzw",
         {},
         {},
         {},
         1000,
         "内容不能超过500个字！",
         "zxcdrzw"},
        {22, "备注  ", "comm", Input::Memo, 255, "comm", {}, {}, {}, 250, "内容不能超过125个字！", "comm"},
        {23,
         "院校班级  ",
         "yxbj_mc",
         Input::Codes,
         0,
         "yxbj_h",
         {},
         "classes",
         {},
         0,
         {},
         "yxbj_mc",
         "yxbj_h"},
        {24, "家庭联系地址  ", {}, Input::Line, 150, "jtlxdz", {}, {}, "家庭联系地址不能为空！"},
        {25, "家庭邮政编码  ", {}, Input::Line, 30, "jtyzbm", {}, {}, "家庭邮政编码不能为空！"},
        {26,
         "家庭联系电话  ",
         "jtlxdh",
         Input::Line,
         100,
         "jtlxdh",
         {},
         {},
         "家庭联系电话不能为空！",
         0,
         {},
         "jtlxdh"},
    };
    for (int field = 1; field <= 10; ++field) {
        // The first six are lines; the last four are memos with a limit of their own.
        const QString name = concat("kzfield", field);
        const bool isMemo = field > 6;
        QString limitMessage;
        if (isMemo)
            limitMessage = "内容不能超过100个字！";
        kinds.append({26 + field,
                      concat("扩展字段", field, "  "),
                      name,
                      isMemo ? Input::Memo : Input::Line,
                      isMemo ? 200 : 100,
                      name,
                      {},
                      {},
                      {},
                      isMemo ? 200 : 0,
                      limitMessage,
                      name});
    }
    return kinds;
}

/// Kinds that send the text as typed, and a blank for an empty one.
bool blankForEmpty(const BatchKind& kind)
{
    return kind.kind >= 13 && kind.required.isEmpty() && kind.input != Input::Codes
           && kind.input != Input::Languages;
}

} // namespace

const QList<BatchKind>& batchKinds()
{
    static const QList<BatchKind> kinds = makeKinds();
    return kinds;
}

const BatchKind& batchKind(int kind)
{
    return batchKinds().at(kind - 1);
}

std::optional<int> batchKindOfColumn(const QString& field)
{
    const auto found = std::ranges::find(batchKinds(), field, &BatchKind::column);
    return found == batchKinds().end() || field.isEmpty() ? std::nullopt : std::optional(found->kind);
}

std::optional<QString> batchFault(const BatchKind& kind, const BatchValue& value)
{
    switch (kind.input) {
    case Input::Line:
        if (kind.kind == 10) {
            if (value.text.size() != 4)
                return "请输全年份！";
            if (!toInteger(value.text))
                return "入学年份必须为数字！";
            return std::nullopt;
        }
        if (!kind.required.isEmpty() && isBlank(value.text))
            return kind.required;
        if (kind.kind == 4
            && ((value.text.size() != 15 && value.text.size() != 18) || !pub::tools::sfzIsValid(value.text)))
            return "身份证号码错误！";
        return std::nullopt;
    case Input::Memo:
        if (gbk::length(value.text) > kind.longest)
            return kind.tooLong;
        return std::nullopt;
    case Input::Regions:
        if (isBlank(value.text) || value.key.isEmpty())
            return kind.required;
        if (value.key.toLongLong() % 10000 == 0)
            return "生源地必须选择到市一级！";
        return std::nullopt;
    case Input::Codes:
    case Input::Choice:
        if (!kind.required.isEmpty() && value.text.isEmpty())
            return kind.required;
        return std::nullopt;
    case Input::Languages:
        if (!value.text.isEmpty() && value.levelText.isEmpty())
            return "请选择外语水平！";
        return std::nullopt;
    }
    return std::nullopt;
}

pub::RequestFields batchFields(const BatchKind& kind, const BatchValue& value, int year)
{
    pub::RequestFields fields;
    const bool none = value.text.isEmpty();
    switch (kind.input) {
    case Input::Line:
    case Input::Memo:
        if (kind.kind == 10)
            return fields.add(kind.request, value.text + "-09-1 00:00:00");
        return fields.add(kind.request, blankForEmpty(kind) && isBlank(value.text) ? " " : value.text);
    case Input::Codes:
        fields.add(kind.request, none ? " " : value.key);
        if (!kind.requestYear.isEmpty())
            fields.add(kind.requestYear, none ? QString(" ") : QString::number(year));
        return fields;
    case Input::Languages:
        return fields.add("wyyz_h", none ? " " : value.key).add("wysp_h", none ? " " : value.levelKey);
    case Input::Regions:
    case Input::Choice:
        break;
    }
    return fields.add(kind.request, value.key);
}

BatchResult batchResult(const BatchKind& kind, const BatchValue& value)
{
    const auto number = [](const QString& key) { return key.isEmpty() ? -1 : key.toInt(); };
    switch (kind.input) {
    case Input::Line:
    case Input::Memo:
        return {.newText = value.text};
    case Input::Languages:
        if (value.text.isEmpty())
            return {};
        return {value.text, number(value.key), value.levelText, number(value.levelKey)};
    case Input::Choice:
        return {.newValue = number(value.key)};
    case Input::Codes:
    case Input::Regions:
        break;
    }
    if (value.text.isEmpty())
        return {};
    return {.newText = value.text, .newValue = number(value.key)};
}

FieldValues batchRowValues(const BatchKind& kind, const BatchResult& result)
{
    const auto valueOrNull = [](int value) { return value < 0 ? QVariant() : QVariant(value); };
    FieldValues values;
    if (!kind.textField.isEmpty())
        values.append({kind.textField, result.newText.isEmpty() ? QVariant() : QVariant(result.newText)});
    if (kind.valueField == "xb" || kind.valueField == "sfs" || kind.valueField == "yxbys") {
        values.append({kind.valueField, result.newValue});
    } else if (!kind.valueField.isEmpty()) {
        values.append({kind.valueField, valueOrNull(result.newValue)});
    }
    if (kind.input == Input::Languages)
        values += FieldValues{
            {"wysp_mc", result.newLevelText.isEmpty() ? QVariant() : QVariant(result.newLevelText)},
            {"wysp_h", valueOrNull(result.newLevelValue)}};
    return values;
}

} // namespace kovra::students

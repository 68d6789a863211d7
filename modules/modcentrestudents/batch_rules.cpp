#include "modules/modcentrestudents/batch_rules.h"

#include "platform/data/gbk.h"
#include "platform/data/text.h"

namespace kovra::centre {
namespace {

QList<BatchColumn> makeColumns()
{
    using enum BatchInput;
    QList<BatchColumn> columns{
        {"byzk_mc", "毕业状况", Codes, "byzk_h", "请选择毕业状况！", 0, "c_byzk", "byzk_h"},
        {"xb", "性别", Choice, "xb", "请选择性别！", 0, {}, "xb", {"男", "女"}},
        {"mz_mc", "民族", Codes, "mz_h", "请选择民族！", 0, "c_mz", "mz_h"},
        {"dq_mc", "生源地", Region, "dq_syd", "请选择生源地！", 0, "c_dq", "dq_syd"},
        {"zzmm_mc", "政治面貌", Codes, "zzmm_h", "请选择政治面貌！", 0, "c_zzmm", "zzmm_h"},
        {"rxnf", "入学年份", Year, "rxsj", "请输全年份！"},
        {"pyfs_mc", "培养方式", Codes, "pyfs_h", "请选择培养方式！", 0, "c_pyfs", "pyfs_h"},
        {"sfs", "师范生", Choice, "sfs", "请选择是否师范毕业生！", 0, {}, "sfs", {"否", "是"}},
        {"yxbys", "优秀毕业生", Choice, "yxbys", "请选择是否优秀毕业生！", 0, {}, "yxbys", {"否", "是"}},
        {"jsjsp_mc", "计算机水平", Codes, "jsjsp_h", "请选择计算机水平！", 0, "c_jsjsp", "jsjsp_h"},
        {"wyyz_mc", "外语语种", Language, "wyyz_h", "请选择外语语种和外语水平！", 0, "c_wyyz", "wyyz_h"},
        {"wysp_mc", "外语语种", Language, "wyyz_h", "请选择外语语种和外语水平！", 0, "c_wyyz", "wyyz_h"},
        {"yxpy", "院校评语", Memo, "yxpy", "内容不能超过100个字！", 200},
        {"jcqk", "奖惩情况", Memo, "jcqk", "内容不能超过500个字！", 1000},
        {"zxcdrzw", "在校曾担任职务", Memo, "zxcdrzw", "内容不能超过500个字！", 1000},
        {"comm", "备注", Memo, "comm", "内容不能超过125个字！", 250},
        {"jtyzbm", "邮政编码", Postcode, "jtyzbm", "家庭邮政编码不能为空！", 30},
    };
    for (int field = 1; field <= 10; ++field) {
        const QString name = concat("kzfield", field);
        const QString label = concat("扩展字段", field);
        columns.append(field <= 6 ? BatchColumn{name, label, Line, name, {}, 100}
                                  : BatchColumn{name, label, Memo, name, "内容不能超过100个字！", 200});
    }
    return columns;
}

} // namespace

std::optional<BatchColumn> batchColumn(const QString& field)
{
    static const QList<BatchColumn> columns = makeColumns();
    const auto found = std::ranges::find(columns, field, &BatchColumn::field);
    return found == columns.end() ? std::nullopt : std::optional(*found);
}

std::variant<QString, BatchValue> batchValueOf(const BatchColumn& column, const BatchEntry& entry,
                                               int homeRegion)
{
    BatchValue value;
    switch (column.input) {
    case BatchInput::Codes:
        if (entry.text.isEmpty() || !entry.key.isValid())
            return column.refusal;
        value.lines.add(column.sent, entry.key.toString());
        value.row = {{column.field, entry.text}, {column.code, entry.key}};
        break;
    case BatchInput::Language:
        if (entry.text.isEmpty() || !entry.key.isValid() || entry.levelText.isEmpty()
            || !entry.level.isValid())
            return column.refusal;
        value.lines.add("wyyz_h", entry.key.toString()).add("wysp_h", entry.level.toString());
        value.row = {{"wyyz_mc", entry.text},
                     {"wyyz_h", entry.key},
                     {"wysp_mc", entry.levelText},
                     {"wysp_h", entry.level}};
        break;
    case BatchInput::Region: {
        const qint64 key = entry.key.isValid() ? entry.key.toLongLong() : -1;
        if (trim(entry.text).isEmpty() || key < 0)
            return column.refusal;
        if (key / 10000 == homeRegion / 10000 && key % 10000 == 0)
            return QString("本省生源地必须选择到市一级！");
        value.lines.add(column.sent, key);
        value.row = {{column.field, entry.text}, {column.code, key}};
        break;
    }
    case BatchInput::Choice: {
        if (entry.position < 0)
            return column.refusal;
        const int code = column.field == "xb" ? entry.position + 1 : entry.position;
        value.lines.add(column.sent, code);
        value.row = {{column.field, code}};
        break;
    }
    case BatchInput::Year:
        if (entry.text.size() != 4)
            return column.refusal;
        if (!toInteger(entry.text))
            return QString("入学年份必须为数字！");
        value.lines.add(column.sent, entry.text + "-09-1 00:00:00");
        value.row = {{column.field, entry.text}};
        break;
    case BatchInput::Memo:
    case BatchInput::Line:
        if (column.input == BatchInput::Memo && gbk::length(entry.text) > column.bytes)
            return column.refusal;
        value.lines.add(column.sent, trim(entry.text).isEmpty() ? QString(" ") : entry.text);
        value.row = {{column.field, entry.text}};
        break;
    case BatchInput::Postcode:
        if (trim(entry.text).isEmpty())
            return column.refusal;
        value.lines.add(column.sent, entry.text);
        value.row = {{column.field, entry.text}};
        break;
    }
    return value;
}

pub::RequestFields batchRequest(const QString& key, const BatchValue& value)
{
    pub::RequestFields request{{"xsda_h", key}};
    request.add(value.lines);
    request.add("sfsctg", value.review ? 1 : 0);
    request.add("sfscbdz", value.certificate ? 1 : 0);
    request.add("initpq", value.plan ? 1 : 0);
    return request;
}

QStringList batchReport(const QString& name, const BatchValue& value, int code, const QString& certificate,
                        int plan, const std::function<QString(int)>& codeText)
{
    if (code < 0)
        return {name + "：修改失败！", "失败原因：" + codeText(code)};
    QStringList lines{name + "：修改信息成功！"};
    QString notes;
    if (value.review)
        notes += "资格审查成功！";
    if (value.certificate)
        notes += certificate.isEmpty() ? "生成报到证失败！" : "生成报到证成功！";
    if (value.plan) {
        notes += plan == 300 ? QString("重新生成初始派遣计划失败，此学生的状态不能执行此操作！")
                 : plan == 0 ? QString("重新生成初始派遣计划成功！")
                             : "重新生成初始派遣计划失败，" + codeText(plan);
    }
    if (!notes.isEmpty())
        lines.append("信息：" + notes);
    return lines;
}

} // namespace kovra::centre

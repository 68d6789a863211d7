#include "modules/modrefdata/major_rules.h"

#include <cmath>

namespace kovra::refdata {

Band bandOf(qint64 level)
{
    return level < 1125 ? Postgraduate : level < 1140 ? Undergraduate : College;
}

bool isClassKey(qint64 key)
{
    return key > 0 && key % 10000 == 0;
}

bool isDecimalNumber(const QString& text)
{
    bool ok = false;
    return std::isfinite(text.toDouble(&ok)) && ok;
}

QString standardCode(qint64 key)
{
    return QString::number(key).rightJustified(8, '0');
}

std::optional<Row> proposedCode(const RowSet& codes, const QString& keyField, const QString& nameField,
                                const QString& majorName)
{
    const QString name = trim(majorName.section('(', 0, 0).section("（", 0, 0));
    RowSet matches = codes.where(nameField, name);
    if (matches.isEmpty())
        matches = codes.where([&](const Row& row) { return row.text(nameField).startsWith(name); });
    if (matches.isEmpty())
        return std::nullopt;
    return matches[matches.size() > 1 && isClassKey(matches[0].largeInteger(keyField)) ? 1 : 0];
}

std::optional<MajorFault> firstFault(const Major& major)
{
    using enum MajorFault::Box;
    const bool needsName = major.level && bandOf(*major.level) != Postgraduate;
    const std::pair<bool, MajorFault> checks[]{
        {!major.level, {"请选择学历！", Level}},
        {needsName && isBlank(major.name), {"请输入专业名称！", Name}},
        {needsName && major.name.contains('<'), {"专业名称不能不能包含<号！", Name}},
        {isBlank(major.length), {"请输入学制！", Length}},
        {!isDecimalNumber(major.length), {"学制必须为整数！", Length}},
        {isBlank(major.category.text), {"请选择专业类别！", Category}},
        {isClassKey(major.category.key), {"专业类别不能选择大类！", Category}},
        {isBlank(major.standard.text), {"请选择对应国标专业！", Standard}},
        {isClassKey(major.standard.key), {"对应国标专业不能选择大类！", Standard}},
    };
    for (const auto& [fails, fault] : checks) {
        if (fails)
            return fault;
    }
    return std::nullopt;
}

RequestFields unlessEmpty(const RequestFields& fields)
{
    RequestFields given;
    for (const auto& [name, value] : fields) {
        if (!value.toString().isEmpty())
            given.add(name, value);
    }
    return given;
}

RequestFields majorRequest(const Major& major, int year)
{
    return RequestFields{
        {"yxzy_nf", year},
        {"yxzy_mc", major.name},
        {"xz", major.length},
        {"bxcc_h", major.level.value()},
        {"zylb_h", major.category.key},
        {"zygbm", standardCode(major.standard.key)},
        {"nf", year},
    }
        .add(unlessEmpty(
            {{"xq_x", trim(major.campus)}, {"x", trim(major.department)}, {"zyjj", trim(major.profile)}}));
}

RequestFields copyRequest(const Row& major, int year)
{
    const auto stored = [&](const char* field) { return RequestFields::Entry{field, major.text(field)}; };
    RequestFields fields{stored("yxzy_h"), {"yxzy_nf", year}, stored("zylb_h"),  stored("bxcc_h"),
                         stored("zygbm"),  {"nf", year},      stored("yxzy_mc"), stored("xz")};
    return fields.add(unlessEmpty({stored("zyjj"), stored("xq_x"), stored("x")}));
}

} // namespace kovra::refdata

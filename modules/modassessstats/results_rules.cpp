#include "modules/modassessstats/results_rules.h"

#include "platform/data/counts.h"

namespace kovra::assessstats {

ResultConditions resultConditions(const ResultFilter& filter)
{
    Sql sql;
    if (!filter.name.trimmed().isEmpty())
        sql += Sql(" and h.xm=?", {filter.name});
    if (!filter.idCard.trimmed().isEmpty())
        sql += Sql(" and h.sfz_h=?", {filter.idCard});
    if (filter.sex == 1 || filter.sex == 2)
        sql += Sql(" and h.xb=?", {filter.sex});
    if (!filter.categoryText.isEmpty() && filter.category > 0)
        sql += Sql(" and h.zylb_h=?", {filter.category});
    if (filter.level > 0)
        sql += Sql(" and h.bxcc_h=?", {filter.level});
    if (!filter.year.trimmed().isEmpty()) {
        bool isNumber = false;
        const int year = filter.year.trimmed().toInt(&isNumber);
        if (!isNumber)
            return {{}, "入学年份必须为数字！"};
        sql += Sql(" and h.rxnf=?", {year});
    }
    if (filter.project > 0)
        sql += Sql(" and x.m_h in (select m_h from cp_yxgmmod where p_h in"
                   " (select p_h from cp_itemmod where item_h=?))",
                   {filter.project});
    if (filter.module > 0)
        sql += Sql(" and x.m_h=?", {filter.module});
    if (filter.state == 1)
        sql += " and x.act_zt=10";
    else if (filter.state == 2)
        sql += " and x.act_zt=20";
    return {sql, std::nullopt};
}

RowSet mergedUsage(const RowSet& counts)
{
    const Fields fields{{"title", FieldType::String, 100}, {"m_h", FieldType::Integer},
                        {"total", FieldType::Integer},     {"num1", FieldType::Integer},
                        {"num2", FieldType::Integer},      {"cnt", FieldType::Integer},
                        {"usecnt", FieldType::Integer},    {"cycs", FieldType::Integer}};
    RowSet merged(fields);
    QList<QString> seen;
    for (const Row& first : counts) {
        const QString module = first.text("m_h");
        if (seen.contains(module))
            continue;
        seen.append(module);
        Row row(fields, {{"title", first.value("title")},
                         {"m_h", first.value("m_h")},
                         {"cnt", first.value("cnt")},
                         {"usecnt", first.value("usecnt")},
                         {"cycs", first.value("cycs")}});
        qint64 total = 0;
        for (const Row& count : counts.where("m_h", first.value("m_h"))) {
            total = sumPlus(total, count.largeInteger("num"));
            row.set(count.integer("act_zt") == 10 ? "num2" : "num1", count.value("num"));
        }
        row.set("total", total);
        merged.append(row);
    }
    return merged;
}

} // namespace kovra::assessstats

/*
 * Holds the form's rules that need neither widgets nor server: whether the statistics may run, how
 * the report's factors are extended, and how numbers are shown. The functions keep no state and
 * return new values, leaving the row sets given to them as they were.
 */
#include "modules/modpsytest/psytest_rules.h"

namespace kovra::psytest {

// The first failing check gives the message, so the order is what the user sees. Equal dates are
// refused too, and a category is demanded only when not all are asked for.
std::optional<QString> statisticsRefusal(bool kindChosen, const QDate& from, const QDate& to,
                                         bool allCategories, bool categoryChosen)
{
    if (!kindChosen)
        return "至少要选择一种统计类别";
    if (from >= to)
        return "时间段设置不正确";
    if (!allCategories && !categoryChosen)
        return "请选择专业！";
    return std::nullopt;
}

namespace {

// A row's fields are fixed when it is made, so each row is copied into one with the wider field
// list. Numbers start at 1, and `values` must return its entries in the order of `added`.
RowSet withNumbers(const RowSet& rows, const QList<Field>& added,
                   const std::function<QVariantList(int, const Row&)>& values)
{
    QList<Field> all(rows.fields().begin(), rows.fields().end());
    all += added;
    const Fields fields(all);
    RowSet result(fields);
    int number = 0;
    for (const Row& row : rows) {
        Row extended(fields);
        for (const Field& field : rows.fields())
            extended.set(field.name, row.value(field.name));
        const QVariantList more = values(++number, row);
        for (int i = 0; i < added.size(); ++i)
            extended.set(added[i].name, more.value(i));
        result.append(extended);
    }
    return result;
}

} // namespace

RowSet reportFactors(const RowSet& factors, const RowSet& comments)
{
    return withNumbers(factors,
                       {{"num", FieldType::Integer},
                        {"s1", FieldType::Float},
                        {"s2", FieldType::Float},
                        {"s3", FieldType::Float}},
                       [&](int number, const Row& factor) {
                           // Index 0 is the row number, so the factor's number is also the index
                           // of its s column. Factor 2 with grades 10, 5 and 0 gets 1 + 0.5 + 0 =
                           // 1.5 in s2. A factor outside 1 to 3 keeps zeros, which also keeps the
                           // index within the list.
                           QVariantList values{number, 0.0, 0.0, 0.0};
                           const int key = factor.integer("fct_h");
                           if (key < 1 || key > 3)
                               return values;
                           double share = 0;
                           for (const Row& comment : comments.where("fct_h", factor.value("fct_h")))
                               share += comment.number("score") / 10;
                           values[key] = share;
                           return values;
                       });
}

QString numberShown(const QString& stored)
{
    // Twelve significant digits are few enough to round the noise away. Text that is not a number
    // comes back unchanged.
    bool isNumber = false;
    const double value = stored.toDouble(&isNumber);
    return isNumber ? QString::number(value, 'g', 12) : stored;
}

QString averageShown(const QString& stored)
{
    // A stored 233 is shown as "2.33". Empty or non-numeric text comes back unchanged, so a
    // missing average does not turn into 0.00.
    bool isNumber = false;
    const double value = stored.toDouble(&isNumber);
    return stored.trimmed().isEmpty() || !isNumber ? stored : QString::number(value * 0.01, 'f', 2);
}

} // namespace kovra::psytest

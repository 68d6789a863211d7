/*
 * Describes a searchable field and renders one condition on it in two syntaxes. A caller takes an
 * operator from offeredOperators(), passes the entered text through valueOf() where the lists
 * apply, and hands both to searchCondition() for a query with a bound parameter, or to
 * filterCondition() for a table filter with the value written in.
 */
#include "framework/forms/search_item.h"

#include "platform/data/filter.h"

namespace kovra::pub {
namespace {

// Both "=" entries read alike in a list; isQuoted decides how filterCondition() writes the value.
constexpr SearchOperator kOperators[]{
    {opEqual, "=", false},           {opTextEqual, "=", true},     {opGreater, ">", false},
    {opGreaterOrEqual, ">=", false}, {opLess, "<", false},         {opLessOrEqual, "<=", false},
    {opNotEqual, "<>", false},       {opTextNotEqual, "<>", true}, {opLike, "like", true},
};
constexpr int kRangeOperators = opGreater | opGreaterOrEqual | opLess | opLessOrEqual;

} // namespace

void TSearchItem::AssignValues(const RowSet& rows, const QString& displayField, const QString& codeField)
{
    if (rows.isEmpty() || displayField.isEmpty())
        return;
    displayValues = rows.texts(displayField);
    if (!codeField.isEmpty() && codeField != displayField)
        codeValues = rows.texts(codeField);
}

TSearchItem TSearchItem::filteredOn(const QString& field) const
{
    TSearchItem item = *this;
    item.filterField = field;
    return item;
}

QList<SearchOperator> TSearchItem::offeredOperators() const
{
    QList<SearchOperator> offered;
    std::ranges::copy_if(kOperators, std::back_inserter(offered),
                         [this](auto op) { return operators & op.bit; });
    return offered;
}

std::optional<QString> TSearchItem::valueOf(const QString& text) const
{
    if (displayValues.isEmpty())
        return text;
    const QStringList& values = codeValues.isEmpty() ? displayValues : codeValues;
    // A display text wins over a code. For TXbItem, "女" is found at index 1 and gives "2"; "2 " is
    // no display text, so it is trimmed, matches the second code and gives "2" as well; "3" gives
    // nothing.
    const qsizetype index =
        displayValues.contains(text) ? displayValues.indexOf(text) : values.indexOf(trim(text));
    return index >= 0 && index < values.size() ? std::optional(values[index]) : std::nullopt;
}

Sql TSearchItem::searchCondition(const SearchOperator& op, const QString& value) const
{
    // The field "s.xm" with like and the value "a" gives "s.xm like ? " and the parameter "%a%".
    return {concat(fieldName, " ", op.text, " ? "), {op.bit == opLike ? '%' + value + '%' : value}};
}

QString TSearchItem::filterCondition(const SearchOperator& op, const QString& value) const
{
    // Cuts through the first dot, "s.xm" to "xm". Without a dot indexOf() is -1, and the whole
    // name stays.
    const QString field = filterField.isEmpty() ? fieldName.mid(fieldName.indexOf('.') + 1) : filterField;
    if (op.bit == opLike)
        return concat(field, "=", filterPrefix(trim(value)), " ");
    const bool asText = op.isQuoted || (fieldName.endsWith(' ') && (op.bit & kRangeOperators));
    return concat(field, op.text, asText ? filterText(value) : filterValue(value), " ");
}

TSearchItem textItem(const QString& caption, const QString& fieldName)
{
    return {caption, fieldName, opTextEqual | opLike};
}

TSearchItem codeItem(const QString& caption, const QString& fieldName, const Choices& choices)
{
    TSearchItem item{caption, fieldName, opEqual};
    for (const auto& [key, text] : choices) {
        // Both lists must grow together, as valueOf() carries an index from one to the other.
        item.displayValues.append(text);
        item.codeValues.append(key.toString());
    }
    return item;
}

TXbItem::TXbItem()
    : TSearchItem(codeItem("性别", "xb", {{1, "男"}, {2, "女"}}))
{}

} // namespace kovra::pub

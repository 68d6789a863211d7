/*
 * Keeps the mapping between source columns and fields in a memory table with one row per field, in
 * field order. reset() fills it for a source table, the grid then edits it through choicesFor()
 * and choose(), and the remaining methods read the result. An empty COLUMN_NAME means that the
 * field is not imported.
 */
#include "framework/exchange/import_mapping.h"

#include "framework/exchange/field_types.h"
#include "platform/data/text.h"

namespace kovra::pub {
namespace {

// reset() fills its rows by position, so both must keep the same order.
const Fields kMappingFields{
    {"item", FieldType::String, 100}, {"item_mc", FieldType::String, 100},
    {"type", FieldType::Integer},     {"type_mc", FieldType::String, 50},
    {"size", FieldType::Integer},     {"COLUMN_NAME", FieldType::String, 200},
};

QString columnOf(const Row& item)
{
    return item.text("COLUMN_NAME");
}

} // namespace

ImportMapping::ImportMapping(Fields fields, QStringList captions)
    : fields_(std::move(fields))
    , captions_(std::move(captions))
{}

void ImportMapping::reset(sources::SourceColumns columns,
                          const std::function<QString(const QString&)>& remembered)
{
    columns_ = std::move(columns);
    QList<QVariantList> items;
    for (const auto& [name, type, size] : fields_) {
        // A remembered column is taken up only if the source still has it and its type fits the
        // field; otherwise the field starts unmapped.
        const auto column = std::ranges::find(columns_, remembered(name), &sources::SourceColumn::name);
        const bool fits = column != columns_.end() && fieldtype::accepts(int(type), column->type);
        // items.size() is still the index of the current field here, because the row is not yet
        // appended. A field without a caption shows its name.
        items.append({name, captions_.value(items.size(), name), int(type), fieldtype::name(int(type)), size,
                      fits ? column->name : QString()});
    }
    table_.load(RowSet(kMappingFields, items));
}

QStringList ImportMapping::choicesFor(int item, LongTexts longTexts) const
{
    // Items count from 1, so item 1 is fields_[0].
    const Field& field = fields_[item - 1];
    const bool isLimited = longTexts == LongTexts::Keep && fieldtype::isString(int(field.type));
    QStringList taken = table_.rows().texts("COLUMN_NAME");
    // The item's own column must stay on offer; those of other items are left out.
    taken.removeAll(columnOf(table_.record(item)));

    // The empty first choice lets the user undo a mapping.
    QStringList choices{QString()};
    for (const auto& [name, type, length] : columns_) {
        // For a text field of size 50, a column of length 80 is left out under Keep but offered
        // under Cut.
        if (fieldtype::accepts(int(field.type), type) && !taken.contains(name)
            && !(isLimited && length > field.size))
            choices.append(name);
    }
    return choices;
}

void ImportMapping::choose(int item, const QString& column)
{
    table_.updateRange(item, item, [&](Row& row) { row.set("COLUMN_NAME", column); });
}

QList<ColumnMapping> ImportMapping::chosen() const
{
    QList<ColumnMapping> mappings;
    for (const Row& item : mappedRows())
        mappings.append({item.text("item"), columnOf(item)});
    return mappings;
}

int ImportMapping::missingRequired() const
{
    // The marker is looked for in the caption, so a field without a caption is required only if
    // its name holds it.
    return int(std::ranges::count_if(table_.rows(), [](const Row& item) {
        return item.text("item_mc").contains("(必导)") && columnOf(item).isEmpty();
    }));
}

QStringList ImportMapping::describe() const
{
    QStringList lines;
    for (const Row& item : mappedRows())
        lines.append(concat("\t", columnOf(item), "\t-->\t", item.text("item_mc"), "\t", item.text("item")));
    return lines;
}

RowSet ImportMapping::mappedRows() const
{
    return table_.rows().where([](const Row& item) { return !columnOf(item).isEmpty(); });
}

QString ImportMapping::captionOf(int index) const
{
    // The index counts from 0 here, unlike the item numbers above. The copy is needed because
    // remove() changes the string in place.
    return QString(captions_.value(index, fields_[index].name)).remove("(必导)");
}

} // namespace kovra::pub

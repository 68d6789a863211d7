/*
 * Combines the table of unit natures with a textual code list into rows a grid can show with
 * ticks.
 */
#include "modules/modrateformula/formula_rules.h"

#include <QRegularExpression>

namespace kovra::rateformula {

RowSet tickedNatures(const RowSet& natures, const QString& list)
{
    static const QRegularExpression separators("[,\\s]+");
    // Codes are compared whole: "10, 21" ticks 10 and 21 but not 1. Skipping empty parts keeps
    // stray separators from yielding codes.
    const QStringList codes = list.split(separators, Qt::SkipEmptyParts);
    const Fields fields{
        {"xz", FieldType::Integer}, {"dwxz_h", FieldType::Integer}, {"dwxz_mc", FieldType::String, 100}};
    RowSet rows(fields);
    for (const Row& nature : natures)
        rows.append(Row(fields, {{"xz", codes.contains(nature.text("dwxz_h")) ? 1 : 0},
                                 {"dwxz_h", nature.value("dwxz_h")},
                                 {"dwxz_mc", nature.value("dwxz_mc")}}));
    return rows;
}

} // namespace kovra::rateformula

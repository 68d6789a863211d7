#include "modules/modstudents/list_rules.h"

#include "modules/modstudents/batch_rules.h"

#include <QStringList>

namespace kovra::students {

int roleMode(const QString& roles)
{
    const QString text = roles + ',';
    const bool records = text.contains("yxxsgly,");
    const bool binding = text.contains("yxxsgly4,");
    return records && !binding ? 1 : binding && !records ? 2 : 0;
}

QSet<QString> withheldEntries(const ListState& state)
{
    QSet<QString> withheld{"N2",  "N3",  "N4",  "N5",  "N6",  "N7",  "N9",  "N10",
                           "N11", "N12", "N14", "N15", "N16", "N22", "N24", "N27"};
    const auto allow = [&](const QStringList& entries) {
        for (const QString& entry : entries)
            withheld.remove(entry);
    };
    if (!state.scopeKnown)
        return withheld;
    allow({"N14", "N16"});
    if (state.roleMode < 2)
        allow({"N22"});
    if (!state.isOpen)
        return withheld;
    if (state.roleMode < 2)
        allow({"N2"});
    if (!state.hasRows)
        return withheld;
    allow({"N3", "N4", "N6", "N7", "N5", "N9", "N10", "N11", "N12", "N15", "N24", "N27"});
    if (!state.column.isEmpty() && !isBatchField(state.column))
        withheld.insert("N6");
    if (state.roleMode == 1)
        withheld += {"N5", "N27"};
    if (state.roleMode == 2)
        withheld += {"N2", "N3", "N4", "N6", "N7", "N22"};
    return withheld;
}

bool isBatchField(const QString& field)
{
    // Identity and state are not for a batch: no batch kind edits them.
    return batchKindOfColumn(field).has_value();
}

} // namespace kovra::students

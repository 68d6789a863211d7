#pragma once

#include "modules/modstats/rate_queries.h"
#include "platform/data/mem_table.h"

namespace kovra::stats {

/// The codes of a list as the managing authority keeps them: separated by commas and blanks.
QStringList codesOf(const QString& list);

/// An education level that the grouping by major adds up: its key in `c_bxcc` and the name of its row.
struct SubtotalLevel
{
    int key = 0;
    QString name;
};

/// The field of the grouping by major's rows that holds the level's key, until the totals drop it.
extern const QString kLevelKey;
/// The education levels that the grouping by major adds up, in their order.
extern const QList<SubtotalLevel> kSubtotalLevels;

/// Appends the subtotal and total rows of a grouping's figures. The grouping by major drops the rows of no
/// student, so that no figures leave no rows.
void addTotals(Grouping grouping, MemTable& figures);

} // namespace kovra::stats

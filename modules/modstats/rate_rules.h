#pragma once

#include "modules/modstats/rate_queries.h"
#include "platform/data/mem_table.h"

namespace kovra::stats {

/// The terms of the managing authority's formula: its lists of codes (`fm`, `fz`) are whole numbers
/// between commas, blanks around each. Throws an Error that the clerk is shown, before anything is sent,
/// for a blank list ("中心未设置就业率统计公式，无法统计就业率！") and for a list that holds anything else,
/// naming it.
RateTerms rateTerms(const Scope& scope, QDate cutOff, const QString& takingPart, const QString& employed);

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

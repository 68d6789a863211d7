#pragma once

#include "framework/connection/request.h"
#include "platform/data/row_set.h"

#include <optional>

namespace kovra::assessstats {

using pub::Sql;

/// The results search's filters, as typed or chosen.
struct ResultFilter
{
    QString name;
    QString idCard;
    int sex = 0;          ///< The combo's index: 1 male, 2 female, else any.
    qint64 category = -1; ///< The chosen node's key, -1 for none.
    QString categoryText;
    qint64 level = 0; ///< The keys of the chosen entries, 0 for none.
    QString year;
    qint64 project = 0;
    qint64 module = 0;
    int state = 0; ///< The combo's index: 1 unfinished, 2 finished, else all.
};

struct ResultConditions
{
    Sql sql;
    std::optional<QString> refusal;
};
/// The conditions, each after " and ", in the search's order.
ResultConditions resultConditions(const ResultFilter& filter);

/// One row for each module, in the order of the rows: their counts added up, the purchase of the first.
RowSet mergedUsage(const RowSet& counts);

} // namespace kovra::assessstats

#pragma once

#include "modules/modcentrestudents/batch_rules.h"

class QWidget;

namespace kovra::centre {

/// "Tzxxszl_plxgForm": the new value of a column for `count` ticked records, and the three instructions.
std::optional<BatchValue> askBatchValue(QWidget* owner, const QString& field, int count, int homeRegion);

struct BatchOutcome
{
    bool changed = false;
    FieldValues row;   ///< What the list's row shows now.
    QStringList lines; ///< Of the report.
};

/// Sends the change of one record.
BatchOutcome modifyOne(const Row& row, const BatchValue& value);

} // namespace kovra::centre

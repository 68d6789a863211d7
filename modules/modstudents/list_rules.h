#pragma once

#include "modules/common/list_state.h"

#include <QSet>

/// When the student list's commands may be used.
namespace kovra::students {

/// What the user's roles allow: 0 everything, 1 no binding, 2 no change to any record.
int roleMode(const QString& roles);

/// The record menu's entries (by object name) that the state withholds. The others are always enabled.
QSet<QString> withheldEntries(const ListState& state);

/// Whether a batch change may be made to the field of a column.
bool isBatchField(const QString& field);

} // namespace kovra::students

#pragma once

#include "modules/common/scope.h"

#include <QStringList>

#include <optional>

class QWidget;

namespace kovra::students {

/// Asks which fields, besides name and identity number, make two records of a year duplicates: those of
/// dq_syd and yxzy_h1 that were ticked; nothing when the user gave up.
std::optional<QStringList> askDuplicateFields(QWidget* owner);

/// The governed majors' records whose name, identity number and `extraFields` occur on more than one
/// record of the institution in the year, by name.
Sql duplicateStudents(const Scope& scope, const QStringList& extraFields);

} // namespace kovra::students

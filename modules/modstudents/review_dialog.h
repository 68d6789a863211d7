#pragma once

#include <QString>

#include <optional>

class QWidget;

namespace kovra::students {

/// Grants or refuses, field by field, the waiting change request of one student; `heading` names the student.
/// The request that was decided; nothing when the user gave up.
std::optional<QString> reviewRequest(QWidget* owner, const QString& student, const QString& heading);

} // namespace kovra::students

#pragma once

#include "framework/connection/request.h"

#include <optional>

namespace kovra::majorchange {

/// The archive-state words of this screen.
QString stateWords(const QString& state);

/// Why the choice of majors cannot be sent; "-1" stands for none chosen.
std::optional<QString> majorsFault(const QString& current, const QString& replacement);
pub::RequestFields moveRequest(const QStringList& students, const QString& current,
                               const QString& replacement, const QString& year);
/// The plain message after a move: `sent` students asked for, `moved` moved.
QString moveSummary(int sent, int moved);

} // namespace kovra::majorchange

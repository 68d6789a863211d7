#pragma once

#include <QStringList>

namespace kovra::updater {

/// Starts `program`, a path inside the program folder, with the server's URL twice and, if there are any,
/// the updated packages joined by ":". No command interpreter sees any of it. Throws an Error.
void startShellProgram(const QString& program, const QString& serverUrl, const QStringList& packages);

} // namespace kovra::updater

#pragma once

#include <QProcess>
#include <QString>

namespace kovra::test {

/// The top of the source tree, ending with "/".
QString sourceFolder();
/// Where the programs and packages were built, ending with "/".
QString binFolder();

/// Starts a program of the Linux machine that the tests run on, with the arguments. A Windows build runs
/// under Wine, which starts Linux programs too; its drive Z: is the machine's root.
void startHostProgram(QProcess& process, const QString& name, QStringList arguments);

} // namespace kovra::test

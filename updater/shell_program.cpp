#include "updater/shell_program.h"

#include "platform/data/error.h"
#include "platform/data/files.h"

#include <QFileInfo>
#include <QProcess>

namespace kovra::updater {

void startShellProgram(const QString& program, const QString& serverUrl, const QStringList& packages)
{
    if (program.isEmpty())
        throw Error("未指定要启动的程序。");
    const std::optional<QString> path = fileInside(programFolder(), program);
    if (!path)
        throw Error(program + "：不在程序目录内");

    // A download carries no permissions.
    if (const QFileInfo file(*path); file.isFile() && !file.isExecutable())
        QFile::setPermissions(*path,
                              file.permissions() | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther);

    QStringList arguments{serverUrl, serverUrl};
    if (!packages.isEmpty())
        arguments.append(packages.join(':'));
    if (!QProcess::startDetached(*path, arguments, programFolder()))
        throw Error(program + "：文件不存在或无法运行");
}

} // namespace kovra::updater

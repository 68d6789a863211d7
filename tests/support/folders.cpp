#include "tests/support/folders.h"

#include <QRegularExpression>

namespace kovra::test {

QString sourceFolder()
{
    return FENDREL_SOURCE "/";
}

QString binFolder()
{
    return FENDREL_BIN "/";
}

void startHostProgram(QProcess& process, const QString& name, QStringList arguments)
{
#ifdef Q_OS_WIN
    static const QRegularExpression driveZ(R"(^[Zz]:[/\\])");
    for (QString& argument : arguments) {
        if (argument.contains(driveZ))
            argument = argument.mid(2).replace('\\', '/');
    }
#endif
    process.start("/usr/bin/" + name, arguments);
}

} // namespace kovra::test

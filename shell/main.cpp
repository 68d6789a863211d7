/*
 * Starts the event loop only after a login is accepted; giving up exits with 0.
 */
#include "platform/widgets/look.h"
#include "shell/shell.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    kovra::applyLook(application);
    kovra::Shell shell;
    return shell.start(QApplication::arguments().mid(1)) ? QApplication::exec() : 0;
}

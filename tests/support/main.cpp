#include "platform/widgets/look.h"
#include "tests/support/folders.h"
#include "tests/support/query_log.h"

#include <QApplication>

#include <gmock/gmock.h>

extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\n";
}

extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0";
}

namespace {

QtMessageHandler usualHandler = nullptr;

void skipHeadlessNoise(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!message.startsWith("This plugin does not support") && !message.contains("XDG_RUNTIME_DIR"))
        usualHandler(type, context, message);
}

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    usualHandler = qInstallMessageHandler(skipHeadlessNoise);
    qputenv("LC_ALL", "C.UTF-8");
    qputenv("QT_QPA_PLATFORM",
            ("offscreen:configfile=" + kovra::test::sourceFolder() + "tests/support/screen.json").toUtf8());
    QApplication application(argc, argv);
    kovra::applyLook(application);
    kovra::test::keepQueryLogs();
    return RUN_ALL_TESTS();
}

#include "platform/net/http_client.h"
#include "platform/widgets/desktop.h"
#include "platform/widgets/look.h"
#include "updater/sync_dialog.h"

#include <QApplication>

namespace kovra::updater {
namespace {

bool networkStarts()
{
    try {
        const HttpClient first;
        return true;
    } catch (const HttpError&) {
        return false;
    }
}

class SyncApp : public QApplication
{
public:
    using QApplication::QApplication;

    /// The whole run; returns the exit code.
    int InitInstance()
    {
        applyLook(*this);
        if (!networkStarts()) {
            desktop().show({.text = "Windows 通信端口初始化失败。", .title = applicationName()});
            return 1;
        }
        SyncDlg dialog;
        runModal(dialog);
        return 0;
    }
};

} // namespace
} // namespace kovra::updater

int main(int argc, char** argv)
{
    return kovra::updater::SyncApp(argc, argv).InitInstance();
}

#include "updater/sync_dialog.h"

#include "platform/data/text.h"
#include "platform/widgets/commands.h"
#include "platform/widgets/desktop.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/look.h"
#include "updater/artwork.h"
#include "updater/shell_program.h"

namespace kovra::updater {
namespace {

constexpr int kTimerMilliseconds = 500;
constexpr int kMaxFailuresShown = 8;

void tell(const QString& text, const QString& title = "错误")
{
    desktop().show({.text = text, .title = title});
}

QString describe(const Failures& failures)
{
    QStringList lines;
    for (const QString& path : failures.keys().mid(0, kMaxFailuresShown))
        lines.append(path + "：" + failures[path]);
    if (failures.size() > kMaxFailuresShown)
        lines.append(concat("……共", failures.size(), "个文件"));
    return "以下文件未能更新，将启动已安装的程序。\n\n" + lines.join('\n');
}

} // namespace

SyncDlg::SyncDlg()
    : QDialog(nullptr, Qt::Window | Qt::FramelessWindowHint)
    , activity_(label("正在检查更新…", "activity"))
    , serverBox_(named<QComboBox>("serverList"))
    , progress_(named<QProgressBar>("progress"))
    , closeButton_(button("closeButton", "关闭", [this] { OnCloseButton(); }))
    , session_(serverListFile())
    , worker_([this](const QString& message) { abandon("文件同步失败！\n\n" + message, "错误"); })
{
    setWindowTitle("文件同步");
    setWindowIcon(updaterIcon());
    activity_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    setTextColour(activity_, colours::muted);
    progress_->setValue(0);
    serverBox_->setEnabled(false);
    closeButton_->setEnabled(false);
    showServers(session_.servers(), session_.selectedServer());

    using namespace layout;
    auto* controls = new QWidget;
    Column{
        Line{grow(activity_), "服务器", sized(serverBox_, 15)},
        Line{grow(progress_), closeButton_},
    }
        .attachTo(controls);
    Column{grow(updaterPicture()), controls}.fill(this);
    QDialog::layout()->setSpacing(0);

    for (QTimer* timer : {&startTimer_, &finishTimer_}) {
        timer->setSingleShot(true);
        timer->setInterval(kTimerMilliseconds);
    }
    on(&startTimer_, &QTimer::timeout, this, [this] { startLoading(); });
    on(&finishTimer_, &QTimer::timeout, this, [this] { OnCancel(); });
    on(serverBox_, &QComboBox::activated, this, [this](int index) { OnServerChange(index); });
}

void SyncDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        startTimer_.start();
}

void SyncDlg::reject()
{
    guarded([this] { OnCancel(); });
}

void SyncDlg::startLoading()
{
    if (!worker_.start(std::bind_front(&SyncDlg::InitThread, this)))
        abandon("创建线程失败！", "错误");
}

void SyncDlg::InitThread(const std::stop_token& stop)
{
    const SyncSession::Outcome outcome = session_.LoadSyncInfo(stop, [this] {
        worker_.post(
            std::bind_front(&SyncDlg::showServers, this, session_.servers(), session_.selectedServer()));
    });
    worker_.post([this, outcome] { loaded(outcome); });
}

void SyncDlg::loaded(SyncSession::Outcome outcome)
{
    if (outcome == SyncSession::Outcome::Failed) {
        const QString why = session_.whyNoServer();
        return abandon(why.isEmpty() ? "初始化同步信息失败！" : "初始化同步信息失败！\n\n" + why, "错误");
    }
    if (outcome == SyncSession::Outcome::NoConnection)
        return abandon("连接服务器失败！忽略文件同步。", "警告");
    if (session_.GetPendingBytes() == 0 || !startDownloading())
        return OnCancel();
    serverBox_->setEnabled(true);
    closeButton_->setEnabled(true);
}

bool SyncDlg::startDownloading()
{
    const bool started = worker_.start(std::bind_front(&SyncDlg::DownloadThread, this));
    if (!started)
        tell("创建下载线程失败！");
    return started;
}

void SyncDlg::DownloadThread(const std::stop_token& stop)
{
    const auto show = [this](const Progress& progress) {
        worker_.post([this, progress] {
            progress_->setValue(progress.percent);
            activity_->setText(progress.activity);
        });
    };
    const Failures givenUp = Downloader(session_, stop, show).run();
    if (givenUp.isEmpty())
        show({100, "更新完成，正在启动…"});
    worker_.post([this, givenUp] {
        givenUp_ = givenUp;
        finishTimer_.start();
    });
}

void SyncDlg::OnServerChange(int index)
{
    finishTimer_.stop();
    worker_.stop();
    givenUp_.clear();
    session_.selectServer(index);
    startDownloading();
}

void SyncDlg::OnCloseButton()
{
    endWork();
    done(Rejected);
}

void SyncDlg::OnCancel()
{
    if (ended_)
        return;
    endWork();
    givenUp_.insert(session_.refusedPaths());
    if (!givenUp_.isEmpty())
        tell(describe(givenUp_), "警告");
    try {
        if (const QString url = session_.GetCurrentServerUrl(); !url.isEmpty())
            startShellProgram(session_.GetRunProgram(), url, session_.updatedPackages());
    } catch (const Error& failure) {
        tell("启动程序失败！\n\n" + failure.message());
    }
    done(Accepted);
}

void SyncDlg::abandon(const QString& message, const QString& title)
{
    tell(message, title);
    OnCancel();
}

void SyncDlg::endWork()
{
    const WaitCursor waiting;
    ended_ = true;
    startTimer_.stop();
    finishTimer_.stop();
    worker_.stop();
    session_.SaveSyncConfig(); // Before the shell program starts: its login dialog reads the file.
}

void SyncDlg::showServers(const QList<ServerEntry>& servers, int selected)
{
    serverBox_->clear();
    for (const ServerEntry& server : servers)
        serverBox_->addItem(server.name);
    serverBox_->setCurrentIndex(selected);
}

} // namespace kovra::updater

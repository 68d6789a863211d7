#pragma once

#include "updater/downloader.h"
#include "updater/worker.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>

namespace kovra::updater {

/// The updater's window. Once shown it fetches the update list, downloads what has changed, starts the
/// shell program and closes. Esc skips what is left of the update; the close button starts nothing.
class SyncDlg : public QDialog
{
public:
    SyncDlg();

    void reject() override;

private:
    void showEvent(QShowEvent* event) override;

    void startLoading();
    void loaded(SyncSession::Outcome outcome);
    bool startDownloading();
    void OnServerChange(int index);
    void OnCloseButton();
    /// The finishing step.
    void OnCancel();
    void abandon(const QString& message, const QString& title);
    void endWork();
    void showServers(const QList<ServerEntry>& servers, int selected);

    // These two run on the worker's thread.
    void InitThread(const std::stop_token& stop);
    void DownloadThread(const std::stop_token& stop);

    QLabel* activity_;
    QComboBox* serverBox_;
    QProgressBar* progress_;
    QPushButton* closeButton_;
    QTimer startTimer_;
    QTimer finishTimer_;
    bool ended_ = false;
    Failures givenUp_;
    SyncSession session_; ///< The worker's while that has a job.
    Worker worker_;
};

} // namespace kovra::updater

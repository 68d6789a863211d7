#pragma once

#include "updater/update_protocol.h"

namespace kovra::updater {

/// Why each file, by its relative path, was not installed.
using Failures = QMap<QString, QString>;

/// One run of the updater: the configuration, and what the server offers beyond it. It has no lock, and
/// belongs to one thread at a time.
class SyncSession
{
public:
    enum class Outcome { Loaded, Failed, NoConnection };

    /// Reads the configuration file. One that is missing or unreadable counts as empty.
    explicit SyncSession(QString configPath);
    ~SyncSession() { SaveSyncConfig(); }
    Q_DISABLE_COPY_MOVE(SyncSession)

    /// Why the configuration gives no current server, naming its file; empty when it gives one.
    QString whyNoServer() const;

    /// Fetches the update list and queues the files that differ. It starts with the selected server, and
    /// calls `serverChanged` whenever a failure or a redirect has made it turn to another.
    Outcome LoadSyncInfo(const std::stop_token& stop, const std::function<void()>& serverChanged);
    /// Replaces the configuration file if anything changed. A failure leaves the old one, silently: the
    /// next run then fetches the same files again.
    void SaveSyncConfig() noexcept;

    /// The same file until it is installed or among `givenUp`.
    std::optional<FileEntry> NextPendingFile(const Failures& givenUp) const;
    /// Call it only once the file is in place. The record is saved at once, so that it survives a crash.
    void MarkFileInstalled(const QString& path);
    /// The listed size of everything that was queued, installed by now or not.
    qint64 GetPendingBytes() const { return pendingBytes_; }
    qint64 installedBytes() const { return installedBytes_; }

    const QList<ServerEntry>& servers() const { return config_.servers; }
    int selectedServer() const { return config_.selected; }
    void selectServer(int index) { config_.selected = index; }
    QString GetCurrentServerUrl() const { return config_.servers.value(config_.selected).url; }
    QString GetDownloadBase() const;

    QString GetRunProgram() const { return config_.runProgram; }
    /// The packages replaced so far, in that order.
    const QStringList& updatedPackages() const { return updatedPackages_; }
    /// What the list named outside the program folder. None of it is queued, recorded or run.
    const Failures& refusedPaths() const { return refusedPaths_; }

private:
    void redirectTo(const ServerEntry& server);
    void take(const UpdateList& list);
    bool admit(const QString& path);

    QString configPath_;
    SyncConfig config_;
    QString unreadable_;
    bool changed_ = false;
    Versions pending_;
    qint64 pendingBytes_ = 0;
    qint64 installedBytes_ = 0;
    QStringList updatedPackages_;
    Failures refusedPaths_;
};

} // namespace kovra::updater

#pragma once

#include "updater/sync_session.h"

namespace kovra::updater {

struct Progress
{
    int percent = 0;
    QString activity;

    bool operator==(const Progress&) const = default;
};

/// Installs the pending files of a session from its selected server. Whatever happens, each file is
/// either the old one or the whole new one.
class Downloader
{
public:
    using Listener = std::function<void(const Progress&)>;

    Downloader(SyncSession& session, std::stop_token stop, Listener listener);

    /// A server that does not answer is asked until the stop comes. A file that arrives wrong or cannot
    /// be placed is given up after three tries, stays pending, and is among the result.
    Failures run();

private:
    void installPatiently(const FileEntry& file);
    void install(const FileEntry& file);
    QByteArray download(const FileEntry& file);
    void report(qint64 fileBytes, const QString& activity);
    void pause() const;

    SyncSession& session_;
    std::stop_token stop_;
    Listener listener_;
    Progress reported_;
    Failures givenUp_;
};

} // namespace kovra::updater

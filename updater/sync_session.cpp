#include "updater/sync_session.h"

#include "platform/data/files.h"
#include "platform/data/settings.h"
#include "platform/data/text.h"

#include <QDir>
#include <QFileInfo>

namespace kovra::updater {
namespace {

constexpr Setting kDownloadPort{"updater", "downloadPort"};
constexpr int kMaxRedirects = 10;
constexpr qsizetype kMaxListBytes = 4 << 20;

/// Nothing when the server does not answer with success. A reply that breaks off is an HttpError.
std::optional<UpdateList> requestList(const QString& serverUrl, const std::stop_token& stop)
{
    QByteArray reply;
    try {
        fetch(updateListUrl(serverUrl), stop,
              [&](QByteArrayView bytes) { return reply.append(bytes).size() <= kMaxListBytes; });
    } catch (const HttpError& failure) {
        if (failure.status() / 100 == 2)
            throw;
        return std::nullopt;
    }
    return UpdateList::parse(reply);
}

} // namespace

SyncSession::SyncSession(QString configPath)
    : configPath_(std::move(configPath))
{
    try {
        config_ = SyncConfig::parse(readFile(configPath_));
    } catch (const Error& failure) {
        unreadable_ = failure.message();
    }
}

QString SyncSession::whyNoServer() const
{
    if (!GetCurrentServerUrl().isEmpty())
        return {};
    const QString file = QDir::toNativeSeparators(configPath_);
    const QString form = "每行“url=服务器地址 名称”列出一个服务器。";
    if (!QFileInfo::exists(configPath_))
        return concat("找不到服务器列表文件“", file, "”：它应在程序目录中，", form);
    if (!unreadable_.isEmpty())
        return unreadable_;
    return concat("服务器列表文件“", file, "”中没有服务器：", form);
}

SyncSession::Outcome SyncSession::LoadSyncInfo(const std::stop_token& stop,
                                               const std::function<void()>& serverChanged)
try {
    if (GetCurrentServerUrl().isEmpty())
        return Outcome::Failed;

    for (int redirects = 0; redirects <= kMaxRedirects;) {
        const std::optional<UpdateList> list = requestList(GetCurrentServerUrl(), stop);
        if (!list) {
            if (stop.stop_requested() || config_.selected + 1 == config_.servers.size())
                break;
            ++config_.selected;
        } else if (list->redirect) {
            redirectTo(*list->redirect);
            ++redirects;
        } else {
            take(*list);
            return list->refused ? Outcome::Failed : Outcome::Loaded;
        }
        changed_ = true;
        serverChanged();
    }
    changed_ = false; // No server gave a list, so none has earned being the current one.
    return Outcome::NoConnection;
} catch (const HttpError&) {
    return Outcome::NoConnection;
} catch (const Error&) {
    return Outcome::Failed;
}

void SyncSession::redirectTo(const ServerEntry& server)
{
    const auto shown = std::ranges::find_if(config_.servers, [&](const ServerEntry& entry) {
        return entry.name.compare(server.url, Qt::CaseInsensitive) == 0;
    });
    if (shown != config_.servers.end())
        config_.selected = int(shown - config_.servers.begin());
    else
        config_.servers[config_.selected] = server;
}

void SyncSession::take(const UpdateList& list)
{
    if (list.runProgram && (list.runProgram->isEmpty() || admit(*list.runProgram)))
        config_.runProgram = *list.runProgram;
    for (const auto& [path, version] : list.files) {
        const bool isCurrent = config_.installed.contains(path) && config_.installed.value(path) == version;
        if (!isCurrent && admit(path)) {
            pending_[path] = version;
            pendingBytes_ += listedSize(version).value_or(0);
        }
    }
}

bool SyncSession::admit(const QString& path)
{
    const bool inside = pathInside(programFolder(), path).has_value();
    if (!inside)
        refusedPaths_[path] = "不在程序目录内";
    return inside;
}

void SyncSession::SaveSyncConfig() noexcept
{
    if (!changed_)
        return;
    try {
        writeLines(configPath_, config_.toLines());
        changed_ = false;
    } catch (const Error&) {
        // It stays changed, for the next try.
    }
}

std::optional<FileEntry> SyncSession::NextPendingFile(const Failures& givenUp) const
{
    for (const auto& [path, version] : pending_.asKeyValueRange()) {
        if (!givenUp.contains(path))
            return FileEntry{path, version};
    }
    return std::nullopt;
}

void SyncSession::MarkFileInstalled(const QString& path)
{
    if (!pending_.contains(path))
        return;
    const QString version = pending_.take(path);
    config_.installed[path] = version;
    installedBytes_ += listedSize(version).value_or(0);
    if (path.endsWith(".bpl") || path.endsWith(".BPL"))
        updatedPackages_.append(path);
    changed_ = true;
    SaveSyncConfig();
}

QString SyncSession::GetDownloadBase() const
{
    return downloadBase(GetCurrentServerUrl(), kDownloadPort.text());
}

} // namespace kovra::updater

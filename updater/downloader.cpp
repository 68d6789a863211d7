#include "updater/downloader.h"

#include "platform/data/files.h"
#include "platform/data/text.h"

#include <QDir>
#include <QTemporaryFile>

#include <condition_variable>

namespace kovra::updater {
namespace {

constexpr int kTries = 3;
constexpr std::chrono::milliseconds kPause{300};
/// For a file whose size the list does not give.
constexpr qint64 kMaxUnlistedBytes = 256 << 20;

/// Creates the folders that lead to the file.
void EnsureDirs(const QString& file)
{
    const QString folder = QFileInfo(file).path();
    if (!QDir().mkpath(folder))
        throw Error("无法创建目录“" + QDir::toNativeSeparators(folder) + "”");
}

/// The ending is made unique: paths can flatten to one name, and two updaters can run at once.
QString temporaryName(QString path)
{
    return programFolder() + "_update_temp_dir/" + path.replace('\\', '_').replace('/', '_') + ".XXXXXX";
}

} // namespace

Downloader::Downloader(SyncSession& session, std::stop_token stop, Listener listener)
    : session_(session)
    , stop_(std::move(stop))
    , listener_(std::move(listener))
{}

Failures Downloader::run()
{
    while (!stop_.stop_requested()) {
        const std::optional<FileEntry> file = session_.NextPendingFile(givenUp_);
        if (!file)
            break;
        installPatiently(*file);
    }
    return givenUp_;
}

void Downloader::installPatiently(const FileEntry& file)
{
    report(0, "正在下载 " + file.path);
    for (int tries = 0; !stop_.stop_requested(); pause()) {
        try {
            return install(file);
        } catch (const Error& failure) {
            const auto* request = dynamic_cast<const HttpError*>(&failure);
            if (request && request->status() == 0) {
                report(0, "无法连接服务器，正在重试…");
            } else if (++tries == kTries) {
                givenUp_[file.path] = (request ? "下载失败，" : "") + failure.message();
                return;
            }
        }
    }
}

void Downloader::install(const FileEntry& file)
{
    const QByteArray content = download(file);
    const QString target = pathInside(programFolder(), file.path).value();
    EnsureDirs(target);
    writeFile(target, content);
    session_.MarkFileInstalled(file.path);
}

QByteArray Downloader::download(const FileEntry& file)
{
    QTemporaryFile temporary(temporaryName(file.path));
    const auto check = [&](bool succeeded) {
        if (!succeeded)
            throw Error("无法写入临时文件：" + temporary.errorString());
    };
    EnsureDirs(temporary.fileTemplate());
    check(temporary.open());
    temporary.fileName(); // Linux opens it without a name until one is asked for.

    const std::optional<qint64> size = listedSize(file.version);
    const qint64 limit = size.value_or(kMaxUnlistedBytes);
    qint64 received = 0;
    fetch(downloadUrl(session_.GetDownloadBase(), file.path), stop_, [&](QByteArrayView bytes) {
        received += bytes.size();
        if (received > limit)
            throw Error(concat("收到的内容超过", limit, "字节"));
        writeWhole(temporary, bytes, "无法写入临时文件");
        report(size ? received : 0, "正在下载 " + file.path);
        return !stop_.stop_requested();
    });
    if (size && received != *size)
        throw Error(concat("应为", *size, "字节，只收到", received, "字节"));

    check(temporary.flush() && temporary.seek(0));
    QByteArray content = temporary.readAll();
    check(content.size() == received);
    return content;
}

void Downloader::report(qint64 fileBytes, const QString& activity)
{
    const qint64 total = std::max<qint64>(session_.GetPendingBytes(), 1);
    const Progress progress{int((session_.installedBytes() + fileBytes) * 100 / total), activity};
    if (std::exchange(reported_, progress) != progress)
        listener_(progress);
}

void Downloader::pause() const
{
    std::mutex mutex;
    std::unique_lock lock(mutex);
    std::condition_variable_any().wait_for(lock, stop_, kPause, [] { return false; });
}

} // namespace kovra::updater

#include "platform/data/files.h"

#include "platform/data/error.h"
#include "platform/data/gbk.h"
#include "platform/data/text.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <vector>

namespace kovra {
namespace {

QString& chosenProgramFolder()
{
    static QString folder;
    return folder;
}

Error fileError(const char* what, const QFileDevice& file, const QString& reason)
{
    return Error(concat(what, "“", QDir::toNativeSeparators(file.fileName()), "”：", reason));
}

Error fileError(const char* what, const QFileDevice& file)
{
    return fileError(what, file, file.errorString());
}

/// Where `path` leads with its symbolic links followed, step by step, as the system would follow them, so
/// also below a folder or a link's missing target, where a file made through it would be made. Nothing for
/// links that go round or cannot be read.
std::optional<QString> resolvedPath(const QString& path)
{
    namespace fs = std::filesystem;
    std::error_code failed;
    const fs::path absolute = fs::absolute(fs::path(path.toStdU16String()), failed);
    if (failed)
        return std::nullopt;
    const fs::path relative = absolute.relative_path();
    std::vector<fs::path> steps(relative.begin(), relative.end());
    std::ranges::reverse(steps); // the next step last
    fs::path reached = absolute.root_path();
    for (int links = 0; !steps.empty();) {
        const fs::path step = steps.back();
        steps.pop_back();
        if (step.empty() || step == ".")
            continue;
        if (step == "..") {
            reached = reached.parent_path();
            continue;
        }
        const fs::path next = reached / step;
        if (!fs::is_symlink(fs::symlink_status(next, failed))) {
            reached = next;
            continue;
        }
        const fs::path target = fs::read_symlink(next, failed);
        if (failed || ++links > 40)
            return std::nullopt;
        if (target.has_root_path())
            reached = target.root_path();
        const fs::path rest = target.relative_path();
        steps.insert(steps.end(), std::make_reverse_iterator(rest.end()),
                     std::make_reverse_iterator(rest.begin()));
    }
    return QDir::fromNativeSeparators(QString::fromStdU16String(reached.u16string()));
}

} // namespace

QString programFolder()
{
    const QString& chosen = chosenProgramFolder();
    const QString folder = chosen.isEmpty() ? QCoreApplication::applicationDirPath() : chosen;
    return folder.endsWith('/') ? folder : folder + '/';
}

void setProgramFolder(const QString& folder)
{
    chosenProgramFolder() = folder;
}

std::optional<QString> pathInside(const QString& folder, const QString& relative)
{
    const QString path = QDir::cleanPath(QString(relative).replace('\\', '/'));
    if (relative.contains(':') || relative.contains(QChar::Null))
        return std::nullopt;
    // Windows ignores the dots and blanks that end a name, so a step must hold something else.
    for (QString step : path.split('/')) {
        if (step.remove('.').remove(' ').isEmpty())
            return std::nullopt;
    }
    return QDir(folder).filePath(path);
}

std::optional<QString> fileInside(const QString& folder, const QString& relative)
{
    const std::optional<QString> path = pathInside(folder, relative);
    const std::optional<QString> base = resolvedPath(folder);
    const std::optional<QString> target = path ? resolvedPath(*path) : std::nullopt;
    if (!base || !target)
        return std::nullopt;
#ifdef Q_OS_WIN
    constexpr Qt::CaseSensitivity kNames = Qt::CaseInsensitive;
#else
    constexpr Qt::CaseSensitivity kNames = Qt::CaseSensitive;
#endif
    if (!target->startsWith(base->endsWith('/') ? *base : *base + '/', kNames))
        return std::nullopt;
    return path;
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    if (file.error() != QFileDevice::NoError)
        throw fileError("无法读取文件", file);
    return bytes;
}

void writeFile(const QString& path, QByteArrayView bytes)
{
    NewFile file(path);
    file.write(bytes);
    file.commit();
}

QStringList readLines(const QString& path)
{
    return splitLines(gbk::decode(readFile(path)));
}

void writeLines(const QString& path, const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += gbk::encode(line) + "\r\n";
    writeFile(path, bytes);
}

NewFile::NewFile(const QString& path)
    : file_(path)
{
    errno = 0;
    if (!file_.open(QIODevice::WriteOnly))
        throw fileError("无法写入文件", file_, writeFailure(file_, errno));
}

QDateTime NewFile::created() const
{
    return file_.fileTime(QFileDevice::FileModificationTime);
}

void NewFile::write(QByteArrayView bytes)
{
    // QSaveFile::commit() does not notice a full disk while it flushes.
    writeWhole(file_, bytes, "无法写入文件");
}

void NewFile::commit()
{
    errno = 0;
    if (!file_.commit())
        throw fileError("无法写入文件", file_, writeFailure(file_, errno));
}

QString writeFailure(const QFileDevice& file, int error)
{
    switch (error) {
    case ENOSPC:
        return "磁盘已满";
#ifdef EDQUOT // Windows has no disk quotas in errno.
    case EDQUOT:
        return "超出了磁盘配额";
#endif
    case EFBIG:
        return "文件超过了系统允许的大小";
    default:
        return file.errorString();
    }
}

void writeWhole(QFileDevice& file, QByteArrayView bytes, const char* what)
{
    // A short write sets no error in the file, and what follows may change errno: it is read at once.
    errno = 0;
    if (file.write(bytes.data(), bytes.size()) != bytes.size() || !file.flush())
        throw fileError(what, file, writeFailure(file, errno));
}

} // namespace kovra

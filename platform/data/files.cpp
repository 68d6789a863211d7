#include "platform/data/files.h"

#include "platform/data/error.h"
#include "platform/data/gbk.h"
#include "platform/data/text.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>

#include <cerrno>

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

#include "platform/data/files.h"

#include "platform/data/error.h"
#include "platform/data/gbk.h"
#include "platform/data/text.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>

namespace kovra {
namespace {

QString& chosenProgramFolder()
{
    static QString folder;
    return folder;
}

Error fileError(const char* what, const QFileDevice& file)
{
    return Error(concat(what, "“", QDir::toNativeSeparators(file.fileName()), "”：", file.errorString()));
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
    require(file_.open(QIODevice::WriteOnly));
}

QDateTime NewFile::created() const
{
    return file_.fileTime(QFileDevice::FileModificationTime);
}

void NewFile::write(QByteArrayView bytes)
{
    // QSaveFile::commit() does not notice a full disk while it flushes.
    require(file_.write(bytes.data(), bytes.size()) == bytes.size() && file_.flush());
}

void NewFile::commit()
{
    require(file_.commit());
}

void NewFile::require(bool succeeded) const
{
    if (!succeeded)
        throw fileError("无法写入文件", file_);
}

} // namespace kovra

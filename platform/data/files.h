#pragma once

#include <QSaveFile>
#include <QStringList>

#include <optional>

namespace kovra {

/// The folder of the running program, ending with "/".
QString programFolder();
/// Lets another folder stand for it, so that a test works on files of its own.
void setProgramFolder(const QString& folder);

/// `relative`, written with either slash, as a path below `folder`. Nothing when it is absolute,
/// names a drive, or leads to `folder` itself or out of it.
std::optional<QString> pathInside(const QString& folder, const QString& relative);
/// pathInside(), for a file that a setting names: nothing, besides, when the path leads out of `folder`
/// through a symbolic link, whether the file is there or is yet to be made.
std::optional<QString> fileInside(const QString& folder, const QString& relative);

// Each of these throws an Error that names the file and the reason.

QByteArray readFile(const QString& path);
/// Replaces the file atomically: a failure leaves the old one whole.
void writeFile(const QString& path, QByteArrayView bytes);
/// The lines of a GBK text file.
QStringList readLines(const QString& path);
/// Writes GBK with CR LF, atomically.
void writeLines(const QString& path, const QStringList& lines);

/// Why writing to `file` failed, `error` being errno just after the failing call: a full disk is named as
/// such.
QString writeFailure(const QFileDevice& file, int error);
/// Writes all the bytes and hands them to the system, or throws an Error that begins with `what` and
/// names the file and the reason.
void writeWhole(QFileDevice& file, QByteArrayView bytes, const char* what);

/// A file that is written beside `path` and takes its place only at commit().
class NewFile
{
public:
    explicit NewFile(const QString& path);

    QDateTime created() const;
    /// When this returns the bytes are with the system, so a full disk has shown by then.
    void write(QByteArrayView bytes);
    void commit();

private:
    QSaveFile file_;
};

} // namespace kovra

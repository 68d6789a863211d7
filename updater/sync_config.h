#pragma once

#include "platform/data/server_list.h"

#include <QMap>

namespace kovra::updater {

/// Version texts by relative path.
using Versions = QMap<QString, QString>;

/// What Dorvel.cfg holds.
struct SyncConfig
{
    /// In the reverse order of their lines, so the current server of a file just read comes first.
    QList<ServerEntry> servers;
    int selected = 0;
    QString runProgram;
    Versions installed;

    static SyncConfig parse(const QByteArray& bytes);
    /// The selected server is the last of the servers. Lines that parse() did not know are gone.
    QStringList toLines() const;
};

/// The lines of the configuration file or an update list that are long enough to be entries. No line
/// is longer than 519 bytes: what goes beyond that is a further line.
QStringList entryLines(QByteArray bytes);

/// The value of a "bin" or "txt" entry.
struct FileEntry
{
    QString path;
    QString version;

    static FileEntry fromValue(const QString& value);
};

} // namespace kovra::updater

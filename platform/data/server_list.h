#pragma once

#include <QString>

#include <optional>

namespace kovra {

/// Dorvel.cfg in the program folder, which the updater and the login dialog share.
QString serverListFile();

/// One "url=" line of that file. The last of them names the current server.
struct ServerEntry
{
    QString url;
    QString name; ///< The URL itself when the line gives none.

    /// Nothing for any other line.
    static std::optional<ServerEntry> fromLine(const QString& line);
    QString toLine() const { return "url=" + url + ' ' + name; }
};

} // namespace kovra

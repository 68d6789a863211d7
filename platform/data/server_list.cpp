/*
 * Locates the server list and splits its "url=" lines into URL and name.
 */
#include "platform/data/server_list.h"

#include "platform/data/files.h"

namespace kovra {

QString serverListFile()
{
    return programFolder() + "Dorvel.cfg";
}

std::optional<ServerEntry> ServerEntry::fromLine(const QString& line)
{
    if (!line.startsWith("url="))
        return std::nullopt;
    // Cuts at the first '=' only: "url=a?b=c Main" gives "a?b=c" and "Main".
    const QString rest = line.section('=', 1);
    const QString url = rest.section(' ', 0, 0);
    return ServerEntry{url, rest.contains(' ') ? rest.section(' ', 1) : url};
}

} // namespace kovra

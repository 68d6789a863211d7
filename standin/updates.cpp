/*
 * Answers two kinds of GET request from one folder: a list of its files with their versions, and
 * the content of a single file. Both handlers keep a copy of the folder's name and read the disk
 * anew for each request. Paths are in GBK both in the list and in the requests that follow it.
 */
#include "standin/updates.h"

#include "platform/data/files.h"
#include "platform/data/gbk.h"
#include "platform/data/text.h"

#include <QCryptographicHash>
#include <QDirIterator>

#include <httplib.h>

namespace kovra::standin {
namespace {

constexpr char kAccessCode[] = "qjx";

// Twelve hex digits of the SHA-1, an underscore and the size: the version of a file of 5 bytes
// ends in "_5".
QString versionOf(const QByteArray& content)
{
    const QString mark = QCryptographicHash::hash(content, QCryptographicHash::Sha1).toHex().left(12);
    return concat(mark, "_", content.size());
}

QByteArray updateList(const QString& folder)
{
    // An empty name would otherwise mean the working folder, whose files would then be listed.
    if (folder.isEmpty())
        return {};
    const QDir root(QDir(folder).absolutePath());
    QStringList lines;
    for (QDirIterator files(root.path(), QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        const QString path = root.relativeFilePath(files.next()).replace('/', '\\');
        lines.append("bin=" + path + '|' + versionOf(readFile(files.filePath())) + "\r\n");
        if (path == "fendrel" || path == "fendrel.exe")
            lines.append("run=" + path + "\r\n");
    }
    // The iterator promises no order; sorting makes the list repeatable and puts the "bin=" lines
    // before the "run=" lines.
    lines.sort();
    return gbk::encode(lines.join(QString()));
}

} // namespace

void serveUpdates(httplib::Server& server, const QString& folder)
{
    server.Get("/\\w+/updatefilelist", [folder](const httplib::Request& request, httplib::Response& reply) {
        const bool admitted = request.get_param_value("secure") == kAccessCode;
        reply.set_content(admitted ? updateList(folder).toStdString() : "error=wrong access code\r\n",
                          "text/plain; charset=GBK");
    });
    server.Get("/Dorvel/\\w+/(.+)", [folder](const httplib::Request& request, httplib::Response& reply) {
        const std::optional<QString> path = pathInside(folder, gbk::decode(request.matches.str(1)));
        if (!folder.isEmpty() && path && QFileInfo(*path).isFile())
            reply.set_content(readFile(*path).toStdString(), "application/octet-stream");
        else
            reply.status = 404;
    });
}

} // namespace kovra::standin

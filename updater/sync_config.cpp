#include "updater/sync_config.h"

#include "platform/data/gbk.h"

#include <QBuffer>

namespace kovra::updater {
namespace {

constexpr int kLineBuffer = 520;
constexpr int kKeyAndSeparator = 4;

QString serverLine(const ServerEntry& server)
{
    return server.name == server.url ? "url=" + server.url : server.toLine();
}

} // namespace

QStringList entryLines(QByteArray bytes)
{
    QBuffer buffer(&bytes.replace("\r", ""));
    buffer.open(QIODevice::ReadOnly);
    QStringList lines;
    while (!buffer.atEnd()) {
        QByteArray line = buffer.readLine(kLineBuffer);
        if (line.size() <= kKeyAndSeparator)
            continue;
        // One byte that is not GBK must not keep the whole file from being written back.
        lines.append(gbk::decode(line.replace("\n", "")).replace(QChar::ReplacementCharacter, '?'));
    }
    return lines;
}

FileEntry FileEntry::fromValue(const QString& value)
{
    return {value.section('|', 0, 0), value.section('|', 1)};
}

SyncConfig SyncConfig::parse(const QByteArray& bytes)
{
    SyncConfig config;
    for (const QString& line : entryLines(bytes)) {
        const QString key = line.left(3);
        const QString value = line.mid(kKeyAndSeparator);
        if (key == "run") {
            config.runProgram = value;
        } else if (key == "bin" || key == "txt") {
            const auto [path, version] = FileEntry::fromValue(value);
            config.installed[path] = version;
        } else if (key == "url") {
            const ServerEntry server = *ServerEntry::fromLine("url=" + value);
            if (std::ranges::count(config.servers, server.url, &ServerEntry::url) == 0)
                config.servers.prepend(server);
        }
    }
    return config;
}

QStringList SyncConfig::toLines() const
{
    QStringList lines;
    if (!servers.isEmpty()) {
        // A redirect can list a URL twice, and of two such lines only the first would be read.
        for (const ServerEntry& server : servers) {
            if (server.url != servers[selected].url)
                lines.append(serverLine(server));
        }
        lines.append(serverLine(servers[selected]));
    }
    lines.append("run=" + runProgram);
    for (const auto& [path, version] : installed.asKeyValueRange())
        lines.append("bin=" + path + '|' + version);
    return lines;
}

} // namespace kovra::updater

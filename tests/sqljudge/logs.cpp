/*
 * Merges the query logs of all program folders into one map keyed by text, so a text sent by
 * several programs is held once, with every sender and parameter count seen.
 */
#include "tests/sqljudge/logs.h"

#include "platform/data/error.h"
#include "platform/data/text.h"
#include "standin/sql_log.h"

#include <QDir>
#include <QDirIterator>

namespace kovra::judge {

Logs readLogs(const QString& folder)
{
    Logs logs;
    for (const QFileInfo& program :
         QDir(folder).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        // Added before its logs are read, so a program without any log is listed too.
        logs.programs.append(program.fileName());
        for (QDirIterator files(program.filePath(), {"*.log"}, QDir::Files); files.hasNext();) {
            QFile log(files.next());
            if (!log.open(QIODevice::ReadOnly))
                throw Error("cannot read " + log.fileName());
            // Malformed lines are counted as well, which keeps the reported numbers true to the
            // file.
            for (int number = 1; !log.atEnd(); ++number) {
                const QByteArray line = log.readLine();
                // Cuts one byte or none, so a last line without a newline stays whole.
                const QByteArray content = line.chopped(line.endsWith('\n'));
                const std::optional<standin::LoggedQuery> query = standin::loggedQueryOf(content);
                if (!query) {
                    logs.malformed.append(
                        concat(log.fileName(), ":", number, ": ", QString::fromUtf8(content)));
                    continue;
                }
                Sent& sent = logs.texts[query->text];
                sent.parameterCounts.insert(query->parameters);
                sent.senders.insert(query->sender);
            }
        }
    }
    return logs;
}

} // namespace kovra::judge

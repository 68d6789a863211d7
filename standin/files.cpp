#include "standin/files.h"

#include "platform/data/text.h"

namespace kovra::standin {

void createFileTables(Database& db)
{
    db.script("create table in_file(file_h integer primary key, url varchar(300), name varchar(200));"
              "create table in_file_content(url varchar(300) primary key, content blob)");
}

qint64 addFile(Database& db, const QString& name, const QByteArray& content)
{
    static const QRegularExpression unfit(R"([/\\?#%]|\.\.)");
    const qint64 key = db.insert("in_file", {{"name", name}});
    const QString url = concat(key, "-", QString(name).replace(unfit, "_"));
    db.update("in_file", {{"url", url}}, "file_h=?", {key});
    db.insert("in_file_content", {{"url", url}, {"content", content}});
    return key;
}

std::optional<QByteArray> storedFile(Database& db, const QString& url)
{
    const RowSet found = db.select("select hex(content) from in_file_content where url=?", {url});
    return found.isEmpty() ? std::nullopt : std::optional(QByteArray::fromHex(found[0].text(0).toLatin1()));
}

} // namespace kovra::standin

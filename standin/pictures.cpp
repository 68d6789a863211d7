#include "standin/pictures.h"

namespace kovra::standin::pictures {
namespace {

qint64 keyOf(const Call& call, const Album& album)
{
    bool ok = false;
    const qint64 key = call.request.text(album.keyField).toLongLong(&ok);
    return ok ? key : -1;
}

} // namespace

void createTable(Database& db)
{
    db.script("create table s_picture(album varchar(40), owner bigint, n integer, jpeg blob,"
              " primary key(album, owner, n))");
}

void store(Database& db, const QString& album, qint64 owner, const QList<QByteArray>& jpegs)
{
    db.exec("delete from s_picture where album=? and owner=?", {album, owner});
    for (int n = 0; n < jpegs.size(); ++n)
        db.insert("s_picture", {{"album", album}, {"owner", owner}, {"n", n}, {"jpeg", jpegs[n]}});
}

QByteArray picture(Database& db, const QString& album, qint64 owner, int number)
{
    const QVariant hex =
        db.value("select hex(jpeg) from s_picture where album=? and owner=? and n=?", {album, owner, number});
    return QByteArray::fromHex(hex.toString().toLatin1());
}

int count(Database& db, const QString& album, qint64 owner)
{
    return db.value("select count(*) from s_picture where album=? and owner=?", {album, owner}).toInt();
}

Reply upload(const Call& call, const Album& album)
{
    const qint64 key = keyOf(call, album);
    if (key < 0 || !album.isOwnedBy(call, key))
        return Reply::code(album.notOwned);
    store(call.db, album.name, key, call.request.files(album.part));
    return Reply::code(0);
}

Reply serve(const Call& call, const Album& album, int number, const QString& numberField)
{
    const qint64 key = keyOf(call, album);
    if (!numberField.isEmpty())
        number = call.request.integer(numberField);
    if (key < 0 || !album.isOwnedBy(call, key))
        return {};
    return {picture(call.db, album.name, key, number)};
}

Reply countFrom(const Call& call, const Album& album, int from)
{
    const qint64 key = keyOf(call, album);
    if (key < 0 || !album.isOwnedBy(call, key))
        return Reply::code(0);
    return Reply::code(std::max(count(call.db, album.name, key) - from, 0));
}

} // namespace kovra::standin::pictures

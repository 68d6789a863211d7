#pragma once

#include "standin/action.h"

/// Pictures kept for records, such as the scanned forms of an application or the sign-offs of a transfer
/// note: each album numbers the pictures of one record from 0 and serves back the bytes that came.
namespace kovra::standin::pictures {

void createTable(Database& db);

/// Replaces what `owner` has in `album`.
void store(Database& db, const QString& album, qint64 owner, const QList<QByteArray>& jpegs);
/// Empty when there is no picture `number`.
QByteArray picture(Database& db, const QString& album, qint64 owner, int number);
int count(Database& db, const QString& album, qint64 owner);

/// How an album's actions find its record: the request field of its key, the part that carries its
/// pictures, and whether the logged-in user may see and change the record.
struct Album
{
    QString name;
    QString keyField;
    QString part;
    std::function<bool(const Call&, qint64 key)> isOwnedBy;
    /// The code of a refusal for a record that is not the user's.
    int notOwned;
};

/// 0 when the pictures under `album.part` replaced the record's; the album's refusal for another record.
Reply upload(const Call& call, const Album& album);
/// Picture `number`, or the one that the request field `numberField` names when it is not empty; an empty
/// body for none, or for a record that is not the user's.
Reply serve(const Call& call, const Album& album, int number, const QString& numberField = {});
/// The number of the record's pictures from `from` on.
Reply countFrom(const Call& call, const Album& album, int from);

} // namespace kovra::standin::pictures

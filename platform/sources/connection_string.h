#pragma once

#include <QStringList>

namespace kovra::sources {

/// Entries "key=value" between semicolons. Keys are compared in any case. A value may stand in double
/// quotes, single quotes or braces, inside which the closing mark is doubled.
class ConnectionString
{
public:
    explicit ConnectionString(QString text);

    /// Empty when the key is missing; the last one when it is repeated.
    QString operator[](const QString& key) const;
    /// The other entries as they were written, each followed by a semicolon.
    QString without(const QStringList& keys) const;
    /// The text, with asterisks for every password.
    QString masked() const;

private:
    struct Entry
    {
        QString key;
        QString value;
        qsizetype begin; ///< Where the value was written, with its quotes.
        qsizetype end;
    };

    QString text_;
    QList<Entry> entries_;
};

/// `value` for pasting into a connection string: in quotes if it would not read back without.
QString connectionValue(const QString& value);
/// "key=value;" for an ODBC driver, in braces if need be; nothing for an empty value.
QString odbcEntry(const QString& key, const QString& value);

} // namespace kovra::sources

#pragma once

#include "platform/data/text.h"

namespace kovra::pub {

/// The fields of a request, in the order in which they are sent.
class RequestFields
{
public:
    struct Entry
    {
        QString name;
        Text value;
    };

    RequestFields() = default;
    RequestFields(std::initializer_list<Entry> entries)
        : entries_(entries)
    {}

    RequestFields& add(const QString& name, const Text& value);
    RequestFields& add(const RequestFields& more);
    /// An element of a list: "xsda_h0".
    RequestFields& addItem(const QString& list, int index, const Text& value);
    /// The length of a list: "xsda_hCnt".
    RequestFields& addCount(const QString& list, qsizetype count);

    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    /// Each field as "name=value".
    QStringList lines() const;
    /// As an HTML form in GBK. Throws an Error for a character that GBK lacks.
    QByteArray toForm() const;

private:
    QList<Entry> entries_;
};

QByteArray formEncoded(const QByteArray& bytes);

/// SQL text with the values of its "?" placeholders. Pieces are joined with +, and their values with
/// them, so the two cannot drift apart.
struct Sql
{
    QString text;
    QStringList params;

    Sql() = default;
    Sql(const char* text);
    Sql(QString text, std::initializer_list<Text> params = {});

    /// "field in (?,?,?)", the values as its parameters. The server takes at most 1,000 expressions in a
    /// list, so a longer one is written as lists of 1,000 joined by "or" in one bracket, which keeps the
    /// same rows: "(field in (?,…) or field in (?,…))". No values are "1=0", which no row meets.
    static Sql in(const QString& field, const QStringList& values);
    /// "field not in (?,?,?)", a longer list split as in() splits it and joined by "and". A null value or a
    /// null field keeps no row, as in a single list. No values are "1=1", which every row meets.
    static Sql notIn(const QString& field, const QStringList& values);
    static Sql join(const QList<Sql>& pieces, const QString& separator);

    bool isEmpty() const { return text.isEmpty(); }
    Sql& operator+=(const Sql& more);
    friend Sql operator+(Sql head, const Sql& tail) { return head += tail; }
};

/// The query as it travels: its GBK bytes after the leading "select ", scrambled.
QByteArray EncodeQueryText(const QString& query);

} // namespace kovra::pub

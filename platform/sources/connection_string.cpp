/*
 * Splits a connection string into entries once, in the constructor, and answers lookups, filtering
 * and masking from that list. Each entry keeps its unquoted value and also the range where it
 * stood in text_, so that without() and masked() can work on the text as written. The two free
 * functions go the other way and quote a value for such a string.
 */
#include "platform/sources/connection_string.h"

namespace kovra::sources {
namespace {

QChar closingMark(QChar opening)
{
    if (opening == '{')
        return '}';
    return opening == '"' || opening == '\'' ? opening : QChar();
}

bool needsQuotes(const QString& value)
{
    // A mark matters only in front: a"b stays plain, "ab needs quotes. The test for empty comes
    // first because value[0] needs a character.
    return !value.isEmpty()
           && (value.contains(';') || value != value.trimmed() || !closingMark(value[0]).isNull());
}

/// Reads the value that starts at `at`, and leaves `at` on the semicolon after it.
QString takeValue(const QString& text, qsizetype& at)
{
    QString quoted;
    if (const QChar mark = at < text.size() ? closingMark(text[at]) : QChar(); !mark.isNull()) {
        for (++at; at < text.size(); quoted += text[at++]) {
            // A doubled mark leaves `at` on its second half, which the loop then appends, so
            // "a""b" reads as a"b. A single mark, or one at the end of the text, closes the value.
            if (text[at] == mark && (++at == text.size() || text[at] != mark))
                break;
        }
    }
    const qsizetype begin = at;
    while (at < text.size() && text[at] != ';')
        ++at;
    return quoted + text.sliced(begin, at - begin).trimmed();
}

} // namespace

ConnectionString::ConnectionString(QString text)
    : text_(std::move(text))
{
    qsizetype at = 0;
    for (qsizetype equals = 0; (equals = text_.indexOf('=', at)) >= 0;) {
        // The slice still begins with the semicolon of the entry before, and may hold pieces
        // without an equals sign: in "a=1;junk;b=2" the second key is b.
        const QString key = text_.sliced(at, equals - at).section(';', -1).trimmed();
        for (at = equals + 1; at < text_.size() && text_[at].isSpace();)
            ++at;
        const qsizetype begin = at;
        const QString value = takeValue(text_, at);
        entries_.append({key, value, begin, at});
    }
}

QString ConnectionString::operator[](const QString& key) const
{
    QString value;
    for (const Entry& entry : entries_) {
        if (entry.key.compare(key, Qt::CaseInsensitive) == 0)
            value = entry.value;
    }
    return value;
}

QString ConnectionString::without(const QStringList& keys) const
{
    QString rest;
    for (const Entry& entry : entries_) {
        if (!keys.contains(entry.key, Qt::CaseInsensitive))
            rest += entry.key + '=' + text_.sliced(entry.begin, entry.end - entry.begin) + ';';
    }
    return rest;
}

QString ConnectionString::masked() const
{
    QString text = text_;
    // Goes from back to front, because a replacement of another length would shift the ranges of
    // the entries after it.
    for (auto entry = entries_.crbegin(); entry != entries_.crend(); ++entry) {
        const QString key = entry->key.toLower();
        const bool isSecret = key.endsWith("password") || key == "pwd";
        // A value may itself be a connection string with a password inside. The recursion ends at
        // a value without entries, which comes back unchanged and keeps its quotes.
        const QString shown = isSecret ? "******" : ConnectionString(entry->value).masked();
        if (shown != entry->value)
            text.replace(entry->begin, entry->end - entry->begin, connectionValue(shown));
    }
    return text;
}

QString connectionValue(const QString& value)
{
    return needsQuotes(value) ? '"' + QString(value).replace('"', "\"\"") + '"' : value;
}

QString odbcEntry(const QString& key, const QString& value)
{
    if (value.isEmpty())
        return {};
    return key + '=' + (needsQuotes(value) ? '{' + QString(value).replace('}', "}}") + '}' : value) + ';';
}

} // namespace kovra::sources

#include "standin/sql/dialect.h"

#include "standin/sql/insertions.h"

#include "platform/data/gbk.h"
#include "platform/data/sql_tokens.h"

#include <QSet>

#include <algorithm>

namespace kovra::standin {
namespace {

/// The character that begins at `at` of a UTF-8 text, and moves `at` past it. A byte that begins no
/// character is taken for itself.
char32_t nextCharacter(const uchar* text, int size, int& at)
{
    const uchar lead = text[at++];
    const int following = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    if (following == 0 || at + following > size)
        return lead;
    char32_t character = lead & (0x3F >> following);
    for (int i = 0; i < following; ++i)
        character = character << 6 | (text[at++] & 0x3F);
    return character;
}

/// What the server stores of a character, as gbk::codeOf() gives it; a character that GBK lacks is stored
/// as "?".
quint16 storedCode(char32_t character)
{
    if (character < 0x80)
        return quint16(character);
    const quint16 code = character < 0x10000 ? gbk::codeOf(char16_t(character)) : 0;
    return code != 0 ? code : quint16(u'?');
}

const char kCollation[] = " collate gbk";
const char kNullsFirst[] = " nulls first";
const char kNullsLast[] = " nulls last";

/// The words that end the items of an "order by" at its own depth.
bool endsOrderList(const SqlToken& token)
{
    static const QSet<QString> words{"limit", "offset", "union",  "intersect", "except", "minus",
                                     "rows",  "range",  "groups", "for",       "fetch"};
    return token.is(u";") || token.is(u")")
           || (token.kind == SqlTokenKind::Word && words.contains(token.text));
}

/// Each item of the "order by" whose items begin at `first`: the collation after its expression, unless it
/// names one, and where its nulls go, unless it says so.
void orderItems(const QList<SqlToken>& tokens, qsizetype first, Insertions& insertions)
{
    qsizetype start = first;
    for (qsizetype i = first;; ++i) {
        const bool isEnd = i == tokens.size() || endsOrderList(tokens[i]);
        if (!isEnd && tokens[i].is(u"(")) {
            // SQLite refuses a bracket that is not closed.
            if ((i = closingBracket(tokens, i)) == tokens.size())
                return;
            continue;
        }
        if (!isEnd && !tokens[i].is(u","))
            continue;
        qsizetype last = i - 1;
        if (last >= start) {
            const bool placesNulls = last - 1 > start && tokens[last - 1].is(u"nulls")
                                     && (tokens[last].is(u"first") || tokens[last].is(u"last"));
            qsizetype expressionEnd = placesNulls ? last - 2 : last;
            const bool descends = tokens[expressionEnd].is(u"desc");
            if (descends || tokens[expressionEnd].is(u"asc"))
                --expressionEnd;
            const bool isCollated = expressionEnd - 1 > start && tokens[expressionEnd - 1].is(u"collate");
            if (expressionEnd >= start && !isCollated)
                insertions.add(tokens[expressionEnd].end, kCollation);
            if (!placesNulls)
                insertions.add(tokens[last].end, descends ? kNullsFirst : kNullsLast);
        }
        if (isEnd)
            return;
        start = i + 1;
    }
}

} // namespace

int compareAsGbk(void*, int size, const void* text, int otherSize, const void* other)
{
    const auto* a = static_cast<const uchar*>(text);
    const auto* b = static_cast<const uchar*>(other);
    const int shorter = std::min(size, otherSize);
    int same = 0;
    while (same < shorter && a[same] == b[same])
        ++same;
    if (same == shorter)
        return size - otherSize;
    // The bytes of UTF-8 keep the order of the characters: the tie-break of texts whose GBK bytes tie.
    const int byCharacters = a[same] < b[same] ? -1 : 1;
    while (same > 0 && (a[same] & 0xC0) == 0x80)
        --same;
    for (int i = same, j = same; i < size || j < otherSize;) {
        if (i == size || j == otherSize)
            return i == size ? -1 : 1;
        const quint16 code = storedCode(nextCharacter(a, size, i));
        const quint16 otherCode = storedCode(nextCharacter(b, otherSize, j));
        if (code != otherCode)
            return code < otherCode ? -1 : 1;
    }
    return byCharacters;
}

QString withServerOrder(const QString& sql)
{
    const QList<SqlToken> tokens = sqlTokens(sql);
    Insertions insertions;
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        const SqlToken& token = tokens[i];
        if (token.is(u"order") && i + 1 < tokens.size() && tokens[i + 1].is(u"by")) {
            orderItems(tokens, i + 2, insertions);
        } else if (i > 0 && (token.is(u"<") || token.is(u">") || token.is(u"<=") || token.is(u">="))) {
            // The collation of the left operand's last term is that of the whole operand.
            insertions.add(tokens[i - 1].end, kCollation);
        } else if (token.is(u"between") && i > 1) {
            // A window's frame "rows between …" compares nothing.
            const qsizetype before = tokens[i - 1].is(u"not") ? i - 2 : i - 1;
            const SqlToken& operand = tokens[before];
            if (!operand.is(u"rows") && !operand.is(u"range") && !operand.is(u"groups"))
                insertions.add(operand.end, kCollation);
        } else if ((token.is(u"max") || token.is(u"min")) && i + 2 < tokens.size()
                   && tokens[i + 1].is(u"(")) {
            // The aggregate of one argument, not the scalar function of several.
            const qsizetype close = closingBracket(tokens, i + 1);
            qsizetype j = i + 2;
            while (j < close && !tokens[j].is(u","))
                j = tokens[j].is(u"(") ? closingBracket(tokens, j) + 1 : j + 1;
            if (j == close && close > i + 2 && close < tokens.size())
                insertions.add(tokens[close - 1].end, kCollation);
        }
    }
    return insertions.isEmpty() ? sql : insertions.into(sql);
}

QString withoutServerOrder(QString text)
{
    return text.remove(kCollation).remove(kNullsFirst).remove(kNullsLast);
}

} // namespace kovra::standin

/*
 * Works on the tokens of a statement to find brackets, to split a list at its top-level commas and
 * to number placeholders. Tokens carry their offsets in the text, so numbering copies everything
 * between placeholders unchanged.
 */
#include "tests/sqljudge/tokens.h"

namespace kovra::judge {

qsizetype closing(const QList<SqlToken>& tokens, qsizetype open)
{
    return closingBracket(tokens, open);
}

QList<std::pair<qsizetype, qsizetype>> itemsBetween(const QList<SqlToken>& tokens, qsizetype first,
                                                    qsizetype last)
{
    QList<std::pair<qsizetype, qsizetype>> items;
    qsizetype start = first;
    for (qsizetype i = first; i < last; ++i) {
        // A bracketed group is skipped whole, so its commas split nothing; an unclosed one moves i
        // to tokens.size(), which ends the loop.
        if (tokens[i].is(u"("))
            i = closing(tokens, i);
        else if (tokens[i].is(u",")) {
            items.append({start, i});
            start = i + 1;
        }
    }
    // Nothing is added after a trailing comma, whereas two commas in a row give an empty piece {i,
    // i}.
    if (start < last)
        items.append({start, last});
    return items;
}

std::pair<QString, int> numberedParameters(const QString& sql)
{
    QString result;
    qsizetype done = 0;
    int count = 0;
    for (const SqlToken& token : sqlTokens(sql)) {
        if (token.kind == SqlTokenKind::Parameter) {
            result += sql.sliced(done, token.start - done) + u'$' + QString::number(++count);
            done = token.end;
        }
    }
    return {result + sql.sliced(done), count};
}

} // namespace kovra::judge

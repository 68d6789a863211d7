/*
 * Checks the bracketed lists that follow the word "in", token by token, and gives the server's
 * message at the first one that is too long.
 */
#include "standin/sql/dialect.h"

#include "platform/data/sql_tokens.h"

namespace kovra::standin {

std::optional<QString> overlongList(const QString& sql)
{
    constexpr qsizetype longest = 1000;
    const QList<SqlToken> tokens = sqlTokens(sql);
    for (qsizetype i = 0; i + 2 < tokens.size(); ++i) {
        if (!tokens[i].is(u"in") || !tokens[i + 1].is(u"(") || tokens[i + 2].is(u"select")
            || tokens[i + 2].is(u"with"))
            continue;
        const qsizetype close = closingBracket(tokens, i + 1);
        qsizetype expressions = 1;
        // A nested bracket is jumped over whole, so "in (f(1, 2), 3)" counts two expressions.
        for (qsizetype j = i + 2; j < close; ++j) {
            if (tokens[j].is(u"("))
                j = closingBracket(tokens, j);
            else if (tokens[j].is(u","))
                ++expressions;
        }
        if (expressions > longest)
            return QString("ORA-01795: maximum number of expressions in a list is 1000");
    }
    return std::nullopt;
}

} // namespace kovra::standin

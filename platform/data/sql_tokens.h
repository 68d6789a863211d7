#pragma once

#include <QList>
#include <QString>

namespace kovra {

/// The pieces of a statement in the server's dialect, as the server's lexer reads them.
enum class SqlTokenKind {
    Word,      ///< A keyword or an unquoted name.
    Name,      ///< A name in double quotes.
    Text,      ///< 'a''b', q'[a'b]', n'…', nq'…'.
    Number,    ///< 12, 1.5, .5, 1e3.
    Parameter, ///< ?
    Symbol,    ///< An operator or a bracket: "||", "::", "<>", "!=", "<=", ">=", "=>" or one character.
    Comment,   ///< -- to the end of the line, or /* … */.
};

struct SqlToken
{
    SqlTokenKind kind;
    qsizetype start; ///< Where it is in the statement, and one past its end.
    qsizetype end;
    QString text; ///< A word in lower case; anything else as written.
    /// False for a text, quoted name or /* comment that the statement ends inside (it runs to the end), and
    /// for a q'…' text whose delimiter is missing or blank, which the server does not take.
    bool closed = true;

    bool is(QStringView word) const
    {
        return (kind == SqlTokenKind::Word || kind == SqlTokenKind::Symbol) && text == word;
    }
    bool isName() const { return kind == SqlTokenKind::Word || kind == SqlTokenKind::Name; }
};

enum class SqlComments { Dropped, Kept };

/// The tokens of `sql`, with or without its comments.
QList<SqlToken> sqlTokens(const QString& sql, SqlComments comments = SqlComments::Dropped);

/// The index of the bracket that closes the one at `open`; tokens.size() when there is none.
qsizetype closingBracket(const QList<SqlToken>& tokens, qsizetype open);

} // namespace kovra

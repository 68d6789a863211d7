#pragma once

#include <QList>
#include <QString>

namespace kovra::judge {

/// The pieces of a statement in the server's dialect, as its own lexer reads them.
enum class TokenKind {
    Word,      ///< A keyword or an unquoted name.
    Name,      ///< A name in double quotes.
    Text,      ///< 'a''b', q'[a'b]', n'…'.
    Number,    ///< 12, 1.5, .5, 1e3.
    Parameter, ///< ?
    Symbol,    ///< An operator or a bracket: "||", "::", "<>", "!=", "<=", ">=", "=>" or one character.
};

struct Token
{
    TokenKind kind;
    qsizetype start; ///< Where it is in the statement, and one past its end.
    qsizetype end;
    QString text; ///< A word in lower case; anything else as written.

    bool is(QStringView word) const
    {
        return (kind == TokenKind::Word || kind == TokenKind::Symbol) && text == word;
    }
    bool isName() const { return kind == TokenKind::Word || kind == TokenKind::Name; }
};

/// The tokens of `sql`, comments left out. A literal or quoted name that is not closed runs to the end.
QList<Token> tokensOf(const QString& sql);

/// The index of the bracket that closes the one at `open`; tokens.size() when there is none.
qsizetype closing(const QList<Token>& tokens, qsizetype open);

/// `sql` with each "?" outside literals and quoted names turned into $1, $2, …, and the count of them.
std::pair<QString, int> numberedParameters(const QString& sql);

} // namespace kovra::judge

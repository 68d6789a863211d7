#pragma once

#include <QList>
#include <QString>

namespace kovra::judge {

/// A string literal of the client's sources that holds SQL, its adjacent literals joined.
struct SourceLiteral
{
    QString file; ///< Relative to the top of the sources.
    int line = 0;
    QString text;
};

/// The literals of one source file: raw strings read, escapes resolved, comments and characters left out.
QList<QString> stringLiteralsOf(const QString& source, QList<int>* lines = nullptr);
/// Whether a literal holds SQL, as its shape shows: a statement (select … from, insert into t, update t
/// set, delete from t) or a clause of one (from t where, where a=?, and b in (, order by c, join t on).
bool isSql(const QString& literal);

/// The SQL literals of the client's sources below `root` (platform, controls, framework, modules, shell,
/// updater), or, given the labels of the test programs that ran, only those of their packages' folders
/// below modules/.
QList<SourceLiteral> sqlLiteralsOf(const QString& root, const QStringList& packages = {});

/// Whether some text holds the literal: the pieces between its placeholders (%1, %2, …), in order, with
/// runs of white space as one and no regard to case.
bool isCoveredBy(const QString& literal, const QStringList& texts);

/// A literal that no test can send, and why.
struct Unreachable
{
    QString file;
    QString fragment;
    QString reason;
};

const QList<Unreachable>& unreachableLiterals();
/// The literals that no text covers and no entry of unreachableLiterals() excuses.
QList<SourceLiteral> uncoveredOf(const QList<SourceLiteral>& literals, const QStringList& texts);

} // namespace kovra::judge

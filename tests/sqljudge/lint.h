#pragma once

#include <QList>
#include <QString>

namespace kovra::judge {

/// Something of a text that PostgreSQL lets through and the server refuses.
struct Finding
{
    QString rule;   ///< "limit", "cast", "table alias as", …
    QString detail; ///< What was found, and where.
};

QList<Finding> findingsOf(const QString& sql);

/// A finding that is harmless on the server: which screen writes the text so, and why.
struct LintException
{
    QString rule;
    QString fragment; ///< Part of the texts that it excuses.
    QString screen;
    QString reason;
};

const QList<LintException>& lintExceptions();
/// The exception that excuses `finding` in `sql`, if any.
const LintException* exceptionFor(const Finding& finding, const QString& sql);

} // namespace kovra::judge

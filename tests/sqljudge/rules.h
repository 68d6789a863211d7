#pragma once

#include <QList>
#include <QString>

namespace kovra::judge {

/// What only PostgreSQL needs before it takes a text that the server takes as it stands: a rewrite of the
/// text, or definitions that the strict database makes in a schema of their own ("rule_lpad_of_a_number"). No
/// rule may let through what the server refuses.
struct Rule
{
    QString name;
    QString why;
    /// Gives the text unchanged where the rule does not fire.
    QString (*rewrite)(const QString& sql) = nullptr;
    QString definitions;
};

/// In the order in which they are applied.
const QList<Rule>& rules();

} // namespace kovra::judge

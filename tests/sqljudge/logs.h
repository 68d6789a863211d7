#pragma once

#include <QStringList>

#include <map>
#include <set>

namespace kovra::judge {

/// Who sent a text, and with how many parameters.
struct Sent
{
    std::set<int> parameterCounts;
    std::set<QString> senders;
};

struct Logs
{
    std::map<QString, Sent> texts;
    QStringList programs; ///< Those whose tests ran: a folder each.
    /// Each line that is no logged query, as "file:line: line": reported, it keeps no other text from
    /// being judged.
    QStringList malformed;
};

/// The logs of the tests' stand-ins under `folder`, a folder for each test program. Throws Error when one
/// cannot be read.
Logs readLogs(const QString& folder);

} // namespace kovra::judge

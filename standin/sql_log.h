#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace kovra::standin {

/// One query that a client sent: who sent it, how many parameters came with it, and its text. Its
/// parameters' values are never kept.
struct LoggedQuery
{
    QString sender;
    int parameters = 0;
    QString text;

    bool operator==(const LoggedQuery&) const = default;
};

/// One line of UTF-8: the sender, a tab, the count, a tab and the text, where a backslash, a tab, a
/// line feed and a carriage return in the sender or the text are written "\\", "\t", "\n" and "\r".
QByteArray sqlLogLine(const LoggedQuery& query);
/// The query of a line that sqlLogLine() wrote, without its line end; none for any other line.
std::optional<LoggedQuery> loggedQueryOf(QByteArrayView line);

} // namespace kovra::standin

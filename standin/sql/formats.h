#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace kovra::standin {

// The server's format models, as far as the client uses them. Each throws SqlError with the server's message
// where the server fails the statement.

/// to_date(text, format): the moment as "yyyy-MM-dd HH:mm:ss". A format element that the text leaves out
/// takes the server's default: this year and month, the first day, midnight.
QString dateOf(const QString& text, const QString& format, QDate today);

/// to_char(moment, format).
QString dateText(const QDateTime& moment, const QString& format);

/// to_char(number, format) for the formats of digits and a point, such as "fm9999999990.00".
QString numberText(double value, const QString& format);

/// A text that the server reads as a number: digits with a sign, a point and an exponent, blanks around. A
/// whole number of 64 bits is read exactly.
std::optional<QVariant> numberIn(const QString& text);

} // namespace kovra::standin

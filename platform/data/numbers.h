#pragma once

#include <QString>

#include <optional>

namespace kovra {

// Reading a number that came as text, in a reply, a stored row or a file. A row's readers and a value list
// read through these, so that a value that the reader's type cannot hold, or one that is no number, is told
// with what came and never read as another number.

/// The whole number that `text` spells, in decimal with an optional sign. Blanks around it do not count,
/// and empty text is 0. A point or an exponent is read too, when the number they spell is exactly whole
/// ("2013.0", "2.013E3"): a server writes whole figures so from a column of fractions. Nothing for a
/// fraction ("2013.5"), a number beyond 64 bits, or anything else.
std::optional<qint64> wholeNumber(QByteArrayView text);
/// wholeNumber() where it fits in 32 bits: the key of a record, a code, a state or a width.
std::optional<int> integerNumber(QByteArrayView text);
/// A finite number in decimal, with an optional point and exponent; empty text is 0.
std::optional<double> realNumber(QByteArrayView text);

/// What a number that could not be read is told as: `what`, the text that came, and the reason, as in
/// "字段“xsda_h”的值“4294969309”超出范围或不是数字！".
QString unreadableNumber(const QString& what, const QString& text);
/// unreadableNumber() of a field's value: "字段“xsda_h”的值“4294969309”超出范围或不是数字！".
QString unreadableField(const QString& field, const QString& text);

} // namespace kovra

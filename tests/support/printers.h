/*
 * Writes Qt strings, byte arrays and variants to a standard stream, quoting the first two in
 * PrintTo().
 */
#pragma once

#include <QStringList>
#include <QVariant>

#include <ostream>

// How failed expectations print Qt's values.

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << QString(text).replace('\n', "\\n").replace('\r', "\\r").toStdString() << '"';
}

// Bytes outside the listed and unreserved characters appear as %XX, so a line break prints as
// %0D%0A.
inline void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    *out << '"' << bytes.toPercentEncoding(" !\"#&'()*+,/:;<=>?@").toStdString() << '"';
}

inline void PrintTo(const QVariant& value, std::ostream* out)
{
    *out << (value.isValid() ? value.toString().toStdString() : "null");
}

inline std::ostream& operator<<(std::ostream& out, const QString& text)
{
    return out << text.toStdString();
}

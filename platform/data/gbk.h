#pragma once

#include <QByteArray>
#include <QString>

/// Text is QString inside the program and GBK on the wire and in files.
namespace kovra::gbk {

/// Bytes that are not GBK become replacement characters.
QString decode(QByteArrayView bytes);

/// Throws an Error that names the character when GBK lacks one; nothing ever turns into "?".
QByteArray encode(QStringView text);

/// The length in GBK bytes, which is what the database's limits count.
qsizetype length(QStringView text);

/// The longest beginning of `text` that takes at most `bytes` bytes.
QString left(const QString& text, qsizetype bytes);

} // namespace kovra::gbk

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

/// The bytes of a character in GBK as one number: an ASCII character's own, a pair's lead byte above its
/// trail byte (0xB0A1 for 啊); 0 for a character that GBK lacks (and for U+0000). Texts in the order of these
/// numbers, character by character, are in the order of their bytes.
quint16 codeOf(char16_t character);

} // namespace kovra::gbk

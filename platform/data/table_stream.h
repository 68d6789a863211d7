#pragma once

#include "platform/data/row_set.h"

/// The comma-separated form in which tables travel. docs/protocol.md defines it.
namespace kovra {

/// A stream of this many bytes or more is refused: a row addresses its cells with 30 bits.
inline constexpr qsizetype kLargestTableStream = qsizetype(1) << 30;
/// The most memory that the table of one stream may take, its rows included.
inline constexpr qint64 kLargestTableCost = qint64(2) << 30;

/// Whether the bytes begin as a table stream does.
bool isTableStream(QByteArrayView bytes);

/// Throws an Error unless the bytes are one whole, well-formed stream.
RowSet readTableStream(QByteArrayView bytes);

QByteArray writeTableStream(const RowSet& rows);

} // namespace kovra

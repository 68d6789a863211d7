#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

/// The container of an .xls workbook: a small file system of sectors, holding named streams.
namespace kovra::sources {

bool isCompoundFile(QByteArrayView file);
/// A stream at the top of the container; nothing when there is none of that name.
std::optional<QByteArray> readStream(QByteArrayView file, const QString& name);
/// A container that holds this one stream, filled up with zeros.
QByteArray makeCompoundFile(const QString& name, QByteArrayView stream);

} // namespace kovra::sources

#pragma once

#include "standin/sql/database.h"

/// Attached files: listed in `in_file`, and served to anyone below kFileRoot.
namespace kovra::standin {

inline constexpr char kFileRoot[] = "/files/";

void createFileTables(Database& db);
/// Returns the new `file_h`.
qint64 addFile(Database& db, const QString& name, const QByteArray& content);
/// `url` is relative to kFileRoot.
std::optional<QByteArray> storedFile(Database& db, const QString& url);

} // namespace kovra::standin

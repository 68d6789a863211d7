#pragma once

#include "standin/action.h"

namespace kovra::standin {

void createArchivesData(Database& db);
Actions archivesActions();

namespace archives {

/// The album of a transfer note's sign-off pictures.
inline constexpr char kSignOffs[] = "dazcd";
QList<QByteArray> signOffPictures();

} // namespace archives
} // namespace kovra::standin

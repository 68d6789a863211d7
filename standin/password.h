#pragma once

#include <QString>

namespace kovra::standin {

/// "salt$hash", by PBKDF2. The salt is random unless one is given.
QString hashPassword(const QString& password, QByteArray salt = {});
bool passwordMatches(const QString& password, const QString& hash);

} // namespace kovra::standin

#pragma once

#include "framework/connection/request.h"

/// What the member records ask the server.
namespace kovra::internships {

/// The member account of a login name and password, both trimmed.
pub::Sql memberAccount(const QString& login, const QString& password);
/// The member's part-time and internship records.
pub::Sql memberRecords(qint64 member);
/// How many records of a type the institution's members hold with the employer, and with the job title
/// when there is one.
pub::Sql recordCount(int institution, int type, const QString& employer, const std::optional<QString>& title);

} // namespace kovra::internships

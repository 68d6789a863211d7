#pragma once

#include "framework/connection/request.h"
#include "platform/data/row_set.h"

/// Checks and request fields of the member side of the student records: change requests and passwords.
namespace kovra::students {

/// The comma text of the record columns that a waiting change request asks for, by its flags.
QString requestedFields(const Row& request);

/// One decision of `xszl/applyxsqqxg`. A blank reason is left out.
pub::RequestFields decisionFields(const QString& request, const QStringList& granted, const QString& reason);
/// Agrees to each of the requests with all that it asks for.
pub::RequestFields agreementFields(const RowSet& requests);
/// Refuses each of the requests, without a reason.
pub::RequestFields refusalFields(const RowSet& requests);

/// What is wrong with a new password and its confirmation; empty when nothing is.
QString passwordFault(const QString& password, const QString& confirmation);

/// The search for member accounts of the institution, by those of login, e-mail, card number and name
/// that are not blank. Nothing when all are.
std::optional<pub::Sql> memberSearch(const QStringList& values, int institution);

} // namespace kovra::students

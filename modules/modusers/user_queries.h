#pragma once

#include "framework/connection/request.h"

namespace kovra::users {

using pub::RequestFields;
using pub::Sql;

/// Whether the user's row holds a password, and never the password.
Sql passwordIsSet(const QString& user, const QString& institution);

/// The user and every user below, depth first, each before those it created.
Sql userTree(const QString& user);
/// The roles every function of which is meant for the institution's kind (`kindBit`).
Sql rolesForKind(int kindBit);
Sql ownRoles(const QString& user);
Sql majorsOfInstitution(const QString& institution, const QString& year);
/// `withDepartment` adds the department, which only the dialog's grid shows.
Sql ownMajors(const QString& user, const QString& year, bool withDepartment);
Sql roleMembers(const QStringList& users);
Sql majorMembers(const QStringList& users, const QString& year);
Sql roleFunctions();

} // namespace kovra::users

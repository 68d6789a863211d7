#pragma once

#include "framework/connection/request.h"
#include "modules/common/actions.h"

#include <optional>

namespace kovra::users {

using pub::RequestFields;
using pub::Sql;

/// A creator of 0, empty or below 1 marks the institution's top user.
bool isTopUser(const QString& owner);
/// The bit of `foryx` that marks the functions meant for an institution of this key.
int roleKindBit(const QString& institution);
/// What a new login name starts with: the institution's key, padded with "0" to three places.
QString loginPrefix(const QString& institution);
/// "单项功能" below 10000, "功能组" above.
QString roleKind(int role);

/// The education-level commands of the major grid: 0 above the bachelor, 1 the bachelor, 2 below.
bool isInLevelBand(int band, int level);

/// The own password form's local refusals, in their order; nothing when it may be sent.
std::optional<QString> ownPasswordFault(const QString& newPassword, const QString& confirmation);
RequestFields ownPasswordRequest(const QString& newPassword, const QString& oldPassword);
/// The words of the form's reply: nothing for a success.
std::optional<QString> ownPasswordRefusal(int reply);

/// What the user dialog's boxes hold when "提交" is pressed.
struct UserEntry
{
    QString key; ///< Empty for a new user.
    QString name;
    QString login;
    QString password;
    QString confirmation;
    QString active;
    QString roles; ///< The ticked keys, joined with ",".
    QString majors;
};

/// What the user was when the dialog opened.
struct UserOriginal
{
    QString name;
    QString active;
    QString roles;
    QString majors;
};

/// The lines of the validation message, each ending in a line feed; empty when there is nothing to say.
QString newUserFaults(const UserEntry& entry);
QString changedUserFaults(const UserEntry& entry);

RequestFields newUserRequest(const UserEntry& entry, const QString& institution);

struct UserChange
{
    RequestFields fields;
    bool isEmpty = true; ///< Only the key and an unchanged active flag.
    bool rolesSent = false;
    bool majorsSent = false;
    /// One's own account switched off, which is not sent: the row is made active again.
    bool activeRestored = false;
};
/// `isOneself` when the user is the one logged in.
UserChange userChange(const UserEntry& entry, const UserOriginal& original, bool isOneself);

/// The codes of "usermng/modifyuser" other than 0; an unknown positive one has empty words.
std::optional<QString> modifyUserRefusal(int reply);

} // namespace kovra::users

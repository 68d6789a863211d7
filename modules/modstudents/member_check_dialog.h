#pragma once

#include <QString>

#include <optional>

class QWidget;

namespace kovra::students {

/// The login and password of a member, as typed in the check that found the member.
struct MemberLogin
{
    QString login;
    QString password;
};

/// Logs a student member in, to show whose account an archive is to be bound to; `archive` names the student
/// whose archive is bound. Nothing when the user gave up.
std::optional<MemberLogin> checkMember(QWidget* owner, const QString& archive);

} // namespace kovra::students

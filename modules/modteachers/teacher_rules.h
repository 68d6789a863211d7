#pragma once

#include "framework/connection/request.h"

namespace kovra::teachers {

pub::Sql teachersOf(const QString& institution);

/// What the editor's boxes hold.
struct TeacherEntry
{
    QString key;
    QString login;
    QString name;
    QString password;
    QString confirmation;
    QString phone;
    QString address;
    QString idNumber;
    QString email;
    QString title;
    QString sex;
    QString active;
};

/// The lines of the check message, each ending in a line feed but the last password line; empty when
/// the entry may be sent.
QString newTeacherFaults(const TeacherEntry& entry);
QString changedTeacherFaults(const TeacherEntry& entry);

/// "teacher/addteacher": the login gets the institution's key in front.
pub::RequestFields newTeacherRequest(const TeacherEntry& entry, const QString& institution);

struct TeacherChange
{
    pub::RequestFields fields;
    bool isEmpty = true; ///< No password and no changed field: nothing is sent.
};
/// "teacher/modifyteacher" against the row as it was when the edit began.
TeacherChange teacherChange(const TeacherEntry& entry, const TeacherEntry& before);

} // namespace kovra::teachers

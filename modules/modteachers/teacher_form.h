#pragma once

class QWidget;

namespace kovra::teachers {

/// The member accounts of the institution's teachers.
QWidget* newTeacherForm();

} // namespace kovra::teachers

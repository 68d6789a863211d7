#pragma once

class QWidget;

namespace kovra::students {

/// The institution's register of graduating students, for the menu.
QWidget* newStudentList();

} // namespace kovra::students

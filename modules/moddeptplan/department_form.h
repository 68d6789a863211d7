#pragma once

class QWidget;

namespace kovra::deptplan {

/// Where a department reports the plans of its students to the employment office.
QWidget* newDepartmentForm();

} // namespace kovra::deptplan

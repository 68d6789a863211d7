#pragma once

class QWidget;

namespace kovra::deptplanold {

/// The earlier generation's plan reporting, for a department.
QWidget* newDepartmentForm();

} // namespace kovra::deptplanold

#pragma once

class QWidget;

namespace kovra::stats {

/// The employment data of the managed majors' students, searched and exported.
QWidget* newEmploymentForm();

} // namespace kovra::stats

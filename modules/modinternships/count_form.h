#pragma once

class QWidget;

namespace kovra::internships {

/// How many records the institution's members hold with one employer.
QWidget* newCountForm();

} // namespace kovra::internships

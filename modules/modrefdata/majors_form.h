#pragma once

class QWidget;

namespace kovra::refdata {

/// The institution's majors: this year's, those of earlier years, import and copy.
QWidget* newMajorsForm();

} // namespace kovra::refdata

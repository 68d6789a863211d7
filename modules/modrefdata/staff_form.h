#pragma once

class QWidget;

namespace kovra::refdata {

/// The people who do the institution's employment work.
QWidget* newStaffForm();

} // namespace kovra::refdata

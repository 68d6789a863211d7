#pragma once

class QWidget;

namespace kovra::students {

/// Finds member accounts of the institution and sets a new password for one of them.
QWidget* newPasswordsForm();

} // namespace kovra::students

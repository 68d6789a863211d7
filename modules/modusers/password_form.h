#pragma once

class QWidget;

namespace kovra::users {

/// The logged-in user changes their own password.
QWidget* newPasswordForm();

} // namespace kovra::users

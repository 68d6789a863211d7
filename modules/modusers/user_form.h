#pragma once

class QWidget;

namespace kovra::users {

/// The accounts that the logged-in user created, directly or further down.
QWidget* newUserForm();

} // namespace kovra::users

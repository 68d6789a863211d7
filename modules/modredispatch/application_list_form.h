#pragma once

class QWidget;

namespace kovra::redispatch {

/// The institution's list of re-dispatch applications, their review and the printed application form.
QWidget* newApplicationList();

} // namespace kovra::redispatch

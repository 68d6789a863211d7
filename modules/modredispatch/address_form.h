#pragma once

class QWidget;

namespace kovra::redispatch {

/// Where and how the students get their new certificates, as they read it.
QWidget* newAddressForm();

} // namespace kovra::redispatch

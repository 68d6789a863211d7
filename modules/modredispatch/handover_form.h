#pragma once

class QWidget;

namespace kovra::redispatch {

/// The new certificates: scanned in when they come, then collected by the students or sent by courier.
QWidget* newHandOverForm();

} // namespace kovra::redispatch

#pragma once

#include "platform/report/template.h"

class QPainter;

namespace kovra::report {

inline constexpr double kMillimetresPerInch = 25.4;

/// The painter's unit must be the millimetre. Lines break at the same places on every device. A text
/// that is too long for its rectangle is set smaller: nothing is ever cut off.
void paint(QPainter& painter, const Objects& objects);

/// How high a text's lines are at its width and size.
double heightOfText(const Object& object);

} // namespace kovra::report

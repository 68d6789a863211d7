#pragma once

#include <QtGlobal>

#include <optional>

class QWidget;

namespace kovra::students {

/// Asks for the governed major of the working year that students are moved into; nothing when none was
/// chosen.
std::optional<qint64> askTargetMajor(QWidget* owner);

} // namespace kovra::students

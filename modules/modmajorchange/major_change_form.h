#pragma once

class QWidget;

namespace kovra::majorchange {

/// Moves ticked students of the working year from one governed major to another.
QWidget* newMajorChangeForm();

} // namespace kovra::majorchange

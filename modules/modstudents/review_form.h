#pragma once

class QWidget;

namespace kovra::students {

/// The students' waiting change requests by governed major, for the menu.
QWidget* newReviewForm();

} // namespace kovra::students

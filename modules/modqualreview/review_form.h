#pragma once

class QWidget;

namespace kovra::qualreview {

/// Submits the governed majors' graduating students to the centre's qualification review.
QWidget* newReviewForm();

} // namespace kovra::qualreview

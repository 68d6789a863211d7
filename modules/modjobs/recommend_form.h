#pragma once

class QWidget;

namespace kovra::jobs {

/// The recommendation of students' résumés to the institution's open positions.
QWidget* newRecommendForm();

} // namespace kovra::jobs

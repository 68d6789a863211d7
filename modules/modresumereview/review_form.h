#pragma once

class QWidget;

namespace kovra::resumes {

/// The review of the résumés of the students whose majors the user governs.
QWidget* newReviewForm();

} // namespace kovra::resumes

#pragma once

class QWidget;

namespace kovra::rounds {

/// The open rounds of the working year: entering, reviewing, printing and exporting their figures.
QWidget* newRoundsForm();

} // namespace kovra::rounds

#pragma once

class QWidget;

namespace kovra::archives {

/// The archive destinations of the governed students, envelopes on the label printer, and their import.
QWidget* newDestinationsForm();

} // namespace kovra::archives

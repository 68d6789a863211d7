#pragma once

class QWidget;

namespace kovra::archives {

/// Sets the destinations of one governed major's students from a file: the major, the import wizard, then the
/// upload of the rows, which leaves those that were not saved, with the reason.
void importDestinations(QWidget* form);

} // namespace kovra::archives

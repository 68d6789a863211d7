#pragma once

class QWidget;

namespace kovra::archives {

/// The institution's delivery notes: create one, put archives on it by scanner or from a list of students,
/// see and change the archives on a note, and what has been received.
QWidget* newNotesForm();

} // namespace kovra::archives

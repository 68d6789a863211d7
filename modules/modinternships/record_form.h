#pragma once

class QWidget;

namespace kovra::internships {

/// A student member's part-time and internship records, kept on the member's behalf.
QWidget* newRecordForm();

} // namespace kovra::internships

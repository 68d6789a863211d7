#pragma once

class QWidget;

namespace kovra::refdata {

/// Exports the code tables that are needed to prepare files for import.
QWidget* newCodeExportForm();

} // namespace kovra::refdata

#pragma once

class QWidget;

namespace kovra::natexport {

/// The governed graduates of the working year in the national data layout.
QWidget* newNationalExportForm();

} // namespace kovra::natexport

#pragma once

#include "platform/data/mem_table.h"
#include "platform/report/report.h"

class QMenu;
class QToolButton;

namespace kovra::pub::tools {

/// Turns a button and a menu of six entries into a report toolbar: the button prints, and the menu prints,
/// designs, backs up, restores and resets the user's own design. That is kept in the program folder as
/// report/<the report's owner>_<dataSet>.fr3, by their object names.
///
/// Templates know `dataSet` as `reportDataSet`; the form may put more into the report's data.
/// False, with nothing changed, when something is missing or the menu has another number of entries.
bool prepareReport(report::Report* report, const QString& reportDataSet, MemTable* dataSet,
                   QToolButton* button, QMenu* popup, const QString& caption);

} // namespace kovra::pub::tools

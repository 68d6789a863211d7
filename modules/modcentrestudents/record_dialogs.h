#pragma once

#include "modules/modcentrestudents/centre_rules.h"

class QWidget;

namespace kovra {
class MemTable;
}

/// The read-only dialogs of the centre's list, and its column chooser.
namespace kovra::centre {

/// "Tzxxszl_gjForm": what happened to the current record, newest first.
void showTrajectory(QWidget* owner, const MemTable& rows);
/// "Tzxxszl_zgxcForm": the records and the registry's rows of the current record's identity number.
void showCrossCheck(QWidget* owner, const MemTable& rows);
/// "Tzxxszl_msgForm": a report of several lines.
void showReport(QWidget* owner, const QStringList& lines);
/// "Tzxxszl_setForm": the columns to show, starting from `shown`; nothing when cancelled.
std::optional<ListColumns> chooseListColumns(QWidget* owner, const ListColumns& shown);

} // namespace kovra::centre

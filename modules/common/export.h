#pragma once

#include "platform/data/mem_table.h"

class QWidget;

namespace kovra {

/// Runs the export wizard on the table's rows; true when it exported. The wizard remembers its choices
/// under the object names of `form` and `table`. `descriptions` go with the fields by position.
bool exportTable(QWidget* form, MemTable& table, const QStringList& descriptions = {});
/// exportTable(), and "导出完毕！" when it exported.
void exportAndTell(QWidget* form, MemTable& table);
/// The export button of a screen: exportAndTell(), but nothing for an empty table.
void ExportGridTable(QWidget* form, MemTable& table);

/// The usual export command: nothing for an empty table, and "导出完成！" after an export.
void exportList(QWidget* form, MemTable& table, const QStringList& descriptions = {});

} // namespace kovra

#pragma once

#include "platform/data/mem_table.h"

class QWidget;

namespace kovra {

/// How a screen exports a table.
struct ExportWay
{
    /// Shown after an export; nothing when empty.
    QString done;
    /// They go with the fields by position.
    QStringList descriptions;
    /// Whether the wizard opens for a table without rows, which otherwise does nothing.
    bool evenWhenEmpty = false;
};

/// Runs the export wizard on the table's rows; true when it exported. The wizard remembers its choices under
/// the object names of `form` and `table`.
bool exportRows(QWidget* form, MemTable& table, const ExportWay& way = {});

} // namespace kovra

#pragma once

#include "tests/support/client_test.h"

namespace kovra::test {

/// The records of the working year in the majors that the office's user manages, read row by row from the
/// seed.
QList<Row> officeRecords(standin::Database& db);

/// Each row of the grid, its cells joined by "|".
Texts rowTexts(const Grid& grid);

/// A workbook's first sheet as openpyxl reads it: each row's cells joined by "|", an empty one as "".
Texts readByOpenpyxl(const QString& file);

} // namespace kovra::test

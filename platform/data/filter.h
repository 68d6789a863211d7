#pragma once

#include "platform/data/row_set.h"

namespace kovra {

/// Compiles a filter expression: comparisons joined with AND and OR, AND binding closer, and grouped in
/// parentheses, such as `xb=2 AND xm='张*'` or `xz=1 AND (wsh>0 OR wtg>0)`.
///
/// A comparison is a field, one of `= <> < <= > >=`, and a number or a quoted text. In a text, a quote
/// is doubled, a backslash makes the next character plain, and a final `*` stands for any ending.
/// A null field satisfies only `<>`. An empty expression accepts every row; a wrong one is an Error.
RowFilter parseFilter(const QString& expression, const Fields& fields);

/// `value` as a quoted text that means just itself, whatever it holds.
QString filterText(const QString& value);
/// A quoted text that matches whatever begins with `beginning`.
QString filterPrefix(const QString& beginning);
/// `value` bare when it is a number, else as filterText() writes it.
QString filterValue(const QString& value);

} // namespace kovra

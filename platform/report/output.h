#pragma once

#include "platform/report/template.h"

namespace kovra::report {

/// Asks for the printer, the range and the copies, and prints. A failure is an Error; printed to a PDF
/// file, the file is replaced atomically, as by writePdf().
void print(const Sheets& sheets);
/// Prints on the system's default printer without asking. A failure, or no default printer, is an Error.
void printOnDefaultPrinter(const Sheets& sheets);
/// Replaces the file atomically. A failure is an Error.
void writePdf(const QString& path, const Sheets& sheets);

} // namespace kovra::report

#pragma once

#include <QString>

/// The texts of the package Fendrelstr.bpl, which is read on the first look-up.
namespace kovra::pub::string_table {

/// Empty for an id that the table lacks.
QString text(quint16 id);
void unload();

} // namespace kovra::pub::string_table

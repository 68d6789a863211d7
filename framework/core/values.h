#pragma once

#include <QString>

/// Helpers over plain values, for rules and screens alike: nothing here sees a widget.
namespace kovra::pub::tools {

/// Any 15 characters, or 18 that end in their GB 11643 check character.
bool sfzIsValid(const QString& number);

/// Bases for constStr().
inline constexpr quint16 kArchiveStateNames = 10020;
inline constexpr quint16 kUserKindNames = 10000;
inline constexpr quint16 kWorkStageNames = 20000;

/// The name of a status value. For a base of 2xxxx the value is a bit set, and the names are joined.
QString constStr(quint16 base, int value);
/// The text of a return code.
QString rvToString(int rv);

} // namespace kovra::pub::tools

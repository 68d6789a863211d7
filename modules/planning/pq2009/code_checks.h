#pragma once

#include <QString>

/// The form and the check character of an employer's official codes. They expect trimmed texts.
namespace kovra::planning {

/// The 9-character organisation code of GB 11714.
bool IsValidOrgCode(const QString& code);
/// The 15-digit business registration number, checked by ISO 7064 MOD 11,10.
bool IsValidRegNo(const QString& number);
/// The 18-character unified social credit code of GB 32100. All but the last letter may be lower case.
bool IsValidCreditCode(const QString& code);

/// Begins with a letter, and has one "@" with a dot somewhere, but not directly, after it.
bool IsValidEmail(const QString& address);

} // namespace kovra::planning

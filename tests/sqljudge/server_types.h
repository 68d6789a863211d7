#pragma once

#include <QString>

namespace kovra::judge {

/// `sql` with its literals typed, and its comparisons made, where the server's types differ from those
/// that PostgreSQL would infer:
/// - a text literal that is a result of a CASE, a comparand of a simple CASE, an argument of nullif or an
///   item of a select list joined by union, minus or intersect is a text, as on the server, which converts
///   it to no other type there (PostgreSQL would take it for whatever the other side is);
/// - a simple CASE and nullif compare with the database's own "=", not with the conversions of a rule,
///   since the server converts only in comparisons and arithmetic that the text writes.
/// A text it does not touch comes back as it is.
QString withServerTypes(const QString& sql);

} // namespace kovra::judge

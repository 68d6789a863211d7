#pragma once

#include <QString>

namespace kovra::standin {
class Database;
}

namespace kovra::judge {

/// The strict database's type of a column that the stand-in declares so: whole numbers stay whole, other
/// numbers are decimal, as the server's are, a date holds seconds, and text keeps its width.
QString strictTypeOf(const QString& declared);

/// The statements that make the stand-in's tables and views, in both its schemas, in the strict database:
/// each view a table of its columns, and each primary key a unique index, so that the database cannot
/// take a column for grouped because the key is, which the server cannot either.
QString strictSchemaOf(standin::Database& db);

} // namespace kovra::judge

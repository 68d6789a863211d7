#pragma once

#include "modules/modcentrestudents/centre_rules.h"

/// What the centre's student screens ask the server.
namespace kovra::centre {

/// The list's select list and joins, without conditions.
QString listSelect();
/// " where " and the authority and the level band.
Sql scopeWhere(int authority, LevelBand band);
/// The order of a search from the condition row.
QString listOrder();
/// The list's fields, no rows.
Sql emptyList();
/// The region of the managing authority.
Sql authorityRegion(int authority);
/// The majors of the year in the authority's band, with the name that the trees show.
Sql majorsOfYear(int authority, const QString& year, LevelBand band);
/// Every record of a student entered more than once in the year at one institution, but the latest.
Sql duplicateRecords(int authority, const QString& year, LevelBand band);
/// What happened to a record, newest first; of two changes in one second, the later.
Sql trajectoryOf(const QString& key);
/// The dispatch records and the graduate registry's rows of an identity number.
Sql recordsOfIdentity(const QString& identity);
Sql registryOfIdentity(const QString& identity);
/// The hardship categories.
Sql hardshipCategories();

} // namespace kovra::centre

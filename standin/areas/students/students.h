#pragma once

#include "standin/areas/area.h"

/// The institution's student records.
namespace kovra::standin {

void createStudentsData(Database& db);
Actions studentsActions();

/// The fields of `fields` that the request has, as a dispatch record stores them. The record's editors write
/// "none" as nothing, a single blank or, for one of `keys`, -1: each is null. The entrance date `rxsj` comes
/// as "2015-09-1 00:00:00" as well as "2015-09-01 00:00:00", and is stored as the latter; one that is no date
/// refuses the request.
FieldValues storedRecordValues(const Request& request, const QStringList& fields, const QStringList& keys);

} // namespace kovra::standin

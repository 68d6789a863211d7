#pragma once

#include "modules/planning/plan_profile.h"

/// The earlier generation of plan reporting, which describes a job by its unit nature `dwxz_h`.
namespace kovra::planning::earlier {

/// What the office's form and a department's have in common: the dialog, and the list but for its menus.
PlanProfile baseProfile(Side side);

/// The columns that the lists of both forms give these fields, in this order.
Columns columnsOf(std::initializer_list<const char*> fields);

/// The items that find a student, from the name to the major's name. Either alias may be empty.
QList<TSearchItem> studentItems(const QString& student, const QString& major);
/// The application's unit nature, without the categories. May ask the server.
TSearchItem natureItem();

} // namespace kovra::planning::earlier

#pragma once

#include "platform/widgets/grid_model.h"

/// Runs of columns that several plan lists and histories show alike, each titled once. A table is made of
/// them and of its own columns, in the order in which the user reads it.
namespace kovra::planning::columns {

/// The supervising body, the unit, and the unit as the employment rate counts it.
const Columns& unit();
/// Where the unit is and what the certificate is used for, as a history titles them.
const Columns& unitPlace();
/// When the department and the office filed the application.
const Columns& filingTimes();
/// The unit's contact and telephone.
const Columns& unitContact();
/// The family's address, postcode and telephone.
const Columns& home();
/// Who the student is: archive key, identity card, student number, campus, department, sex.
const Columns& student();
/// Origin, training mode and the normal-school flag.
const Columns& background();
/// The remark and where the archive goes.
const Columns& remarkAndArchive();

} // namespace kovra::planning::columns

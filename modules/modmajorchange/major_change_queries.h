#pragma once

#include "framework/connection/request.h"

namespace kovra::majorchange {

/// Archive states up to 10 of the current major, which may still change major.
pub::Sql studentsOfMajor(const QString& institution, const QString& major, const QString& year);

} // namespace kovra::majorchange

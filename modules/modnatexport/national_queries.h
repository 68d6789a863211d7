#pragma once

#include "modules/common/scope.h"

namespace kovra::natexport {

/// The layout after 2018 adds contact and campus columns and computes three columns its own way.
bool isLaterLayout(int year);

/// The passed graduates of the scope's governed majors: the basic source data, and with `withEmployment`
/// the employment data after it.
pub::Sql nationalGraduates(const Scope& scope, bool withEmployment);

} // namespace kovra::natexport

#pragma once

#include "modules/common/major_tree.h"

/// The trees of governed majors that the student list and the review of change requests show.
namespace kovra::students {

/// The student list's tree: levels and majors, with records, passed and bound. Without majors it is
/// the root alone, "<year>年管辖专业(0个专业)". `scope` is read at each refresh.
MajorTreeProfile registerMajors(const Scope& scope);

/// The node that lists the requests of all governed majors.
inline constexpr qint64 kAllRequests = -10000;

/// The majors with waiting change requests, and the node kAllRequests when there are a few.
MajorTreeProfile requestMajors(const Scope& scope);

} // namespace kovra::students

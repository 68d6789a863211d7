#pragma once

#include "platform/data/row.h"

class QWidget;

namespace kovra::refdata {

/// Edits a row of the staff list; one without a key is a new member. The new values of the row, its key
/// among them, once the server has stored the record; nothing when it has not.
std::optional<FieldValues> editStaffMember(QWidget* owner, const Row& member);

} // namespace kovra::refdata

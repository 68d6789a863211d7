#pragma once

namespace kovra {
class ListRows;
}

/// The list's commands on the review and on the member bindings of its records.
namespace kovra::centre {

/// "批量撤销审核状态": takes back the review of the ticked records that passed it.
void revokeReview(ListRows& list);
/// "转移绑定关系": moves the member of one of two ticked records of an institution to the other.
void moveBinding(ListRows& list);
/// "取消绑定": releases the binding of the current record.
void cancelBinding(ListRows& list);

} // namespace kovra::centre

#pragma once

#include "framework/connection/request.h"
#include "platform/data/record_fields.h"

/// Setting one field of several students at once: which field a list column offers, how the new value
/// is entered and checked, what is sent, and what the list then shows.
namespace kovra::students {

struct BatchKind
{
    int kind;
    QString column;      ///< The list's field whose column offers it; empty when no column does.
    RecordFields fields; ///< The field, and for a language its level. The label follows "修改字段为：".
};

/// Every kind, 1 to 36.
const QList<BatchKind>& batchKinds();
const BatchKind& batchKind(int kind);
/// The kind that a column of the list offers.
std::optional<int> batchKindOfColumn(const QString& field);

/// The check's message, at the first failure.
std::optional<QString> batchFault(const BatchKind& kind, const Entries& value);

/// The fields after `xsda_h` of each student's request.
pub::RequestFields batchFields(const BatchKind& kind, const Entries& value, int year);

/// The list's fields that the new value rewrites; none for a kind that no column offers.
FieldValues batchRowValues(const BatchKind& kind, const Entries& value);

} // namespace kovra::students

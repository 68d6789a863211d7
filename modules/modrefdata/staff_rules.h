#pragma once

#include "framework/connection/request.h"
#include "platform/data/record_fields.h"

/// Rules for a row of `y_gzry`.
namespace kovra::refdata {

/// A staff member's fields, in the order of the request.
const RecordFields& staffFields();

/// The record as lists of one element, without its key.
pub::RequestFields staffRequest(const Entries& member);
pub::RequestFields staffKey(const Row& member);

// Each reads the reply of an action, and returns why it was refused, or nothing.
std::optional<QString> insertRefusal(const QString& reply);
std::optional<QString> updateOrDeleteRefusal(const QString& reply);

} // namespace kovra::refdata

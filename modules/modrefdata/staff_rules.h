#pragma once

#include "framework/connection/request.h"
#include "platform/data/row.h"

/// Rules for a row of `y_gzry`.
namespace kovra::refdata {

/// The record as lists of one element, without its key.
pub::RequestFields staffRequest(const Row& member);
pub::RequestFields staffKey(const Row& member);

// Each reads the reply of an action, and returns why it was refused, or nothing.
std::optional<QString> insertRefusal(const QString& reply);
std::optional<QString> updateOrDeleteRefusal(const QString& reply);

} // namespace kovra::refdata

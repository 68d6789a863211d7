#pragma once

#include "framework/connection/request.h"
#include "platform/data/row.h"

/// Rules for the institution's own row of `y_yx`, with the region's name in `dq_mc`.
namespace kovra::refdata {

inline constexpr int kDescriptionBytes = 2000;
inline constexpr int kContactBytes = 1000;

/// A text that tells students whom to ask about something.
struct Contact
{
    const char* field;
    const char* editor;
    const char* caption;
    const char* tooLong;
};
extern const QList<Contact> kContacts;

/// Empty when the record can be sent.
QString institutionFault(const Row& record);
pub::RequestFields institutionRequest(const Row& record, const QString& time);

} // namespace kovra::refdata

#pragma once

#include "framework/connection/request.h"
#include "platform/data/record_fields.h"

/// The student dispatch record as the editor holds, checks and sends it.
namespace kovra::students {

using pub::RequestFields;

inline const QString kAddStudent = "xszl/addpqxs";
inline const QString kModifyStudent = "xszl/modifypqxs";
/// A modify succeeded with this or more; below it, the reply is the state that refused it.
inline constexpr int kModified = 10000;
/// The archive state of a record that has passed the qualification review. From it on the name, graduation,
/// training mode and normal-school flag are fixed and the record cannot be deleted; above it, also the
/// identity card and the sex.
inline constexpr int kReviewPassed = 10;

/// The groups of fields that a record's state fixes together.
enum StudentLock {
    Reviewed = 1, ///< Name, graduation, training mode, normal school: fixed and unsent from the review on.
    IdentityCard, ///< Fixed from the review on, and unsent past it.
    Sex,          ///< Fixed and unsent past the review.
    Ticket,       ///< Fixed from the review on, and always sent.
    Certificate,  ///< Origin and major: fixed and unsent once the registration certificate is printed.
};

/// The record's fields in the order of the request. `homeProvince` is the first two digits of the home
/// province's region code, whose origins must name a city.
RecordFields studentFields(int homeProvince = 0);

/// The editor's pages, by the object names of the fields' editors.
const QList<EditorPage>& studentPages();

/// The first check that the entry fails, in the editor's order.
std::optional<FieldFault> firstFault(const Entries& entries, int homeProvince);

/// How far a record has gone: what may still change, and what is sent.
struct RecordState
{
    bool isNew = true;
    int archiveState = 0;
    bool majorEditable = true; ///< False once the registration certificate is printed.
    int year = 0;              ///< The working year.
    int key = 0;               ///< xsda_h of a record that exists.
};

FieldLocks locksOf(const RecordState& state);

/// The request of an add or a modify, in the order that the server reads.
RequestFields studentRequest(const Entries& entries, const RecordState& state);

/// What the list's row shows of the stored record, its key among it.
FieldValues studentRowValues(const Entries& entries, int key);

} // namespace kovra::students

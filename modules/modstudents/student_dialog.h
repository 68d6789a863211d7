#pragma once

#include "platform/data/row.h"

class QWidget;

/// The editor of one student's dispatch record: it checks the entry and stores it on the server.
namespace kovra::students {

/// A record that the editor stored: what the list's row shows of it, and its major.
struct StoredStudent
{
    FieldValues row;
    qint64 major = -1;
};

/// Edits a new record with the usual defaults. `homeProvince` is the first two digits of the home
/// province's region code. Nothing when no record was stored.
std::optional<StoredStudent> addStudent(QWidget* owner, int homeProvince);
/// Edits the record of a list row. Origin and major stay fixed unless `majorEditable`.
std::optional<StoredStudent> modifyStudent(QWidget* owner, const Row& row, bool majorEditable,
                                           int homeProvince);

} // namespace kovra::students

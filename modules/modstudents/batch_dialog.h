#pragma once

#include "platform/data/row.h"

class QWidget;

/// Setting one field of the ticked students to one value, with a request for each of them.
namespace kovra::students {

/// What a batch change did.
struct BatchChange
{
    FieldValues row;             ///< What the changed students' rows now show.
    QList<int> changed;          ///< The students whose record was changed.
    std::optional<qint64> major; ///< The new major, whose details the rows show too.
};

/// Asks for the value of batch kind `kind` and sends it for each of `students`. Nothing when the user
/// cancelled; otherwise the requests were made, whatever their outcome.
std::optional<BatchChange> changeTicked(QWidget* owner, int kind, const QList<int>& students, int institution,
                                        int year);

} // namespace kovra::students

#pragma once

#include "platform/data/row_set.h"

#include <QHash>
#include <QVariant>

#include <optional>

namespace kovra::certificates {

/// The list table's fields: the student row, with campus, department and class in the receipt form.
Fields studentFields(bool withPlace);

/// What a scan's reply means: success appends, with the student's name when the server gave it; a
/// refusal carries its words.
struct ScanOutcome
{
    bool appends = false;
    QString name;    ///< For the result line; empty when the reply was a number.
    QString refusal; ///< Shown when the scan does not append.
};

/// `refusals` are the form's words for its reply codes; a negative code reads as the shared text.
ScanOutcome outcomeOf(const QVariant& reply, const QHash<int, QString>& refusals);

/// The holder of a certificate in words; another text stays as it is.
QString holderWords(const QString& holder);

} // namespace kovra::certificates

#pragma once

#include "framework/connection/request.h"

#include <QDate>

namespace kovra::refdata {

/// Both days count as a whole. A blank text is no condition.
struct DocumentSearch
{
    QDate firstDay;
    QDate lastDay;
    QString title;
    QString number;
    QString keyword;
    QString issuer;
};

pub::Sql documentsSentTo(const QString& institution, const DocumentSearch& search);
pub::Sql attachmentsOf(qint64 document);

} // namespace kovra::refdata

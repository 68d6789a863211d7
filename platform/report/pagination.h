#pragma once

#include "platform/data/row_set.h"
#include "platform/report/template.h"

#include <QMap>

namespace kovra::report {

/// What a template may name. What would need a script is a computed field or a variable here.
struct Data
{
    QMap<QString, RowSet> datasets;
    QMap<QString, QString> variables;
    QMap<QString, QByteArray> pictures;
};

/// Fills the template in and breaks it into sheets: the one layout behind preview, printer and PDF.
/// A name that the data lacks is an Error, for a sheet with a silent gap might be stamped and filed.
Sheets paginate(const Template& design, const Data& data);

} // namespace kovra::report

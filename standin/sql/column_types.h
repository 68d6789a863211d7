#pragma once

#include "platform/data/field.h"

#include <QVariant>

#include <functional>

namespace kovra::standin {

struct ResultColumn
{
    QString name;
    QString declaredType; ///< Empty for a computed column.
};

/// The fields of a query's result. SQLite knows no type for a computed column, so it is read off the
/// expression, which also works when there are no rows; the values have the last word.
Fields typedFields(const QString& sql, const QList<ResultColumn>& columns, const QList<QVariantList>& rows,
                   const std::function<QString(const QString& column)>& declaredTypeOf);

} // namespace kovra::standin

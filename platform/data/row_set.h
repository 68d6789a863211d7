#pragma once

#include "platform/data/row.h"

#include <functional>
#include <optional>

namespace kovra {

using RowFilter = std::function<bool(const Row&)>;

/// Accepts the rows whose field reads as the same text as `value`. Null equals only null.
RowFilter fieldEquals(const QString& field, const QVariant& value);

/// Fields and rows, as a query returns them. A value, cheap to copy.
class RowSet
{
public:
    RowSet() = default;
    /// Each of `rows` lists its values in the order of the fields.
    explicit RowSet(Fields fields, const QList<QVariantList>& rows = {});

    const Fields& fields() const { return fields_; }
    int size() const { return int(rows_.size()); }
    bool isEmpty() const { return rows_.isEmpty(); }
    const Row& operator[](int index) const { return rows_.at(index); }
    auto begin() const { return rows_.cbegin(); }
    auto end() const { return rows_.cend(); }

    /// The first row, or a row of nulls when there is none.
    Row first() const { return isEmpty() ? Row(fields_) : rows_.first(); }
    std::optional<Row> find(const QString& field, const QVariant& value) const;
    RowSet where(const RowFilter& accepts) const;
    RowSet where(const QString& field, const QVariant& value) const
    {
        return where(fieldEquals(field, value));
    }
    /// The same rows without the field `name`; all of them when there is no such field.
    RowSet without(const QString& name) const;
    QStringList texts(const FieldRef& field) const;
    qint64 sum(const FieldRef& field) const;

    /// `row` must have this set's fields.
    void append(Row row);

private:
    friend class MemTable;
    Fields fields_;
    QList<Row> rows_;
};

} // namespace kovra

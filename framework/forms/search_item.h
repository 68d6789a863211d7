#pragma once

#include "framework/connection/request.h"
#include "platform/data/row_set.h"
#include "platform/widgets/lookup_combo.h"

namespace kovra::pub {

/// The operators that a search item may offer. In a filter, the "text" ones quote their value.
enum SearchOperators : quint16 {
    opTextEqual = 1 << 0,
    opEqual = 1 << 1,
    opGreater = 1 << 2,
    opGreaterOrEqual = 1 << 3,
    opLess = 1 << 4,
    opLessOrEqual = 1 << 5,
    opLike = 1 << 6,
    opTextNotEqual = 1 << 7,
    opNotEqual = 1 << 8,
};

struct SearchOperator
{
    SearchOperators bit;
    const char* text;
    bool isQuoted;
};

/// A field that the search dialog offers.
struct TSearchItem
{
    QString caption;
    /// The column of the query. In a filter, a blank at its end makes the range operators compare texts.
    QString fieldName;
    int operators = 0;
    QStringList displayValues;
    /// Parallel to displayValues; when empty, a display value stands for itself.
    QStringList codeValues;
    /// The field of the table that a filter tests, when that is not fieldName less its alias.
    QString filterField;

    /// Offers the values of the rows.
    void AssignValues(const RowSet& rows, const QString& displayField, const QString& codeField);
    TSearchItem filteredOn(const QString& field) const;

    /// In the order in which the dialog lists them.
    QList<SearchOperator> offeredOperators() const;
    /// The code or value that a picked or typed text stands for; nothing when the lists lack it.
    std::optional<QString> valueOf(const QString& text) const;
    Sql searchCondition(const SearchOperator& op, const QString& value) const;
    QString filterCondition(const SearchOperator& op, const QString& value) const;
};

/// An item with "=" and "like".
TSearchItem textItem(const QString& caption, const QString& fieldName);
/// An item with "=" that offers names and searches by their codes.
TSearchItem codeItem(const QString& caption, const QString& fieldName, const Choices& choices);

struct TXbItem : TSearchItem
{
    TXbItem();
};

} // namespace kovra::pub

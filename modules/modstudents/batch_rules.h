#pragma once

#include "framework/connection/request.h"
#include "platform/data/row_set.h"

/// Setting one field of several students at once: which field a list column offers, how the new value
/// is entered and checked, what is sent, and what the list then shows.
namespace kovra::students {

enum class BatchInput {
    Line,
    Memo,
    Regions,
    Codes,     ///< A look-up list; `choices` names where its rows come from.
    Languages, ///< A language and one of its levels.
    Choice,    ///< A fixed pair: sex, or no and yes.
};

struct BatchKind
{
    int kind;
    QString label;  ///< What follows "修改字段为：".
    QString column; ///< The list's field whose column offers it; empty when no column does.
    BatchInput input;
    int limit = 0;       ///< The input's limit in GBK bytes.
    QString request;     ///< The record's field.
    QString requestYear; ///< The year that goes with a major.
    QString choices;     ///< A code table, "governed", "majors" or "classes"; for a Choice "sex" or "noyes".
    QString required;    ///< The message when it is left empty; empty when it may be.
    int longest = 0;     ///< A memo longer than this, in bytes, gets `tooLong`.
    QString tooLong;
    QString textField; ///< The list's fields that show the new value.
    QString valueField;
};

/// Every kind, 1 to 36.
const QList<BatchKind>& batchKinds();
const BatchKind& batchKind(int kind);
/// The kind that a column of the list offers.
std::optional<int> batchKindOfColumn(const QString& field);

/// The new value as entered.
struct BatchValue
{
    QString text; ///< Typed or shown.
    QString key;  ///< Of the chosen entry or node; empty for none.
    QString levelText;
    QString levelKey;
};

/// The check's message, at the first failure.
std::optional<QString> batchFault(const BatchKind& kind, const BatchValue& value);

/// The fields after `xsda_h` of each student's request.
pub::RequestFields batchFields(const BatchKind& kind, const BatchValue& value, int year);

/// What the list writes into the changed rows.
struct BatchResult
{
    QString newText;
    int newValue = -1;
    QString newLevelText;
    int newLevelValue = -1;
};
BatchResult batchResult(const BatchKind& kind, const BatchValue& value);
/// The list's fields that the result rewrites.
FieldValues batchRowValues(const BatchKind& kind, const BatchResult& result);

} // namespace kovra::students

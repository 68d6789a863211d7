#pragma once

#include "framework/connection/request.h"
#include "platform/data/row.h"

/// Changing one column of many records at once: what each column offers, how its value is checked, sent and
/// written back into the list.
namespace kovra::centre {

/// How a column's value is entered.
enum class BatchInput { Codes, Language, Region, Choice, Year, Memo, Postcode, Line };

struct BatchColumn
{
    QString field; ///< The list's column.
    QString label; ///< After "修改字段为：".
    BatchInput input;
    QString sent;      ///< The request's field.
    QString refusal;   ///< When nothing is chosen, or the text is too long.
    int bytes = 0;     ///< The limit of a text, in GBK bytes.
    QString codes;     ///< The cached table of a look-up, "c_mz".
    QString code;      ///< The list's code field that a look-up writes.
    QStringList items; ///< Of a fixed list.
};

/// The column, or nothing for one that cannot be changed so.
std::optional<BatchColumn> batchColumn(const QString& field);

/// What the user entered.
struct BatchEntry
{
    QString text;      ///< As typed, or the shown name of a choice.
    QVariant key;      ///< Of a look-up or a region; invalid for none.
    QString levelText; ///< Of a language's level.
    QVariant level;
    int position = -1; ///< Of a fixed list's item.
};

/// The new value of every ticked record: its request lines, and what the list's row then shows.
struct BatchValue
{
    pub::RequestFields lines;
    FieldValues row;
    bool review = false;
    bool certificate = false;
    bool plan = false;
};

/// The refusal, or the value. `homeRegion` is the authority's region, in whose province an origin must name a
/// city.
std::variant<QString, BatchValue> batchValueOf(const BatchColumn& column, const BatchEntry& entry,
                                               int homeRegion);

/// The request of one record.
pub::RequestFields batchRequest(const QString& key, const BatchValue& value);

/// One record's lines of the report, from its reply: the code, the certificate's number and the plan's
/// outcome.
QStringList batchReport(const QString& name, const BatchValue& value, int code, const QString& certificate,
                        int plan, const std::function<QString(int)>& codeText);

} // namespace kovra::centre

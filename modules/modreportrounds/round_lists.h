#pragma once

#include "framework/module.h"
#include "modules/modreportrounds/round_queries.h"

/// What the screens of this package have in common.
namespace kovra::rounds {

/// When the query fails the user is told, and there is nothing.
std::optional<RowSet> fetch(const Sql& sql);
/// The same into a table, which a failure leaves as it was.
bool fetchInto(MemTable& table, const Sql& sql);

Columns majorColumns();
QLabel* heading(const Round& round, const QString& name);

/// The rounds of a period above the major rows of one of them, with their totals.
class RoundLists
{
public:
    RoundLists(const Reporter& who, Period period, QWidget* owner);

    /// The two grids, to be laid out once.
    layout::Item panes() const;
    /// The round under the cursor.
    std::optional<Round> chosen() const;

    void loadRounds(const Text& year);
    /// Those of the chosen round. False when there is none, or the query failed.
    bool loadMajors();
    void exportRounds(const Text& year) const;
    void exportMajors() const;
    void showUnreported() const;

    MemTable rounds{"kbmMemTable1"};
    MemTable majors{"kbmMemTable2"};
    Grid* const roundGrid;
    Grid* const majorGrid;

private:
    void exportQuery(const QString& tableName, const Sql& sql) const;

    const Reporter& who_;
    Period period_;
    QWidget* owner_;
};

} // namespace kovra::rounds

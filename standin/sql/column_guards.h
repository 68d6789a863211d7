#pragma once

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

struct sqlite3;

namespace kovra::standin {

/// What the server's columns refuse, which SQLite's store anyway: a text longer than its varchar(n) in
/// the server's bytes (GBK, two for a Chinese character), and a text that is no number in a number
/// column. Each table of the main schema and of "tarvex" gets a trigger before insert and one before
/// update (of the values that it changes) that fail the statement with the server's message ("ORA-12899:
/// value too large for column "FENDREL"."T"."A" (actual: 12, maximum: 10)", "ORA-01722: invalid number"), so
/// that nothing is stored, whichever path writes.
class ColumnGuards
{
public:
    /// A guarded column: its name as the server writes it, and the bytes of text it holds, or -1 for a
    /// number column.
    struct Column
    {
        QString name;
        int limit;
    };

    /// Adds the functions that the triggers call.
    explicit ColumnGuards(sqlite3* db);
    Q_DISABLE_COPY_MOVE(ColumnGuards)

    /// Notes an action that SQLite's authoriser reports, with its first arguments and schema, while it
    /// prepares a statement: one that makes, changes or drops a table makes its guards stale, and one that
    /// attaches or detaches a schema those of every table.
    void notePrepared(int action, const char* first, const char* second, const char* schema);
    /// Guards anew the tables whose guards are stale, once the statements that made them so have run.
    void refresh();

    /// The guarded columns of a table's triggers, in the order in which they pass their values.
    const QList<Column>& columnsOf(int layout) const;

private:
    /// Makes the table's triggers afresh; returns the layout that they pass, -1 when there is none.
    int guard(const QString& schema, const QString& table, int layout);

    sqlite3* db_;
    QSet<QString> stale_;
    /// The schema as it was opened may hold tables.
    bool everyTable_ = true;
    struct Guarded
    {
        QString definition;
        int layout = -1;
    };
    /// Each table seen, by its qualified name.
    QHash<QString, Guarded> guarded_;
    QList<QList<Column>> layouts_;
};

} // namespace kovra::standin

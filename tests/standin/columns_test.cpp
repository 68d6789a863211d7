#include "platform/data/text.h"
#include "standin/sql/database.h"

#include "tests/support/printers.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>

namespace kovra::test {
namespace {

using standin::Database;

// Row k=1 of w is the one that the updates in these tests aim at, so its key has to stay 1.
class Columns : public ::testing::Test
{
protected:
    Columns()
    {
        db.script(R"(
create table w(k integer primary key, n integer, r real, a varchar(4), d date);
insert into w(k,n,a) values(1,7,'甲');
create table tarvex.s(k integer, a varchar(2));
)");
        // Column b arrives after the table was made, so the cases on it show that a column from
        // addColumns() is held to its width like a declared one.
        db.addColumns("w", {"b varchar(2)"});
    }

    /// Every stored row, to see that a refused write stored nothing.
    QString contents()
    {
        QStringList rows;
        // The six cells are the five declared columns and the added b. A further column of w would
        // need its index here, or a change to it would go unseen; the order by k keeps two
        // readings comparable.
        for (const Row& row : db.select("select * from w order by k"))
            rows.append(
                QStringList{row.text(0), row.text(1), row.text(2), row.text(3), row.text(4), row.text(5)}
                    .join('|'));
        return rows.join("; ");
    }

    /// The message of what `write` throws; empty when it stores.
    static QString failureOf(const std::function<void()>& write)
    {
        // Only Error becomes text. An exception of another type leaves this function and fails the
        // test that called it.
        try {
            write();
        } catch (const Error& failure) {
            return failure.message();
        }
        return {};
    }

    Database db{{}, {2026, 7, 1}};
};

/// A database file as a program without the guards left it: v's row holds more than c declares.
QString unguardedFile(const QTemporaryDir& folder)
{
    const QString file = folder.filePath("old.db");
    sqlite3* raw = nullptr;
    sqlite3_open(file.toUtf8().constData(), &raw);
    // SQLite itself does not enforce the length in varchar(1), so the plain library stores the
    // three letters of 'abc' in c.
    sqlite3_exec(raw,
                 "create table v(k integer, c varchar(1), d varchar(1)); insert into v values(1,'abc','x')",
                 nullptr, nullptr, nullptr);
    sqlite3_close(raw);
    return file;
}

/// Each way that the stand-in writes a value into a column of w.
const std::pair<const char*, std::function<void(Database&, const QString&, const QString&)>> kPaths[]{
    {"insert()",
     [](Database& db, const QString& column, const QString& value) {
         // The key is left out: k is an integer primary key, which SQLite fills in itself, so the
         // tested column alone decides whether the row is refused.
         db.insert("w", {{column, value}});
     }},
    {"insertRows()", [](Database& db, const QString& column,
                        const QString& value) { db.insertRows("w", column, {{value}}); }},
    {"update()",
     [](Database& db, const QString& column, const QString& value) {
         db.update("w", {{column, value}}, "k=?", {1});
     }},
    {"exec()",
     [](Database& db, const QString& column, const QString& value) {
         db.exec("update w set " + column + "=? where k=?", {value, 1});
     }},
    {"script()",
     [](Database& db, const QString& column, const QString& value) {
         // The value is pasted between quotes rather than bound, so a test value must not hold a
         // single quote.
         db.script("insert into w(" + column + ") values('" + value + "')");
     }},
    {"insert … select",
     [](Database& db, const QString& column, const QString& value) {
         // The select gives the value once for each row of w. With w empty nothing would be
         // inserted and no refusal would come, so this path relies on the fixture's row.
         db.exec("insert into w(" + column + ") select ? from w", {value});
     }},
};

// Tries each of the six paths with each of the six cases, 36 writes on one database. Since a
// refused write stores nothing, the contents read once at the start serve for every comparison.
TEST_F(Columns, EveryWriteRefusesWhatItsColumnCannotHoldWithTheServersMessageAndStoresNothing)
{
    struct Case
    {
        const char* column;
        QString value;
        const char* message;
    };
    // 甲乙x counts 2+2+1=5 bytes against the 4 of a, and 甲乙 counts 4 against the 2 of b. In 12O40
    // the third character is the letter O, and 1,5 has a comma for its point.
    const Case cases[]{
        // Bytes as the server counts them: a Chinese character is two.
        {"a", "甲乙x", R"(ORA-12899: value too large for column "FENDREL"."W"."A" (actual: 5, maximum: 4))"},
        {"a", "abcde", R"(ORA-12899: value too large for column "FENDREL"."W"."A" (actual: 5, maximum: 4))"},
        {"b", "甲乙", R"(ORA-12899: value too large for column "FENDREL"."W"."B" (actual: 4, maximum: 2))"},
        {"n", "abc", "ORA-01722: invalid number"},
        {"n", "12O40", "ORA-01722: invalid number"},
        {"r", "1,5", "ORA-01722: invalid number"},
    };
    const QString before = contents();
    for (const auto& [path, write] : kPaths) {
        for (const Case& c : cases) {
            SCOPED_TRACE(QString("%1 %2=%3").arg(path, c.column, c.value).toStdString());
            EXPECT_EQ(failureOf([&] { write(db, c.column, c.value); }), c.message);
            EXPECT_EQ(contents(), before);
        }
    }
}

TEST_F(Columns, WhatFitsIsStored)
{
    struct Case
    {
        const char* column;
        QString value;
        const char* stored;
    };
    // The texts fill their columns exactly: 甲乙 is 4 of 4 bytes and 甲 is 2 of 2. A text that reads
    // as a number is stored as that number, so ' 12 ' comes back as 12, .5 as 0.5 and 1e3 as 1000.
    const Case cases[]{
        {"a", "甲乙", "甲乙"}, {"a", "abcd", "abcd"},
        {"b", "甲", "甲"},     {"n", " 12 ", "12"},
        {"n", "-5", "-5"},     {"r", ".5", "0.5"},
        {"r", "1e3", "1000"},  {"d", "2026-07-01 10:00:00", "2026-07-01 10:00:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString("%1=%2").arg(c.column, c.value).toStdString());
        // Each case overwrites its column in the same row and reads it back at once, so what an
        // earlier case left there does not matter.
        EXPECT_EQ(failureOf([&] { db.update("w", {{c.column, c.value}}, "k=?", {1}); }), "");
        EXPECT_EQ(db.value(QString("select %1 from w where k=1").arg(c.column)).toString(), c.stored);
    }
    // A number written into a text column counts its digits.
    EXPECT_EQ(failureOf([&] { db.exec("update w set a=? where k=1", {12345}); }),
              R"(ORA-12899: value too large for column "FENDREL"."W"."A" (actual: 5, maximum: 4))");
}

TEST_F(Columns, TablesMadeOrRemadeLaterAndTheSitesSchemaAreHeldToTheirColumns)
{
    // The statement after the one that makes a table is already held to it.
    EXPECT_EQ(failureOf([&] { db.script("create table v(c varchar(1)); insert into v values('ab')"); }),
              R"(ORA-12899: value too large for column "FENDREL"."V"."C" (actual: 2, maximum: 1))");
    // The refused insert does not take the table with it: v can still be counted, and is empty.
    EXPECT_EQ(db.value("select count(*) from v").toInt(), 0);
    // A table remade under the same name has to be held to its new width: ab, 2 bytes, was too
    // long for varchar(1) and fits varchar(2).
    db.script("drop table v; create table v(c varchar(2)); insert into v values('ab')");
    EXPECT_EQ(db.value("select c from v").toString(), "ab");

    // The message names the schema that holds the table, here TARVEX, and not the owner of the
    // main tables.
    EXPECT_EQ(failureOf([&] {
                  db.insert("tarvex.s", {{"k", 1}, {"a", "abc"}});
              }),
              R"(ORA-12899: value too large for column "TARVEX"."S"."A" (actual: 3, maximum: 2))");
    EXPECT_EQ(db.value("select count(*) from tarvex.s").toInt(), 0);
}

// Each case makes or attaches a table whose column c takes one byte, then writes the two bytes of
// 'ab' into it. The making must succeed and the write must fail, whichever calls do the two.
TEST_F(Columns, ATableIsHeldToItsColumnsWhicheverWayItWasMade)
{
    // The folder is deleted with this object, so it has to outlive the databases that attach the
    // file in it.
    const QTemporaryDir folder;
    const QString old = unguardedFile(folder);
    const auto make = [](Database& db) { db.script("create table v(c varchar(1))"); };
    const auto insert = [](Database& db) { db.insert("v", {{"c", "ab"}}); };
    struct Case
    {
        const char* how;
        std::function<void(Database&)> made;
        std::function<void(Database&)> write; ///< Of 'ab' into c.
        // These defaults suit a v in the main schema; the attached file overrides both.
        const char* table = "v";
        const char* owner = "FENDREL";
    };
    const Case cases[]{
        {"by value(), written by exec()", [](Database& db) { db.value("create table v(c varchar(1))"); },
         [](Database& db) { db.exec("insert into v(c) values(?)", {"ab"}); }},
        {"by value(), written by script()", [](Database& db) { db.value("create table v(c varchar(1))"); },
         [](Database& db) { db.script("insert into v(c) values('ab')"); }},
        {"by exec()", [](Database& db) { db.exec("create table v(c varchar(1))"); }, insert},
        // The cached statement is prepared again as it runs, since the table that it made was dropped; and
        // value() brings no guard up to date itself.
        {"anew by a cached statement of exec(), written by value()",
         [](Database& db) {
             db.exec("create table v(c varchar(1))");
             db.exec("drop table v");
             db.exec("create table v(c varchar(1))");
         },
         [](Database& db) { db.value("insert into v(c) values('ab')"); }},
        // Its guards were undone with it, and it is made again as it was.
        {"again after a rolled-back script() made it",
         [&](Database& db) {
             // The throw leaves transaction() and undoes the create. If v were still there, the
             // second make(db) would fail, as its create has no "if not exists".
             try {
                 db.transaction([&] {
                     make(db);
                     throw Error("undone");
                 });
             } catch (const Error&) {
             }
             make(db);
         },
         insert},
        {"after a client's select",
         [&](Database& db) {
             db.selectForClient("select dummy from dual", {}, 0);
             make(db);
         },
         insert},
        {"in a file that script() attached",
         [&](Database& db) { db.script(concat("attach database '", old, "' as old")); },
         [](Database& db) {
             db.insert("old.v", {{"k", 2}, {"c", "ab"}});
         },
         "old.v", "OLD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        // A new database for each case keeps a v made by one from colliding with the next.
        Database fresh({}, {2026, 7, 1});
        EXPECT_EQ(failureOf([&] { c.made(fresh); }), "");
        EXPECT_EQ(failureOf([&] { c.write(fresh); }),
                  concat(R"(ORA-12899: value too large for column ")", c.owner,
                         R"("."V"."C" (actual: 2, maximum: 1))"));
        // Counts only 'ab', because the attached table already holds a row of its own, with 'abc'.
        EXPECT_EQ(fresh.value(concat("select count(*) from ", c.table, " where c='ab'")).toInt(), 0);
    }
}

TEST_F(Columns, ARowThatHoldsMoreThanItsColumnStillTakesAChangeOfAnotherColumn)
{
    const QTemporaryDir folder;
    db.script(concat("attach database '", unguardedFile(folder), "' as old"));
    // c holds 3 bytes where 1 is declared, yet the update names only d and passes, which leaves
    // abc and y. The next update writes c itself and is refused, although its 2 bytes are fewer
    // than those already stored.
    EXPECT_EQ(failureOf([&] { db.update("old.v", {{"d", "y"}}, "k=?", {1}); }), "");
    EXPECT_EQ(db.value("select c||d from old.v").toString(), "abcy");
    EXPECT_EQ(failureOf([&] {
                  db.update("old.v", {{"c", "ab"}}, "k=?", {1});
              }),
              R"(ORA-12899: value too large for column "OLD"."V"."C" (actual: 2, maximum: 1))");
}

} // namespace
} // namespace kovra::test

/*
 * Checks connection strings, ODBC sources and targets, and Access files. SQLite serves as the ODBC
 * database, with names and values full of quotes, brackets and semicolons that must arrive
 * unchanged. Access files are read through a reader program, or on Windows through a driver; the
 * tests that need sample databases skip themselves when these are absent. Results are mostly
 * compared as texts from cellsOf(), where a leading apostrophe marks a text, "null" marks a
 * missing value and the first row holds the column names.
 */
#include "platform/data/files.h"
#include "platform/sources/bytes.h"
#include "platform/sources/connection_string.h"
#include "tests/exchange/tables.h"
#include "tests/support/desktop_test.h"
#include "tests/support/folders.h"

#include <bit>
#include <random>

using namespace kovra;
using namespace kovra::sources;
using namespace kovra::test;

namespace {

using Databases = DesktopTest;

TEST(ConnectionStrings, AnyValueReadsBackAndOrdinaryOnesStayAsTyped)
{
    // An equals sign, an inner space or a quote in the middle does not make quoting necessary.
    for (const QString value : {"", "D:\\我的 文档\\a=b's.xls", "a\"b"})
        EXPECT_EQ(connectionValue(value), value);
    // Each of these would be cut, trimmed or taken for quoting if it were written as it is.
    for (const QString value : {"a;Provider=x", "\"a\"", "'", " a ", "{a}};b", "a\";b"}) {
        for (const QString& entry : {"Key = " + connectionValue(value) + ';', odbcEntry("Key", value)}) {
            // The entry lies between two others: a value that ends too late would swallow "last",
            // and an unquoted "a;Provider=x" would bring in a second provider. The look-ups also
            // show that the case of a key does not matter.
            const ConnectionString connection("Provider=p;" + entry + "last=1");
            EXPECT_EQ((Texts{connection["provider"], connection["KEY"], connection["Last"]}),
                      (Texts{"p", value, "1"}));
        }
    }
}

TEST(ConnectionStrings, EveryPasswordIsMasked)
{
    // A semicolon within braces or quotes belongs to the password, and a quote that is never
    // closed hides the rest of the string. In the last case the doubled quotes belong to a
    // connection string nested within another. Spaces and other entries stay as typed.
    const QList<std::pair<QString, QString>> cases{
        {"DSN=a; UID = b;", "DSN=a; UID = b;"},
        {"DSN=a; pwd = secret;UID=b", "DSN=a; pwd = ******;UID=b"},
        {"PWD={se;cret};Password='se;cret'", "PWD=******;Password=******"},
        {"Jet OLEDB:Database Password=\"se;cret", "Jet OLEDB:Database Password=******"},
        {"Extended Properties=\"DSN=a;PWD=\"\"se;cret\"\"\";", "Extended Properties=\"DSN=a;PWD=******\";"},
    };
    for (const auto& [typed, shown] : cases)
        EXPECT_EQ(ConnectionString(typed).masked(), shown);
}

TEST_F(Databases, OdbcReadsTablesAndViewsWhateverTheirNames)
{
    SKIP_UNLESS_SQLITE_THROUGH_ODBC();
    // The table's name has a space, a quote and a closing bracket, and the view is named with an
    // SQL keyword, so neither can be read without proper quoting. The last number has 18 digits,
    // more than a double holds exactly.
    runInSqlite(path("库.db"), R"(
        create table "学生 ""名单]" (姓名 varchar(20), "a b" integer, c double, d timestamp, e bit, f text, g bigint);
        insert into "学生 ""名单]" values ('张三', 3, 0.25, '2026-05-18 09:30:00', 1, printf('%.3000c', '长'), 440103199001010011);
        insert into "学生 ""名单]" values ('', null, null, null, null, null, null);
        create view "order" as select 姓名 from "学生 ""名单]")");
    const auto source =
        openSource("Provider=MSDASQL.1;Extended Properties=\"" + sqliteConnection(path("库.db")) + '"');
    EXPECT_THAT(source->tables(), testing::UnorderedElementsAre("学生 \"名单]", "order"));
    // The empty text of the second record reads as a lone apostrophe and so stays distinct from
    // the nulls beside it.
    EXPECT_EQ(cellsOf(source->read("学生 \"名单]")),
              (Cells{
                  {"'姓名", "'a b", "'c", "'d", "'e", "'f", "'g"},
                  {"'张三", "3", "0.25", "2026-05-18 09:30:00", "True", '\'' + QString("长").repeated(3000),
                   "440103199001010011"},
                  {"'", "null", "null", "null", "null", "null", "null"},
              }));
    EXPECT_EQ(source->columns("学生 \"名单]")[3].type, DataType::Date);
    EXPECT_EQ(source->read("order").rowCount(), 2);
    // The whole text is taken as a name and reported as a table that does not exist.
    EXPECT_EQ(failureOf([&] { source->read("order; drop view x"); }), "找不到数据表“order; drop view x”！");
}

TEST_F(Databases, OdbcWritesAnyNamesAndGoesOnAfterARefusal)
{
    SKIP_UNLESS_SQLITE_THROUGH_ODBC();
    // Closes a bracket and a parenthesis and goes on with a statement of its own, in case the name
    // reached the SQL unquoted.
    const QString table = "t](x); drop table \"y";
    const auto target = openTarget(sqliteConnection(path("a.db")));
    EXPECT_FALSE(target->hasTable(table));
    target->createTable(table, {{"姓名] text, [z", "text unique"}, {"n", "bigint"}});
    EXPECT_TRUE(target->hasTable(table));
    target->insert({"'); --", qint64(440103199001010011)});
    // Repeats a text in a unique column. The refusal concerns this record alone: the next insert
    // succeeds, and the table ends up with two records.
    EXPECT_THROW(target->insert({"'); --", qint64(2)}), RecordRefused);
    target->insert({"李四", {}});
    EXPECT_EQ(cellsOf(openSource(sqliteConnection(path("a.db")))->read(table)),
              (Cells{{"'姓名] text, [z", "'n"}, {"''); --", "440103199001010011"}, {"'李四", "null"}}));
}

TEST_F(Databases, TheAccessReaderRunsOnlyFromTheProgramFolder)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "Windows reads Access files through its own driver, without a reader program.";
#else
    ASSERT_TRUE(QDir().mkpath(path("elsewhere")));
    // A decoy with the reader's name, which leaves a file ending in ".ran" beside itself if it is
    // started.
    writeFile(path("elsewhere/fendrel-access"), "#!/bin/sh\n/usr/bin/touch \"$0.ran\"\n");
    QFile(path("elsewhere/fendrel-access")).setPermissions(QFile::ReadOwner | QFile::ExeOwner);
    writeFile(path("a.mdb"), "not a database");
    const QByteArray usualPath = qgetenv("PATH");
    // The real reader is on the search path too, behind the decoy, and must not be found that way
    // either.
    qputenv("PATH", (path("elsewhere") + ':' + binFolder()).toUtf8());

    EXPECT_EQ(failureOf([&] { readTable(path("a.mdb")); }),
              "找不到读取Access数据库的程序“" + path("fendrel-access") + "”，请重新安装本程序！");
    EXPECT_FALSE(QFile::exists(path("elsewhere/fendrel-access.ran")));
    // With the reader in the program folder the message changes: now it is the content of the file
    // that is refused.
    QFile::link(binFolder() + "fendrel-access", path("fendrel-access"));
    EXPECT_EQ(failureOf([&] { readTable(path("a.mdb")); }), "文件不是Access数据库，或者已损坏、已加密！");
    qputenv("PATH", usualPath);
#endif
}

/// The sample databases are another project's, and lie beside the repository.
class AccessFiles : public DesktopTest
{
protected:
    void SetUp() override
    {
        // A skip in SetUp() also keeps the test's body from running, so the tests need not look
        // for the samples themselves.
        if (!QFile::exists(sample("types-2007.accdb")))
            GTEST_SKIP() << "there are no sample databases in " << sample({});
        QFile::link(binFolder() + "fendrel-access", path("fendrel-access"));
    }

    static QString sample(const QString& name) { return sourceFolder() + "../shared/samples/access/" + name; }

    /// Why the samples cannot be read here: Windows reads them through its own Access driver.
    static QString driverRefusal()
    {
        return odbcRefusal("Driver={Microsoft Access Driver (*.mdb, *.accdb)};DBQ="
                           + QDir::toNativeSeparators(sample("types-2007.accdb")));
    }
};

TEST_F(AccessFiles, AreReadWithTheirTypes)
{
    if (const QString refusal = driverRefusal(); !refusal.isEmpty())
        GTEST_SKIP() << "Windows' Access ODBC driver cannot be reached here: " << refusal.toStdString();
    const auto source = openSource(connectionTo(sample("types-2007.accdb")));
    EXPECT_EQ(source->tables(), (Texts{"Table1", "Table2", "Table3", "Table4"}));
    const SourceTable table = source->read("Table1");
    EXPECT_EQ(cellsOf(table).mid(1), (Cells{
                                         {"'a", "'b", "0", "0", "0", "0", "1981-12-12", "'0", "False"},
                                         {"'abcdefg", "'hijklmnop", "2", "222", "333333333", "444.555",
                                          "1974-09-21", "'3.5", "True"},
                                     }));
    EXPECT_EQ(table.columns[table.indexOf("H")].type, DataType::Currency);
    // These numeric columns are expected as texts, as the apostrophes show.
    EXPECT_EQ(cellsOf(readTable(sample("numeric-2000.mdb")))[1],
              (Texts{"'some data", "'1", "'0", "'0", "'4", "'-1", "'1"}));
    EXPECT_EQ(readTable(sample("longtext-2016.accdb")).value(0, 1).toString().size(), 5000);
}

/// The sample with its column "F" of doubles declared one of large numbers, whose eight bytes lie in a row
/// just as those of a double do.
QByteArray withLargeNumbers(QByteArray file)
{
    constexpr qsizetype pageSize = 4096;
    constexpr qsizetype columnSize = 25;
    // Goes through the file page by page and changes one byte, the type in the description of
    // column F. The rows stay as they are, so the eight bytes of each double are then read as a
    // whole number.
    for (qsizetype page = 0; page + pageSize <= file.size(); page += pageSize) {
        if (file[page] != 2 || file[page + 1] != 1) // Not a table's definition.
            continue;
        // Tries each offset, and stops early enough for a description of 25 bytes to lie within
        // the page.
        for (qsizetype at = page; at < page + pageSize - columnSize; ++at) {
            // Column numbers start at 0, so F is 5. Type, number and the length of 8 bytes must
            // all fit, which makes a chance match unlikely.
            const bool isColumnF = file[at] == 7 && numberAt<quint16>(file, at + 5) == 5;
            if (isColumnF && numberAt<quint16>(file, at + 23) == 8) {
                file[at] = 0x13;
                return file;
            }
        }
    }
    // Fails the test without leaving the function, which has to return a file.
    ADD_FAILURE() << "no column F";
    return file;
}

TEST_F(AccessFiles, LargeNumbersAreReadAsWholeNumbers)
{
    if (const QString refusal = driverRefusal(); !refusal.isEmpty())
        GTEST_SKIP() << "Windows' Access ODBC driver cannot be reached here: " << refusal.toStdString();
    writeFile(path("large.accdb"), withLargeNumbers(readFile(sample("types-2007.accdb"))));
    const SourceTable table = openSource(connectionTo(path("large.accdb")))->read("Table1");
    const int column = table.indexOf("F");
    // Stops the test here, as a column of -1 would be used as an index below.
    ASSERT_GE(column, 0);
    EXPECT_EQ(table.columns[column].type, DataType::BigInt);
    // The double 0 consists of zero bits, so it reads as 0; 444.555 becomes the whole number that
    // has the same 64 bits.
    EXPECT_EQ(table.value(0, column), 0);
    EXPECT_EQ(table.value(1, column), std::bit_cast<qint64>(444.555));
}

TEST_F(AccessFiles, DamagedOnesGiveAMessageAndNeverCrashTheClient)
{
    const QByteArray good = readFile(sample("numeric-2000.mdb"));
    const auto failureWith = [&](const QByteArray& bytes) {
        writeFile(path("a.mdb"), bytes);
        return failureOf([&] { readTable(path("a.mdb")); });
    };
    for (const qsizetype size : {0, 100, 4096, 40960, 100'000})
        EXPECT_NE(failureWith(good.first(size)), "no error") << size;
    std::mt19937 random(1);
    for (int round = 0; round < 20; ++round) {
        QByteArray bytes = good;
        for (int i = 0; i < 200; ++i)
            bytes[qsizetype(random() % quint32(bytes.size()))] = char(random());
        // A damaged file may still be readable, so the outcome is not checked, just that the test
        // program survives it.
        failureWith(bytes);
    }
}

} // namespace

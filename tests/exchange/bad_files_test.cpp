/*
 * Feeds damaged, shortened and mutated xlsx, xls and dBASE files to the reader, and blocks or
 * kills the writer halfway. The reading tests take the bytes of a good file, change them and read
 * them back under a name of the same kind, where a message is acceptable but a crash or a huge
 * allocation is not. The writing tests look at the folder afterwards, to see that the old file is
 * whole and no scratch file stays. Random changes start from a fixed seed, so a failure can be
 * repeated.
 */
#include "platform/data/files.h"
#include "platform/sources/bytes.h"
#include "platform/sources/compound_file.h"
#include "tests/exchange/tables.h"
#include "tests/support/desktop_test.h"
#include "tests/support/mutation.h"
#include "tests/support/sanitizers.h"

#include <QThread>

#include <csignal>
#ifndef Q_OS_WIN
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

using namespace kovra;
using namespace kovra::sources;
using namespace kovra::test;

/// Whatever believes a declared length and allocates it ends the test.
extern "C" const char* __asan_default_options()
{
    // AddressSanitizer finds this function by its name when the program starts. The macro's text
    // and the limit join into one literal, with the limit of 200 MB for a single allocation at its
    // end.
    return FENDREL_TEST_ASAN_OPTIONS ":max_allocation_size_mb=200";
}

namespace {

const NewColumns kColumns{{"姓名", "character(20)"}, {"人数", "number"}, {"日期", "date"}, {"备注", "memo"}};
const QVariantList kRow{"张三", qint64(3), QDate(2026, 5, 18), "很长的备注"};
const QString kDamaged = "文件已损坏或不完整！";

class BadFiles : public DesktopTest
{
protected:
    // For a .dbf, the memo column puts a .dbt beside the table, which several tests then read and
    // change.
    QByteArray goodFile(const QString& name)
    {
        writeTable(path(name), kColumns, {kRow, kRow, kRow});
        return readFile(path(name));
    }

    /// The message that reading `bytes` under that name ends with. A memo file is read through its table.
    QString failureWith(const QString& name, const QByteArray& bytes)
    {
        // The file is still open while readTable() reads it, so the bytes must reach the disk
        // without waiting in a buffer.
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        file.write(bytes);
        return failureOf([&] { readTable(path(name).replace(".dbt", ".dbf")); });
    }

    // Hidden files count too, so that a scratch file with a hidden name is noticed.
    QMap<QString, QByteArray> folderContents()
    {
        QMap<QString, QByteArray> files;
        for (const QString& name : QDir(path(".")).entryList(QDir::Files | QDir::Hidden))
            files.insert(name, readFile(path(name)));
        return files;
    }
};

TEST_F(BadFiles, EmptyForeignAndTruncatedFilesGiveAMessage)
{
    for (const char* name : {"a.xlsx", "a.xls", "a.dbf"}) {
        SCOPED_TRACE(name);
        const QByteArray good = goodFile(name);
        EXPECT_NE(failureWith(name, "<html><table><tr><td>姓名</td></tr></table></html>"), "no error");
        // Cuts 37 bytes apart fall at changing places within the blocks of a file. In an xls,
        // known by its first byte, cuts that take 513 bytes or fewer off the end are not tried; in
        // the others, just the cut of a single byte is left out.
        for (qsizetype size = 0; size < good.size() - 512 * good.startsWith('\xD0') - 1; size += 37)
            EXPECT_NE(failureWith(name, good.first(size)), "no error") << size;
    }
    goodFile("a.dbf");
    EXPECT_EQ(failureWith("a.dbt", readFile(path("a.dbt")).first(1030)), kDamaged);
    QFile::remove(path("a.dbt"));
    EXPECT_TRUE(failureOf([&] { readTable(path("a.dbf")); }).contains("a.dbt"));
}

TEST_F(BadFiles, MutatedFilesNeverCrash)
{
    writeByOtherPrograms(path("."));
    std::mt19937 random(1);
    const auto overwritten = [&](QByteArray bytes) { // Keeps the offsets, and so gets further in.
        for (int i = 0; i < 6; ++i)
            bytes[qsizetype(random() % quint32(bytes.size()))] = char(random());
        return bytes;
    };
    goodFile("a.xls");
    goodFile("a.dbf");
    for (const char* name : {"shared.xlsx", "a.xls", "a.dbf", "a.dbt", "other.dbf", "other.dbt"}) {
        const QByteArray good = readFile(path(name));
        // A changed file may still read without error, so the message is ignored here: what counts
        // is that the program survives.
        for (int round = 0; round < 200; ++round)
            failureWith(name, round % 2 ? mutated(good, random) : overwritten(good));
        // Shows that the good bytes still read, and puts them back: a.dbf must be whole again
        // before a.dbt is damaged, because the memos are read through their table.
        EXPECT_EQ(failureWith(name, good), "no error");
    }
    // The damage goes into the first 2000 bytes of the stream and a sound container is built
    // around it, so that the container's checks do not stop the file before its records are read.
    const QByteArray records = readStream(readFile(path("plain.xls")), "Workbook").value();
    for (int round = 0; round < 100; ++round)
        failureWith("b.xls",
                    makeCompoundFile("Workbook", overwritten(records.first(2000)) + records.mid(2000)));
}

TEST_F(BadFiles, DeclaredLengthsAreNotBelieved)
{
    // Replaces four bytes by four, so nothing behind them moves. The number 0x7FFFFFFF is the
    // largest signed one of 32 bits.
    const auto patched = [](QByteArray bytes, qsizetype at, quint32 number) {
        return bytes.replace(at, 4, Bytes().u32(number));
    };
    const QByteArray dbf = goodFile("a.dbf");
    EXPECT_EQ(failureWith("a.dbt", patched(readFile(path("a.dbt")), 516, 0x7FFFFFFF)), kDamaged);
    EXPECT_EQ(failureWith("a.dbf", patched(dbf, 4, 0x7FFFFFFF)), kDamaged);

    const QByteArray xls = goodFile("a.xls");
    // A directory entry begins with the stream's name in UTF-16, so the place of the name is where
    // the entry starts.
    const qsizetype entry = xls.indexOf(Bytes().utf16(u"Workbook"));
    EXPECT_EQ(failureWith("a.xls", patched(xls, 44, 0x7FFFFFFF)), kDamaged);          // Table sectors.
    EXPECT_EQ(failureWith("a.xls", patched(xls, entry + 120, 0x7FFFFFFF)), kDamaged); // The stream.
    EXPECT_EQ(failureWith("a.xls", patched(xls, xls.size() - 508, 0)), kDamaged);     // A circle.
    // This record merely announces the range in use, so an absurd range must not keep the cells
    // from being read.
    const qsizetype dimensions = xls.indexOf(Bytes().u16(0x200).u16(14));
    EXPECT_EQ(failureWith("a.xls", patched(xls, dimensions + 8, 0x7FFFFFFF)), "no error");

    const QByteArray xlsx = goodFile("a.xlsx");
    // The last mention of the name is in the zip's central directory. There it follows 46 bytes of
    // header, so 22 bytes before it, at offset 24, lies the unpacked size.
    failureWith("a.xlsx", patched(xlsx, xlsx.lastIndexOf("xl/worksheets/sheet1.xml") - 22, 0x7FFFFFFF));
    writeByOtherPrograms(path("."));
    for (const char* name : {"bad-row.xlsx", "bad-column.xlsx", "bad-string.xlsx", "bad-xml.xlsx"})
        EXPECT_EQ(failureOf([&] { readTable(path(name)); }), kDamaged) << name;
    EXPECT_EQ(readTable(path("far-corner.xlsx")).value(3, 10), 1);
}

TEST_F(BadFiles, WhereverTheDiskFillsUpTheOldFileStaysWhole)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "A full disk is made with a file size limit, which Windows lacks.";
#else
    QList<QVariantList> rows;
    for (int row = 0; row < 60; ++row)
        rows.append({"新", qint64(row), QDate(2026, 1, 1), QString::number(row)});
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Writing beyond the limit raises this signal, which would end the test program. Once it is
    // ignored, the write fails with an error instead, much as on a full disk.
    std::signal(SIGXFSZ, SIG_IGN);

    for (const char* name : {"a.xlsx", "a.xls", "a.dbf"}) {
        goodFile(name);
        const auto before = folderContents();
        // The room grows by 700 bytes until the export succeeds, so that it fails at a different
        // point in each round.
        for (rlim_t room = 0;; room += 700) {
            // Lowers the soft limit alone: without privileges, a lowered hard limit could not be
            // raised again.
            const rlimit small{room, usual.rlim_max};
            setrlimit(RLIMIT_FSIZE, &small);
            const QString failure = failureOf([&] { writeTable(path(name), kColumns, rows); });
            // The limit holds for the whole process, so it is lifted before the test reads the
            // folder or reports anything.
            setrlimit(RLIMIT_FSIZE, &usual);
            if (failure == "no error")
                break;
            ASSERT_TRUE(folderContents() == before) << name << " with room for " << room;
        }
        EXPECT_EQ(cellsOf(readTable(path(name))).last(), (Texts{"'新", "59", "2026-01-01", "'59"})) << name;
    }
#endif
}

TEST_F(BadFiles, AKilledWorkbookExportLeavesNoScratchBehindTheNextExport)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "The export is killed in a child process, which Windows does not fork.";
#else
    const auto entries = [&](const QString& folder) {
        return QDir(path(folder)).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    };
    ASSERT_TRUE(QDir().mkpath(path("temp")) && QDir().mkpath(path("out")));
    const QByteArray usualTemp = qgetenv("TMPDIR");
    qputenv("TMPDIR", path("temp").toUtf8());
    // Enough rows to keep the export busy until it is killed.
    const QList<QVariantList> rows(200'000, kRow);
    const pid_t exporter = fork();
    if (exporter == 0) {
        writeTable(path("out/a.xlsx"), kColumns, rows);
        // Leaves at once, without the clean-up and the remaining tests that the child has
        // inherited from its parent.
        std::_Exit(EXIT_SUCCESS);
    }
    // Waits up to 5 seconds, 1000 times 5 ms, for the first file to appear; the 200 ms after that
    // let the export get well into its writing.
    for (int wait = 0; wait < 1000 && entries("temp").isEmpty() && entries("out").isEmpty(); ++wait)
        QThread::msleep(5);
    QThread::msleep(200);
    int status = 0;
    // 0 means that the child still runs. If it had finished, the kill would prove nothing.
    ASSERT_EQ(waitpid(exporter, &status, WNOHANG), 0) << "the export ended before it could be killed";
    kill(exporter, SIGKILL);
    waitpid(exporter, &status, 0);
    qputenv("TMPDIR", usualTemp);

    // The temporary folder must be empty right after the kill, while leftovers beside the target
    // may wait until the next export clears them.
    EXPECT_EQ(entries("temp"), Texts{});
    writeTable(path("out/a.xlsx"), kColumns, {kRow});
    EXPECT_EQ(entries("out"), Texts{"a.xlsx"});
#endif
}

TEST_F(BadFiles, ADbaseTableThatCannotBeReplacedKeepsItsMemos)
{
    goodFile("a.dbf");
    const QByteArray memos = readFile(path("a.dbt"));
    const auto target = openTarget(connectionTo(path("a.dbf")));
    target->createTable("a", kColumns);
    // A folder that is not empty now has the table's name, so the finished table cannot take its
    // place.
    ASSERT_TRUE(QFile::remove(path("a.dbf")) && QDir().mkpath(path("a.dbf/in-the-way")));
    EXPECT_NE(failureOf([&] { target->finish(); }), "no error");
    EXPECT_EQ(readFile(path("a.dbt")), memos);
}

} // namespace

/*
 * Runs the built updater as a separate process and checks its effects through files and the
 * server's log. One test follows it over several starts, from a first installation to a start with
 * nothing new. The other kills it at chosen moments and lets the next run recover. Both rely on
 * the fixture's folder, which holds the program, its configuration and the installed files
 * together.
 */
#include "platform/data/files.h"
#include "tests/support/folders.h"
#include "tests/updater/updater_test.h"

#include <QDeadlineTimer>
#include <QProcess>

namespace kovra::test {
namespace {

/// The program itself, in a folder that has none of our libraries.
class Program : public UpdaterTest
{
public:
    Program()
    {
        QFile::copy(binFolder() + "Dorvel", path("Dorvel"));
        // The process gets exactly this environment, so it has to begin as a copy of the system's.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("ASAN_OPTIONS", "detect_leaks=0"); // The font library leaks.
        dorvel.setProcessEnvironment(environment);
        dorvel.setProgram(path("Dorvel"));
    }

    void run()
    {
        dorvel.start();
        // A failed ASSERT returns from run() only; the test that called it goes on.
        ASSERT_TRUE(dorvel.waitForFinished(60'000));
        ASSERT_TRUE(dorvel.exitStatus() == QProcess::NormalExit && dorvel.exitCode() == 0)
            << dorvel.readAllStandardError().toStdString();
    }

    QProcess dorvel;
};

TEST_F(Program, UpdatesFromTheServerThatIsUpAndOnlyOnce)
{
    const QString live = server.url();
    server.publish("modplan.bpl", "plan 1");
    server.publish("modstudents.bpl", "students 1");
    run();
    // Removes the traces of the first start, so that the next call reports the second one.
    started();

    server.publish("modplan.bpl", "plan 2");
    // The last server is tried first, so the unreachable one has to fail before the live one is
    // used. mid(1) drops the old url= line and keeps the program and the recorded versions.
    configure(Texts{"url=" + live + " 备用", "url=" + kDown + " 主站"} + configuration().mid(1));
    server.requests();
    run();
    // Only the changed package is named, since modstudents.bpl is as recorded.
    EXPECT_EQ(started(), (Texts{live, live, "modplan.bpl"}));
    EXPECT_EQ(content("modplan.bpl"), "plan 2");
    EXPECT_EQ(configuration().mid(0, 3),
              (Texts{"url=" + kDown + " 主站", "url=" + live + " 备用", "run=client"}));
    EXPECT_EQ(server.requests(),
              (Texts{"/universityS/updatefilelist?secure=qjx", "/Dorvel/universityS/modplan.bpl"}));

    std::promise<std::string> agent;
    server.misbehave("updatefilelist", [&](const httplib::Request& request, httplib::Response&) {
        // The fault only listens: it returns false, and the server answers as usual.
        agent.set_value(request.get_header_value("User-Agent"));
        return false;
    });
    run();
    EXPECT_EQ(started(), (Texts{live, live}));
    // Must stop the test on failure, because get() below would wait for ever if no request had set
    // the value.
    ASSERT_EQ(server.requests(), Texts{"/universityS/updatefilelist?secure=qjx"});
    EXPECT_EQ(agent.get_future().get(), "Dorvel");
}

TEST_F(Program, KilledAtAnyPointItLeavesWholeFilesAndTrueRecords)
{
    const Texts files{"a.bpl", "b.bpl", "c.bpl"};
    const QByteArray fresh(4 << 20, 'n');
    Texts installed = configuration();
    for (const QString& file : files) {
        server.publish(file, fresh);
        installed.append("bin=" + file + "|old_3");
    }

    // Restores the old state, starts the program and kills it once `isTime` holds. The loop polls
    // without sleeping, so that little time passes between the moment and the kill.
    const auto killWhen = [&](const std::function<bool()>& isTime) {
        configure(installed);
        for (const QString& file : files)
            writeFile(path(file), "old");
        dorvel.start();
        for (const QDeadlineTimer deadline(60'000); !isTime();)
            ASSERT_FALSE(deadline.hasExpired());
        dorvel.kill();
        dorvel.waitForFinished();
        for (const QString& file : files) {
            const bool recordedAsOld = recordedVersion(file) == "old_3";
            // A new file may still carry its old record, as that costs only another download. An
            // old file with a new record would never be updated again, so the old content demands
            // the old record.
            EXPECT_TRUE(content(file) == fresh || (content(file) == "old" && recordedAsOld)) << file;
        }
    };
    const auto expectRecovery = [&] {
        run();
        started();
        for (const QString& file : files) {
            EXPECT_TRUE(content(file) == fresh) << file;
            EXPECT_TRUE(recordedVersion(file).endsWith(concat("_", fresh.size()))) << file;
        }
    };

    for (const QString& file : files) {
        SCOPED_TRACE(file);
        // The count must start from zero for each file, or the stall of the previous one would
        // trigger the kill at once.
        server.stalls = 0;
        server.misbehave(file, server.stall(fresh.size() / 2, fresh.size()));
        killWhen([&] { return server.stalls > 0; }); // Halfway through its download.
        server.misbehave(file, nullptr);
        server.requests();
        expectRecovery();
        // Files finished before the kill were recorded and are not fetched again: a kill during
        // b.bpl leaves 3 - 1 = 2 downloads, b.bpl and c.bpl.
        EXPECT_EQ(server.requests().filter(".bpl").size(), files.size() - files.indexOf(file));

        // "old" is three bytes long. A missing file has size 0, so a gap between removing and
        // replacing it would be caught as well.
        killWhen([&] { return QFileInfo(path(file)).size() != 3; }); // The moment it changes.
        expectRecovery();
    }
}

} // namespace
} // namespace kovra::test

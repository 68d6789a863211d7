/*
 * Checks the updater's logic without its dialog: how the configuration is read and written, how
 * download addresses are formed, and how a session picks a server and queues files. The session
 * tests write a configuration, let LoadSyncInfo fetch the list from the local server, then compare
 * the outcome, the queue and the file left on disk. The order of the url= lines matters
 * throughout, as the last one is the current server and is tried first.
 */
#include "framework/forms/login_dialog.h"
#include "platform/data/files.h"
#include "platform/data/settings.h"
#include "tests/updater/updater_test.h"
#include "updater/sync_session.h"

namespace kovra::test {
namespace {

using namespace updater;
using enum SyncSession::Outcome;

TEST(SyncConfig, ReadsAndWritesBack)
{
    // "url=ABCD " and 510 letters make 519 bytes. What follows on the same line is read as a line
    // of its own, which is why run=tail takes effect without a line break.
    const QByteArray longName(510, 'n');
    // The expected lines show the rules. The first of two equal addresses wins, but the last of
    // two equal files. A name equal to its address is dropped. Keys and file names are
    // case-sensitive, an empty run= does not clear an earlier one, and txt= is written back as
    // bin=. Only the first bar separates, so a\b has the version 1|2.
    const std::pair<QByteArray, Texts> cases[]{
        {"url=A a\r\nurl=B\r\nurl=C c d\r\n", {"url=B", "url=A a", "url=C c d", "run="}},
        {"url=A first\nurl=A second\nurl=B B\nrun=x\nrun:y", {"url=A first", "url=B", "run=y"}},
        {"txt=a\\b|1|2\nbin=c\nbin=C|1\nbin=C|2\nURL=A\nnote=x\nurl\nrun=x\nrun=",
         {"run=x", "bin=C|2", "bin=a\\b|1|2", "bin=c|"}},
        {"url=ABCD " + longName + "run=tail\n", {"url=ABCD " + longName, "run=tail"}},
        {"url=A \x81 b\n", {"url=A ? b", "run="}},
    };
    for (const auto& [file, written] : cases)
        EXPECT_EQ(SyncConfig::parse(file).toLines(), written);
}

TEST(UpdateProtocol, FormsDownloadAddresses)
{
    // The server's own port is dropped unless a download port is given, and the folder Dorvel goes
    // in front of the path. An address without a path stays as it is.
    const std::array<QString, 3> cases[]{
        {"http://host:7001/universityS/", "", "http://host/Dorvel/universityS/"},
        {"https://host/centerS/", "", "https://host/Dorvel/centerS/"},
        {"http://host:7001", "", "http://host:7001"},
        {"http://host:7001/universityS/", "8080", "http://host:8080/Dorvel/universityS/"},
    };
    for (const auto& [server, port, base] : cases)
        EXPECT_EQ(downloadBase(server, port), base);
    // The character is escaped as its two GBK bytes, not as UTF-8, and the backslash becomes a
    // slash. An unescaped # would begin a fragment and cut the name short.
    EXPECT_EQ(downloadUrl("http://host/", "report\\表 1#.fr3"), "http://host/report/%B1%ED%201%23.fr3");
}

class Session : public UpdaterTest
{
public:
    /// A whole run that downloads nothing.
    SyncSession::Outcome load() const
    {
        return SyncSession(serverListFile()).LoadSyncInfo({}, [] {});
    }
    void list(const QString& servlet, const QString& reply)
    {
        // The servlet is matched as the end of a path, so a servlet whose name ends in the same
        // letters would get this reply too.
        server.misbehave(servlet + "/updatefilelist", UpdateServer::text(reply.toUtf8()));
    }
};

TEST_F(Session, QueuesWhatDiffers)
{
    configure({"url=" + server.url(), "run=old", "bin=same|1_5", "txt=newer|1_5"});
    const Texts before = configuration();
    // The redirect is not in first place and is not followed. SAME and same are different files,
    // and the second entry for newer replaces the version of the first.
    list("universityS", "run=new\r\nredirect=http://late/\nbin=same|1_5\nbin=SAME|x\ntxt=newer|1_7\n"
                        "other=x\nbin=newer|2_4000000000x_9");
    {
        SyncSession session(serverListFile());
        ASSERT_EQ(session.LoadSyncInfo({}, [] {}), Loaded);
        EXPECT_EQ(session.GetRunProgram(), "new");
        // Both entries for newer count: 7 + 4,000,000,000, the digits after the first underscore
        // up to the x. SAME has no size and adds nothing. The sum does not fit into 32 bits with a
        // sign.
        EXPECT_EQ(session.GetPendingBytes(), 4'000'000'007);
        EXPECT_EQ(session.NextPendingFile({})->path, "SAME");
        EXPECT_EQ(session.NextPendingFile({{"SAME", ""}})->version, "2_4000000000x_9");
        // Files named in the argument are passed over, so with both named nothing is left.
        EXPECT_FALSE(session.NextPendingFile({{"SAME", ""}, {"newer", ""}}));
    }
    EXPECT_EQ(server.requests(), Texts{"/universityS/updatefilelist?secure=qjx"});
    // Loading alone records neither the new program nor the new versions.
    EXPECT_EQ(configuration(), before);
}

TEST_F(Session, FailsOverAndFollowsRedirects)
{
    const auto line = [&](const char* servlet, const char* name = "") {
        return "url=" + server.url(servlet) + name;
    };
    server.misbehave("broken/updatefilelist", UpdateServer::text("bin=page|1_1", 503));
    server.misbehave("cut/updatefilelist", UpdateServer::breakOff(20, 100));
    server.misbehave("endless/updatefilelist", UpdateServer::endless());
    list("toB", "redirect=" + server.url("b"));
    list("loop", "redirect=" + server.url("loop"));
    list("option", "redirect=-platform");
    list("moved", "\r\nredirect=" + server.url("b") + " new");

    // The servlets a and b have no fault and answer normally. Status 503 moves on to the next
    // server, whereas a reply that is cut off or endless ends in NoConnection although a would
    // answer.
    const struct
    {
        Texts before;
        SyncSession::Outcome outcome;
        Texts after; ///< Empty when the file must stay as it is.
    } cases[]{
        {{line("a"), line("b"), "url=" + kDown}, Loaded, {"url=" + kDown, line("a"), line("b"), "run="}},
        {{line("a"), line("broken")}, Loaded, {line("broken"), line("a"), "run="}},
        {{line("broken"), "url=" + kDown}, NoConnection},
        {{line("a"), line("cut")}, NoConnection},
        {{line("a"), line("endless")}, NoConnection},
        {{line("a"), line("moved")}, Loaded, {line("a"), line("b", " new"), "run="}},
        {{line("B"), line("toB")}, Loaded, {line("toB"), line("B"), "run="}},
        {{line("b", " old"), line("a"), line("toB")}, Loaded, {line("a"), line("b"), "run="}},
        {{line("loop", " name")}, NoConnection},
        {{line("option")}, Failed},
        {{line("a"), "url="}, Failed},
    };
    for (const auto& [before, outcome, after] : cases) {
        SCOPED_TRACE(before.join(' '));
        configure(before);
        EXPECT_EQ(load(), outcome);
        // Where a server has answered, it must now stand last, with the program's line after it.
        EXPECT_EQ(configuration(), after.isEmpty() ? before : after);
    }
}

TEST_F(Session, SharesTheConfigurationWithTheLoginDialog)
{
    configure({"url=" + server.url(), "url=" + kDown + " 主 站", "run=client", "bin=a.bpl|1_5"});
    // The unreachable server is last and fails, so loading makes the other one current, which the
    // login dialog then shows.
    ASSERT_EQ(load(), Loaded);
    {
        pub::TfrmLogin login;
        login.show();
        EXPECT_EQ(login.GetServerAddress(), server.url());
        pick(login, "cbxServer", "主 站");
    }
    // New sessions read the file afresh, after the block above has destroyed the login dialog.
    EXPECT_EQ(SyncSession(serverListFile()).GetCurrentServerUrl(), kDown);
    EXPECT_EQ(SyncSession(serverListFile()).GetRunProgram(), "client");
    EXPECT_EQ(recordedVersion("a.bpl"), "1_5");
}

TEST_F(Session, SendsTheAccessCodeOfTheSettingsThroughTheSystemProxy)
{
    writeLines(settingsFile(), {"[updater]", "accessCode=abc"});
    EXPECT_EQ(load(), Failed);
    server.requests();

    // The name in the address does not resolve, so the request can reach the test's server only as
    // a proxy. A proxy is sent the full address, which is what the log shows.
    qputenv("http_proxy", concat("http://127.0.0.1:", server.port()).toUtf8());
    configure({"url=http://updates.invalid:7001/universityS/"});
    load();
    // The variable belongs to the whole process and would divert the requests of later tests.
    qunsetenv("http_proxy");
    EXPECT_EQ(server.requests(), Texts{"http://updates.invalid:7001/universityS/updatefilelist?secure=abc"});
}

} // namespace
} // namespace kovra::test

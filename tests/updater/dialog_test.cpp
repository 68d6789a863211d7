/*
 * Works the update dialog against a local HTTP server and checks what the user is told, which
 * arguments the started program gets and what is on disk afterwards. A test first sets up the
 * configuration, the published files and the server's faults, then calls run(), which lets a
 * callback act as the user and waits for the dialog to close. Configuration, faults and the log of
 * requests carry over from one run to the next within a test, so tests with several runs replace
 * or empty them in between.
 */
#include "platform/data/files.h"
#include "platform/data/settings.h"
#include "tests/support/full_disk.h"
#include "tests/updater/updater_test.h"
#include "updater/sync_dialog.h"

namespace kovra::test {
namespace {

using updater::SyncDlg;
using Server = UpdateServer;

class Dialog : public UpdaterTest
{
public:
    /// Shows the dialog, lets `user` work it, and waits for it to close.
    void run(const std::function<void(QWidget&)>& user = {})
    {
        // The dialog lives only as long as this call, so whatever a test checks after run() is
        // checked with the dialog destroyed. A failed ASSERT in `user` leaves only that callback,
        // and the wait below still follows.
        SyncDlg dialog;
        dialog.show();
        if (user)
            user(dialog);
        EXPECT_TRUE(waitFor([&] { return !dialog.isVisible(); }, 30'000));
    }

    // The program gets the server's address twice, then the updated packages as a single argument
    // joined by colons. Without packages that third argument is absent, not empty.
    Texts startedWith(const Texts& packages = {}) const
    {
        return Texts{server.url(), server.url()} + packages;
    }

    // The reasons stand one to a line below the heading. The tests pass them sorted by file, as
    // the dialog shows them.
    static Texts givenUp(const Texts& lines)
    {
        return {plain("以下文件未能更新，将启动已安装的程序。 | " + lines.join('\n'))};
    }

    /// Two packages of 1,000 bytes, of which the second stops halfway.
    void stallInSecondFile()
    {
        server.publish("a.bpl", QByteArray(1000, 'a'));
        server.publish("b.bpl", QByteArray(1000, 'b'));
        // The ending includes the folder, so the same file under another servlet arrives whole.
        // With a.bpl done and b.bpl halted, progress rests at (1000 + 500) / 2000, which is the 75
        // percent that the tests wait for.
        server.misbehave("universityS/b.bpl", server.stall(500, 1000));
    }

    // Waits for the exact value, so it suits a download that halts there; a value that is merely
    // passed through could be missed between two looks.
    static bool reaches(QWidget& dialog, int percent)
    {
        return waitFor([&] { return find<QProgressBar>(dialog, "progress").value() == percent; });
    }
};

TEST_F(Dialog, InstallsIntoFoldersAndNamesOnlyPackages)
{
    // The names cover a subfolder, a name that differs from it only in the separator, endings in
    // three spellings, characters that a shell would act on, and a file that is no package.
    const Texts files{"a/b.bpl", "a_b.bpl", "c.Bpl", "d $(touch x).BPL", "report/就业 协议.fr3"};
    for (const QString& file : files)
        server.publish(file, file.toUtf8());
    server.publish("empty", "");
    server.publish("fendrel", kClient);
    // No run= line is configured here, so the program to start has to come from the server.
    configure({"url=" + server.url()});

    run();
    // Only .bpl and .BPL count as packages: c.Bpl and the .fr3 file are installed but not named.
    // Folders are written with a backslash.
    EXPECT_EQ(started(), startedWith({"a\\b.bpl:a_b.bpl:d $(touch x).BPL"}));
    for (const QString& file : files)
        EXPECT_EQ(content(file), file.toUtf8());
    EXPECT_EQ(content("empty"), "");
    EXPECT_EQ(content("seen.cfg"), content("Dorvel.cfg"));
    // This holds for an emptied folder as well as for one that has been removed.
    EXPECT_TRUE(QDir(path("_update_temp_dir")).isEmpty());
}

TEST_F(Dialog, SaysWhyThereIsNoUpdateAndStartsWhatIsInstalled)
{
    // Neither address has a server behind it, so both attempts fail and the program is started
    // with the first address of the list.
    const QString other = "http://127.0.0.1:1/first/";
    configure({"url=" + other, "url=" + kDown, "run=client"});
    run([](QWidget& dialog) {
        EXPECT_FALSE(isEnabled(dialog, "closeButton") || isEnabled(dialog, "serverList"));
    });
    EXPECT_EQ(told(), Texts{plain("连接服务器失败！忽略文件同步。")});
    // The additional parentheses keep the macro from splitting its arguments at the comma inside
    // the braces.
    EXPECT_EQ(started(), (Texts{other, other}));

    configure({"url=" + server.url(), "run=client"});
    server.misbehave("updatefilelist", Server::text("bin=a.bpl|1_5\nerror=closed\n"));
    run();
    EXPECT_EQ(told(), Texts{plain("初始化同步信息失败！")});
    EXPECT_EQ(started(), startedWith());

    // The version has no underscore and so gives no size. The file is not requested, but the
    // program still starts.
    server.misbehave("updatefilelist", Server::text("bin=a.bpl|sizeless\n"));
    run();
    EXPECT_EQ(started(), startedWith());
    // The log has not been emptied since the test began, so this covers the earlier runs too.
    EXPECT_EQ(server.requests().filter("a.bpl"), Texts());
}

TEST_F(Dialog, StartsNothingWithoutAServerOrAProgram)
{
    const QString url = "url=" + server.url();
    // The cases are no program at all, a program that does not exist, and the fixture's own client
    // named through path(), which is refused although the file is there.
    const std::pair<Texts, QString> cases[]{
        {{url}, "启动程序失败！ | 未指定要启动的程序。"},
        {{url, "run=gone"}, "启动程序失败！ | gone：文件不存在或无法运行"},
        {{url, "run=" + path("client")}, "启动程序失败！ | " + path("client") + "：不在程序目录内"},
    };
    for (const auto& [lines, message] : cases) {
        configure(lines);
        run();
        EXPECT_EQ(told(), Texts{plain(message)});
    }
    // One check is enough for the three runs, because the file "started" stays until started()
    // removes it.
    EXPECT_TRUE(nothingStarted());
}

TEST_F(Dialog, NamesTheServerListThatIsMissingOrGivesNoServer)
{
    const QString file = QDir::toNativeSeparators(path("Dorvel.cfg"));
    const QString form = "每行“url=服务器地址 名称”列出一个服务器。";
    configure({"run=client", "url="});
    run();
    EXPECT_EQ(told(),
              Texts{plain("初始化同步信息失败！ | 服务器列表文件“" + file + "”中没有服务器：" + form)});

    QFile::remove(path("Dorvel.cfg"));
    run();
    EXPECT_EQ(told(), Texts{plain("初始化同步信息失败！ | 找不到服务器列表文件“" + file
                                  + "”：它应在程序目录中，" + form)});
    // The run must not create the list that it did not find.
    EXPECT_EQ(content("Dorvel.cfg"), "missing");
    EXPECT_TRUE(nothingStarted());
}

TEST_F(Dialog, StartsNoProgramThatALinkLeadsOutOfTheProgramFolderTo)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "A link made here is a shortcut on Windows, which is a file of its own.";
#else
    const QTemporaryDir outside;
    writeFile(QDir(outside.path()).filePath("client"), kClient);
    // The file can be executed, so a refusal comes from where the link leads and not from a
    // program that cannot run.
    QFile::setPermissions(QDir(outside.path()).filePath("client"), QFile::ReadOwner | QFile::ExeOwner);
    // One link is to a folder on the way to the program and the other to the program itself; both
    // must be followed before the place is judged.
    ASSERT_TRUE(QFile::link(outside.path(), path("elsewhere")));
    ASSERT_TRUE(QFile::link(QDir(outside.path()).filePath("client"), path("linked")));
    for (const QString program : {"elsewhere/client", "linked"}) {
        configure({"url=" + server.url(), "run=" + program});
        run();
        EXPECT_EQ(told(), Texts{plain("启动程序失败！ | " + program + "：不在程序目录内")});
        EXPECT_TRUE(nothingStarted());
    }
#endif
}

TEST_F(Dialog, RefusesPathsThatLeaveTheProgramFolder)
{
    const QTemporaryDir outside;
    // One step up and down again, which reaches the outside folder when the program's folder is
    // its neighbour.
    const QString up = "../" + QDir(outside.path()).dirName();
    // An absolute path, a climb with slashes, a climb with backslashes hidden behind a harmless
    // first folder, a drive, a network share and the parent folder itself.
    Texts hostile{outside.filePath("a"),
                  up + "/b",
                  QString("x/../" + up + "/c").replace('/', '\\'),
                  "C:\\d",
                  "\\\\e\\f",
                  ".."};
    QString list = "run=" + up + "/run\nbin=good.bpl|1_5\n";
    for (const QString& file : hostile)
        list += "bin=" + file + "|1_5\n";
    // One fault answers both kinds of request: those with the parameter `secure` get the list, and
    // others get five bytes, which is the size that 1_5 promises for good.bpl.
    server.misbehave("", [list](const httplib::Request& request, httplib::Response& reply) {
        return Server::text(request.has_param("secure") ? list.toUtf8() : "12345")(request, reply);
    });

    run();
    (hostile << up + "/run").sort();
    // The pattern matches the end of a string, so the replacement appends the reason to each path.
    // The program's path was added and the list sorted just before, to match the order shown.
    EXPECT_EQ(told(), givenUp(hostile.replaceInStrings(QRegularExpression("$"), "：不在程序目录内")));
    EXPECT_EQ(started(), startedWith({"good.bpl"}));
    EXPECT_TRUE(QDir(outside.path()).isEmpty());
    // The good file is recorded and the program stays `client`: the refused run= line has not
    // replaced it.
    EXPECT_EQ(configuration(), (Texts{"url=" + server.url(), "run=client", "bin=good.bpl|1_5"}));
}

TEST_F(Dialog, GivesUpFilesThatArriveWrongAndKeepsTheOldOnes)
{
    // Redirects to the same path without end, so the client has to stop by its own limit.
    const auto loop = [](const httplib::Request& request, httplib::Response& reply) {
        reply.set_redirect(request.path);
        return true;
    };
    // The true content is five bytes long. The page and the endless reply exceed that, while
    // short.bpl arrives as a complete reply of two bytes, which only a comparison with the listed
    // size can reveal.
    const std::tuple<QString, Server::Fault, QString> cases[]{
        {"cut.bpl", Server::breakOff(2, 5), "下载失败，传输中断，只收到了部分数据"},
        {"endless.bpl", Server::endless(), "收到的内容超过5字节"},
        {"error.bpl", Server::text("Sorry", 404), "下载失败，HTTP 404"},
        {"loop.bpl", loop, "下载失败，重定向次数过多"},
        {"page.bpl", Server::text("<html>Please log in</html>"), "收到的内容超过5字节"},
        {"short.bpl", Server::text("12"), "应为5字节，只收到2字节"},
    };
    Texts lines = configuration(), reasons;
    for (const auto& [file, fault, reason] : cases) {
        writeFile(path(file), "old");
        lines.append("bin=" + file + "|1_3");
        server.publish(file, "12345");
        server.misbehave(file, fault);
        reasons.append(file + "：" + reason);
    }
    configure(lines);
    server.publish("third.bpl", "12345");
    // The first two tries get status 500. On the third, ++tries is 3, so the fault returns false
    // and the server sends the real file. The lambda is mutable because it counts in its own copy
    // of `tries`.
    server.misbehave("third.bpl", [tries = 0](const auto& request, auto& reply) mutable {
        return ++tries < 3 && Server::text("Sorry", 500)(request, reply);
    });

    run();
    EXPECT_EQ(told(), givenUp(reasons));
    EXPECT_EQ(started(), startedWith({"third.bpl"}));
    // A file of the wrong size is asked for three times before it is given up.
    EXPECT_EQ(server.requests().filter("short.bpl").size(), 3);
    for (const auto& [file, fault, reason] : cases) {
        EXPECT_EQ(content(file), "old") << file;
        EXPECT_EQ(recordedVersion(file), "1_3") << file;
    }
}

TEST_F(Dialog, NeitherRecordsNorNamesAFileThatCannotBePlaced)
{
    const Texts before = configuration();
    // A folder occupies the name of the first file, and for the second the file `client` stands
    // where a folder is needed.
    QDir().mkpath(path("taken.bpl"));
    server.publish("taken.bpl", "new");
    server.publish("client/below.bpl", "new");

    run();
    EXPECT_THAT(told().join(' ').toStdString(),
                testing::ContainsRegex("below.bpl：无法创建目录.*taken.bpl：无法写入文件"));
    EXPECT_EQ(started(), startedWith());
    EXPECT_EQ(configuration(), before);
}

TEST_F(Dialog, NamesAFullDiskAndTheFileItStopped)
{
    server.publish("large.bpl", QByteArray(5000, 'x'));
    {
        // The limit covers only the run: 5000 bytes cannot fit into 2000. It ends with this block,
        // before the test goes on to its checks.
        const FileSizeLimit limit(2000);
        run();
    }
    // The name of the temporary file ends in six characters of its own.
    const QString temporary = path("_update_temp_dir/large.bpl.");
    const Texts shown = told();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_THAT(shown[0].toStdString(),
                testing::AllOf(testing::StartsWith(
                                   givenUp({"large.bpl：无法写入临时文件“" + temporary})[0].toStdString()),
                               testing::EndsWith("”：文件超过了系统允许的大小")));
    // Start and end alone would allow any text between them; the equal length leaves room for just
    // the six unknown characters.
    EXPECT_EQ(shown[0].size(),
              givenUp({"large.bpl：无法写入临时文件“" + temporary + "XXXXXX”：文件超过了系统允许的大小"})[0]
                  .size());
    EXPECT_EQ(content("large.bpl"), "missing");
    EXPECT_EQ(started(), startedWith());
}

TEST_F(Dialog, KeepsAskingAServerThatDoesNotAnswer)
{
    const QByteArray settings = readFile(settingsFile());
    // Port 1 affects only the downloads. The list still comes from the port in the server's
    // address, so the dialog gets as far as a.bpl and then cannot connect.
    writeLines(settingsFile(), {"[updater]", "downloadPort=1"});
    server.publish("a.bpl", "new");
    run([&](QWidget& dialog) {
        EXPECT_FALSE(waitFor([&] { return !dialog.isVisible(); }, 2500));
        EXPECT_EQ(textOf(dialog, "activity"), "无法连接服务器，正在重试…");
        // Restoring the settings while the dialog is open lets it finish, so the port must be read
        // again between tries.
        writeFile(settingsFile(), settings);
    });
    EXPECT_EQ(started(), startedWith({"a.bpl"}));
}

TEST_F(Dialog, AnotherServerTakesOverInTheMiddleOfAFile)
{
    const QString spare = server.url("spareS");
    configure({"url=" + spare + " 备用服务器", "url=" + server.url() + " 省就业指导中心", "run=client"});
    stallInSecondFile();
    run([&](QWidget& dialog) {
        ASSERT_TRUE(reaches(dialog, 75));
        shot(dialog, "updater-downloading");
        // Empties the log, so that the check after the run sees only what follows the change of
        // server.
        server.requests();
        pick(dialog, "serverList", "备用服务器");
    });
    // Neither the list nor a.bpl is fetched again; only the unfinished file is.
    EXPECT_EQ(server.requests(), Texts{"/Dorvel/spareS/b.bpl"});
    EXPECT_EQ(started(), (Texts{spare, spare, "a.bpl:b.bpl"}));
    // The halted reply had sent 500 bytes of 'x', none of which may end up in the file.
    EXPECT_EQ(content("b.bpl"), QByteArray(1000, 'b'));
    // The last url= line is the current server, so the choice is kept for the next start.
    EXPECT_EQ(configuration().filter("url=").last(), "url=" + spare + " 备用服务器");
}

TEST_F(Dialog, CloseKeepsWhatIsDoneAndStartsNothing)
{
    stallInSecondFile();
    run([&](QWidget& dialog) {
        ASSERT_TRUE(reaches(dialog, 75));
        // The half-downloaded file has a name, so that a crash leaves it to be found and cleared.
        const Texts temporary = QDir(path("_update_temp_dir")).entryList(QDir::Files);
        EXPECT_TRUE(temporary.size() == 1 && temporary[0].startsWith("b.bpl.")) << temporary.join(' ');
        click(dialog, "closeButton");
    });
    EXPECT_TRUE(nothingStarted());
    // The part of the version after the underscore is the size, here the 1000 bytes of a.bpl.
    EXPECT_TRUE(recordedVersion("a.bpl").endsWith("_1000"));
    EXPECT_EQ(recordedVersion("b.bpl"), "none");
    EXPECT_EQ(content("b.bpl"), "missing");
}

TEST_F(Dialog, NothingOfTheDownloadRunsOnceTheDialogHasEnded)
{
    server.publish("a.bpl", QByteArray(1000, 'a'));
    server.publish("b.bpl", QByteArray(1000, 'b'));
    // Unlike a stalled reply, a held one can still be completed, so the rest of b.bpl could arrive
    // after the dialog has ended.
    server.misbehave("universityS/b.bpl", server.hold(500, 1000));
    run([&](QWidget& dialog) {
        ASSERT_TRUE(reaches(dialog, 75));
        press(dialog, Qt::Key_Escape);
        server.released = true;
        // The wait runs inside the callback, while the dialog object still exists, and gives a
        // late download one second to place its file.
        EXPECT_FALSE(waitFor([&] { return QFile::exists(path("b.bpl")); }, 1000));
    });
    EXPECT_EQ(started(), startedWith({"a.bpl"}));
    EXPECT_EQ(recordedVersion("b.bpl"), "none");
}

TEST_F(Dialog, EscStartsTheProgramAtAnyTime)
{
    // Esc comes before the dialog has sent anything, hence the empty log.
    run([](QWidget& dialog) { press(dialog, Qt::Key_Escape); });
    EXPECT_EQ(started(), startedWith());
    EXPECT_EQ(server.requests(), Texts());

    configure({"url=" + kDown, "url=" + server.url(), "run=client"});
    server.misbehave("updatefilelist", server.stall(1, 100));
    run([&](QWidget& dialog) {
        // Waits until the server has sent its single byte, so that Esc falls into the middle of
        // loading the list.
        ASSERT_TRUE(waitFor([&] { return server.stalls == 1; }));
        press(dialog, Qt::Key_Escape);
    });
    EXPECT_EQ(started(), startedWith());

    // A null fault restores the normal reply for this ending.
    server.misbehave("updatefilelist", nullptr);
    stallInSecondFile();
    run([&](QWidget& dialog) {
        ASSERT_TRUE(reaches(dialog, 75));
        press(dialog, Qt::Key_Escape);
    });
    EXPECT_EQ(started(), startedWith({"a.bpl"}));
}

} // namespace
} // namespace kovra::test

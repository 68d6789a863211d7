/*
 * Tests the form for documents and their attachments: the search, saving all files or a chosen
 * one, handing pictures to the viewer, and what remains after a refused download. The fixture logs
 * in, opens the form and searches once, so its tests start with results in the grid. The folder to
 * choose and the work in the dialog are queued before the button that needs them is pressed. The
 * rule for local file names is tested directly at the end.
 */
#include "modules/common/file_server.h"
#include "platform/data/files.h"
#include "standin/files.h"
#include "tests/support/client_test.h"

#include <QDateEdit>
#include <QListWidget>

namespace kovra::test {
namespace {

class Documents : public ClientTest
{
protected:
    void SetUp() override
    {
        QDir().mkpath(folder);
        logIn();
        form = &openForm("查看公文");
        click(*form, "TeButton1");
    }

    /// To the first document found, which has two attachments already.
    void attach(const QString& name, const QByteArray& content)
    {
        // Because of those two, files attached by a test start at entry 2 of the list.
        db().insert("in_doc_file", {{"doc_h", 2}, {"file_h", standin::addFile(db(), name, content)}});
    }
    QByteArray stored(const QString& name)
    {
        return *standin::storedFile(db(),
                                    db().value("select url from in_file where name=?", {name}).toString());
    }
    // Hidden files count too, so that a partial download cannot go unnoticed.
    Texts saved() const { return QDir(folder).entryList(QDir::Files | QDir::Hidden); }

    void pressForEach(const QString& button, const QList<int>& entries)
    {
        // Registered first; the click on the form's own TeButton2 below opens the dialog. An entry
        // of -1 means that nothing is selected.
        onDialog("查看公文附件", [=](QWidget& dialog) {
            shot(dialog, "refdata-attachments");
            for (const int entry : entries) {
                find<QListWidget>(dialog, "ListBox1").setCurrentRow(entry);
                click(dialog, button);
            }
        });
        click(*form, "TeButton2");
    }

    const QString folder = path("saved");
    QWidget* form = nullptr;
};

TEST_F(Documents, SearchesThoseSentToTheInstitution)
{
    const auto found = [this] {
        return find<Grid>(*form, "DBAdvStringGrid1").table().rows().texts("doc_h").join(',');
    };
    EXPECT_EQ(found(), "2,3");
    EXPECT_EQ(requests().last().params(), Texts({"101", "2026-05-11", "2026-05-19"}));
    // The earlier start brings document 1 into range, which the first search left out.
    find<QDateEdit>(*form, "DateTimePicker1").setDate({2026, 1, 1});
    click(*form, "TeButton1");
    shot(*form, "refdata-documents");

    // Blanks around a text are ignored, and a blank alone is no filter. The document number in
    // AdvEdit2 must match as a whole: 12号 finds nothing.
    const std::tuple<QString, QString, QString> cases[]{
        {"AdvEdit1", " 毕业生 ", "1,2"}, {"AdvEdit1", "' or ''='", ""}, {"AdvEdit2", "省就指[2026]12号", "2"},
        {"AdvEdit2", "12号", ""},        {"AdvEdit2", " ", "1,2,3"},    {"AdvEdit3", "教育厅", "3"},
        {"AdvEdit4", "见面", "2"},
    };
    for (const auto& [box, text, documents] : cases) {
        type(*form, box, text);
        click(*form, "TeButton1");
        EXPECT_EQ(found(), documents) << text;
        // Emptied again, so that each case filters by one box only.
        type(*form, box, "");
    }
}

TEST_F(Documents, SavesAllAttachmentsByteForByte)
{
    requests();
    willChoose(folder);
    click(*form, "TeButton3");
    EXPECT_THAT(saved(), testing::UnorderedElementsAre("展位图.bmp", "参会回执 (空表).csv"));
    for (const QString& name : saved())
        EXPECT_EQ(readFile(folder + '/' + name), stored(name));
    // The last request is a file download, and it must not carry the session's cookie.
    EXPECT_FALSE(requests().last().raw.contains("Cookie"));
}

TEST_F(Documents, FetchesTheSelectedOneOfTwoNamesakes)
{
    attach("誠.txt", "first"); // In GBK the second byte of 誠 is that of a backslash.
    attach("..\\..\\誠.txt", "second");
    attach("誠.txt", "third");
    // Entries 2, 3 and 4 all come down to the local name 誠.txt. Saving entry 4 and then entry 3
    // must give third and then second, so the file is fetched by entry and not by name, and the
    // later one replaces the earlier.
    for (const auto& [entry, content] : {std::pair{4, "third"}, {3, "second"}}) {
        willChoose(folder);
        pressForEach("TeButton2", {entry});
        EXPECT_EQ(readFile(folder + "/誠.txt"), content);
    }
}

TEST_F(Documents, HandsOnlyPicturesToTheViewer)
{
    // The ending promises a picture but the content is a script, so the ending alone must not
    // decide.
    attach("run.JPG", "#!/bin/sh\n");
    attach("plan.png", stored("展位图.bmp"));
    pressForEach("TeButton1", {-1, 0, 1, 2, 3});
    EXPECT_EQ(opened(), Texts{QUrl::fromLocalFile(path("image/展位图.bmp")).toString()});
    EXPECT_EQ(told(), Texts{error("附件“run.JPG”不是图片，无法查看！")});
}

TEST_F(Documents, AFailedDownloadLeavesNoPartOfAFile)
{
    for (const Fault fault : {Fault::Refused, Fault::CutShort, Fault::ServerError}) {
        // The third request is the one for the csv file, when the picture before it has already
        // been saved.
        wire.breakRequest(3, fault);
        willChoose(folder);
        click(*form, "TeButton3");
        EXPECT_TRUE(told().value(0).startsWith(error("无法下载“参会回执 (空表).csv”：")));
        EXPECT_EQ(saved(), Texts{"展位图.bmp"});
    }
}

TEST_F(Documents, DownloadsOnlyOverHttp)
{
    const Row file({{"url"}, {"name"}}, {{"url", path("Dorvel.cfg")}, {"name", "a"}});
    for (const char* root : {"", "file://", "ftp://127.0.0.1"})
        EXPECT_TRUE(failureOf([&] { FileServer(root).download(file, folder); }).startsWith("无效的下载地址"))
            << root;
    EXPECT_EQ(saved(), Texts());
}

TEST(LocalFileName, IsTheLastComponentOrAnError)
{
    const std::pair<QString, QString> cases[]{
        {"../../a.jpg", "a.jpg"},
        {"C:\\x/y\\a.jpg", "a.jpg"},
        {"C:a.jpg", "a.jpg"},
        {"通知:1?.doc", "通知_1_.doc"}, // backslash.
    };
    for (const auto& [stored, local] : cases)
        EXPECT_EQ(localFileName(stored), local);
    // None of these leaves a usable name: the last component is empty, made of dots, or, as
    // nul.txt, reserved for a device on Windows.
    for (const char* stored : {"", ".", "..", "a/", "a\\..", ".. ", "nul.txt"})
        EXPECT_EQ(failureOf([&] { localFileName(stored); }),
                  concat("附件名称“", stored, "”不能用作文件名！"));
}

} // namespace
} // namespace kovra::test

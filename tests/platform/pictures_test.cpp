/*
 * Checks the picture viewer and box, the JPEG files that wholeJpegFile hands back or refuses, and
 * the scanner box, log panel, tick group, pop-up and tree. Picture data is made in memory or by
 * the support helpers, and results are judged by bytes, by the size of the pixmap or by the exact
 * message. A file to upload has to keep within a bound of pixels and one of scans and be complete.
 * The box keeps to the bound of scans too, but shows a very large picture smaller.
 */
#include "platform/data/files.h"
#include "platform/data/text.h"
#include "platform/widgets/containers.h"
#include "platform/widgets/entry_boxes.h"
#include "platform/widgets/key_tree.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/pictures.h"
#include "tests/support/desktop_test.h"
#include "tests/support/pictures.h"

#include <QBuffer>
#include <QImage>
#include <QScreen>

#include <map>

namespace kovra::test {
namespace {

/// A picture of its own size, so that the one on show tells which it is.
QByteArray picture(int width, const char* format = "JPEG")
{
    // Height and colour are fixed, so the same width and format give the same bytes again; the
    // tests rely on that when they compare bytes() with a new picture(40).
    QImage image(width, 30, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

using Pictures = DesktopTest;

TEST_F(Pictures, TheViewerPagesOnePictureAtATime)
{
    struct Case
    {
        const char* what;
        QList<QByteArray> stored; ///< An empty one stands for an empty reply.
        int failingNumber;        ///< The fetch that fails, or -1.
        QStringList clicks;
        QList<int> fetched;
        int number;
        int shownWidth; ///< 120 for the placeholder.
        QStringList enabled;
        Texts told;
    };
    // Button1 goes back and Button2 on, and each is off at its end: the first of three pictures
    // leaves only Button2 of the two, the last of two only Button1. Going back fetches again,
    // hence 0, 1, 2, 1, 0.
    const Case cases[] = {
        {"one picture", {picture(40)}, -1, {}, {0}, 0, 40, {"Button4", "Button3"}, {}},
        {"to the last and back",
         {picture(40), picture(41), picture(42)},
         -1,
         {"Button2", "Button2", "Button1", "Button1"},
         {0, 1, 2, 1, 0},
         0,
         40,
         {"Button2", "Button4", "Button3"},
         {}},
        {"an empty first reply keeps the placeholder",
         {{}, picture(41)},
         -1,
         {"Button2"},
         {0, 1},
         1,
         41,
         {"Button1", "Button4", "Button3"},
         {}},
        {"a failed fetch moves on with the picture on show",
         {picture(40), picture(41), picture(42)},
         1,
         {"Button2"},
         {0, 1},
         1,
         40,
         {"Button1", "Button2", "Button4", "Button3"},
         {error("图片下载错误！", "服务器没有应答")}},
        {"a reply that is no JPEG",
         {picture(40), "<html>"},
         -1,
         {"Button2"},
         {0, 1},
         1,
         40,
         {"Button1", "Button4", "Button3"},
         {error("图片下载错误！", "第2张图片不是JPEG图片。")}},
    };
    for (const Case& c : cases) {
        QList<int> fetched;
        PictureSource source{
            [&](int number) {
                fetched.append(number);
                if (number == c.failingNumber)
                    throw Error("服务器没有应答");
                return c.stored.value(number);
            },
            [&] { return int(c.stored.size()); },
        };
        PictureViewer viewer("查看图片", source, true);
        viewer.show();
        for (const QString& button : c.clicks)
            click(viewer, button);
        EXPECT_EQ(fetched, c.fetched) << c.what;
        // Numbers count from 0, though the message counts from 1 (第2张 is number 1). After a failed
        // fetch the number has moved on while the picture 40 wide stays on show.
        EXPECT_EQ(viewer.number(), c.number) << c.what;
        EXPECT_EQ(find<QLabel>(viewer, "Image1").pixmap().width(), c.shownWidth) << c.what;
        QStringList enabled;
        for (const char* name : {"Button1", "Button2", "Button4", "Button3"}) {
            if (isEnabled(viewer, name))
                enabled.append(name);
        }
        EXPECT_EQ(enabled, c.enabled) << c.what;
        EXPECT_EQ(told(), c.told) << c.what;
    }
}

TEST_F(Pictures, TheViewerSavesThePictureOnShowOrThePlaceholder)
{
    const QByteArray second = picture(41);
    PictureViewer viewer(
        "查看图片", {[&](int number) { return number ? second : QByteArray(); }, [] { return 2; }}, true);
    viewer.show();
    willChoose(path("签收"));
    click(viewer, "Button4");
    // The first reply is empty, so the placeholder is what gets saved, as a JPEG of 120×145, and
    // .jpg is added to the chosen name.
    EXPECT_EQ(QImage::fromData(readFile(path("签收.jpg")), "JPEG").size(), QSize(120, 145));
    click(viewer, "Button2");
    willChoose(path("签收.jpg"));
    click(viewer, "Button4");
    // A fetched picture is saved as the very bytes that came, without being encoded again, and
    // replaces the file of that name.
    EXPECT_EQ(readFile(path("签收.jpg")), second);
    shot(viewer, "picture-viewer");

    PictureViewer withoutSaving("查看签收图片", {[](int) { return QByteArray(); }, [] { return 1; }}, false);
    withoutSaving.show();
    EXPECT_FALSE(find(withoutSaving, "Button4").isVisible());
}

TEST_F(Pictures, APictureBoxGoesByTheExtension)
{
    struct Case
    {
        QString name;
        QByteArray bytes;
        QString failure;
    };
    // f.png holds JPEG data and fails, since the extension and not the content decides how a file
    // is read. g.gif holds a JPEG too and is refused for its extension alone.
    const Case cases[] = {
        {"a.jpg", picture(40), {}},
        {"b.JPEG", picture(40), {}},
        {"c.png", picture(40, "PNG"), {}},
        {"d.bmp", picture(40, "BMP"), {}},
        {"e.ico", picture(40, "ICO"), {}},
        {"f.png", picture(40), "不能显示f.png：文件不是有效的图片。"},
        {"g.gif", picture(40), "不能显示g.gif：只能显示JPEG、PNG、BMP和图标文件。"},
    };
    PictureBox box("Image1");
    box.resize(200, 100);
    for (const auto& [name, bytes, failure] : cases) {
        writeFile(path(name), bytes);
        EXPECT_EQ(failureOf([&] { box.showFile(path(name)); }), failure.isEmpty() ? "no error" : failure)
            << name;
        // A failure must also clear the box: f.png comes after e.ico, whose picture was on show
        // until then.
        EXPECT_EQ(box.hasPicture(), failure.isEmpty()) << name;
    }
    box.showFile(path("a.jpg"));
    EXPECT_EQ(box.bytes(), picture(40));
    EXPECT_EQ(box.pixmap().width(), 40);
    // Bytes from a server keep their own encoding, so they go back the same.
    EXPECT_EQ(failureOf([&] { box.showJpeg(picture(30, "PNG")); }), "不能显示图片：文件不是有效的图片。");
    // The same holds for bytes: a.jpg was on show, and the refused PNG has removed it.
    EXPECT_TRUE(box.bytes().isEmpty());
    box.showJpeg(picture(30));
    EXPECT_EQ(box.bytes(), picture(30));
    EXPECT_EQ(box.pixmap().width(), 30);
    EXPECT_FALSE(box.hasScaledContents());
    box.setStretched(true);
    EXPECT_TRUE(box.hasScaledContents());
}

TEST_F(Pictures, APhotographIsTakenUpToTheBoundOfPixelsAndOneBeyondItIsToldTooLarge)
{
    // 10000×5000 is 50,000,000 pixels and still goes; one column more makes 50,005,000 and is
    // refused. 65501×8 has only 524,008 pixels and is refused for its length.
    const std::pair<QSize, QString> cases[] = {
        {{5793, 5793}, {}},
        {{4960, 7016}, {}}, // A4 at 600 dpi
        {{10000, 5000}, {}},
        {{10001, 5000}, "“a.jpg”的图片过大（10001×5000像素），不能上传！"},
        {{65501, 8}, "“a.jpg”的图片过大（65501×8像素），不能上传！"}, // longer than the decoder goes
    };
    // Some cameras write the Huffman tables before the frame header.
    const auto tablesFirst = [](QByteArray jpeg) {
        const qsizetype tables = jpeg.indexOf("\xFF\xC4");
        const QByteArray segment =
            jpeg.sliced(tables, 2 + (uchar(jpeg[tables + 2]) << 8 | uchar(jpeg[tables + 3])));
        // remove() changes jpeg itself and is done before the arguments of insert() are worked
        // out, so the frame header is searched for in what is left.
        return jpeg.remove(tables, segment.size()).insert(jpeg.indexOf("\xFF\xC0"), segment);
    };
    for (const auto& [size, failure] : cases) {
        for (const bool huffmanFirst : {false, true}) {
            SCOPED_TRACE(concat(size.width(), huffmanFirst ? ", Huffman tables first" : ""));
            const QByteArray jpeg = huffmanFirst ? tablesFirst(greyJpeg(size)) : greyJpeg(size);
            // Moving a segment neither adds nor drops a byte; another size would mean that
            // tablesFirst had cut wrongly.
            ASSERT_EQ(jpeg.size(), greyJpeg(size).size());
            writeFile(path("a.jpg"), jpeg);
            QByteArray taken;
            EXPECT_EQ(failureOf([&] { taken = wholeJpegFile(path("a.jpg")); }),
                      failure.isEmpty() ? "no error" : failure);
            // A refusal throws before taken is assigned, so it stays empty; otherwise it must be
            // the file byte for byte.
            EXPECT_TRUE(failure.isEmpty() == (taken == jpeg));
        }
    }
    // The box shows what it could not hold whole, smaller.
    PictureBox box("Image1");
    box.showJpeg(greyJpeg({4960, 7016}));
    EXPECT_LT(box.pixmap().width(), 4960);
    EXPECT_EQ(box.bytes(), greyJpeg({4960, 7016}));
}

TEST_F(Pictures, ThePicturesThatTheDecoderMakesUpOrCannotReadAreRefused)
{
    // What the decoder itself says of each: that the coded data ended before the last row, that it does not
    // read the kind, or that it failed. And what it makes up without a word: the rows after a marker that cut
    // arithmetic-coded data, the coefficients of the scans that a progressive picture lacks, the components
    // that no scan coded. Whole pictures of the sizes that the first claims and holds go, and so do whole
    // ones coded as the others were, and arithmetic-coded data whose restart markers stand before its last
    // row.
    const std::map<QString, QString> refusals{
        {"残缺.jpg", "“残缺.jpg”不是完整的JPEG图片，不能上传！"},
        {"12位.jpg", "“12位.jpg”是不能读取的JPEG图片（每个样本12位），不能上传！"},
        {"无损.jpg", "“无损.jpg”是不能读取的JPEG图片（编码方式SOF3），不能上传！"},
        {"无量化表.jpg", "“无量化表.jpg”不是完整的JPEG图片，不能上传！"},
        {"算术截断.jpg", "“算术截断.jpg”不是完整的JPEG图片，不能上传！"},
        {"一遍.jpg", "“一遍.jpg”不是完整的JPEG图片，不能上传！"},
        {"仅直流.jpg", "“仅直流.jpg”不是完整的JPEG图片，不能上传！"},
        {"无色.jpg", "“无色.jpg”不是完整的JPEG图片，不能上传！"},
    };
    // The pictures come from the helper's list, so an entry in refusals counts only if
    // brokenJpegs() makes a picture of that name.
    for (const auto& [name, bytes] : brokenJpegs()) {
        if (!refusals.contains(name))
            continue;
        SCOPED_TRACE(name);
        writeFile(path(name), bytes);
        EXPECT_EQ(failureOf([&] { wholeJpegFile(path(name)); }), refusals.at(name));
    }
    const QByteArray wholes[] = {
        jpegOf({8, 8}, Qt::darkGreen),
        jpegOf({4000, 3000}, Qt::darkGreen),
        codedPhoto({400, 300}, Coding::Arithmetic),
        codedPhoto({400, 300}, Coding::ArithmeticRestarts),
        codedPhoto({400, 300}, Coding::ArithmeticProgressive),
        codedPhoto({400, 300}, Coding::Progressive),
        codedPhoto({400, 300}, Coding::ScanPerComponent),
    };
    for (const QByteArray& whole : wholes) {
        writeFile(path("a.jpg"), whole);
        EXPECT_EQ(wholeJpegFile(path("a.jpg")), whole);
    }
}

TEST_F(Pictures, APictureOfMoreScansThanTheBoundIsNeitherTakenNorShown)
{
    // 7071×7071 is 49,999,041 pixels, just within the bound of 50,000,000, so it is the scans that
    // get it refused.
    const QByteArray heavy = manyScansJpeg({7071, 7071});
    writeFile(path("多遍.jpg"), heavy);
    EXPECT_EQ(failureOf([&] { wholeJpegFile(path("多遍.jpg")); }),
              "“多遍.jpg”的图片扫描次数过多（883次），不能上传！");
    PictureBox box("Image1");
    EXPECT_EQ(failureOf([&] { box.showFile(path("多遍.jpg")); }),
              "不能显示多遍.jpg：图片扫描次数过多（883次）。");
    EXPECT_EQ(failureOf([&] { box.showJpeg(heavy); }), "不能显示图片：图片扫描次数过多（883次）。");
    EXPECT_FALSE(box.hasPicture());
    // One beyond the bound, in a photograph that is whole.
    const QByteArray beyond = photoInScans({64, 48}, kMostJpegScans + 1);
    writeFile(path("a.jpg"), beyond);
    EXPECT_EQ(failureOf([&] { wholeJpegFile(path("a.jpg")); }),
              "“a.jpg”的图片扫描次数过多（101次），不能上传！");
    EXPECT_EQ(failureOf([&] { box.showFile(path("a.jpg")); }), "不能显示a.jpg：图片扫描次数过多（101次）。");
    EXPECT_EQ(failureOf([&] { box.showJpeg(beyond); }), "不能显示图片：图片扫描次数过多（101次）。");
    EXPECT_FALSE(box.hasPicture());
    // As many as the bound allows: 1 + 14×7 + 1 scans.
    const QByteArray most = manyScansJpeg({64, 48}, (kMostJpegScans - 2) / 14);
    writeFile(path("a.jpg"), most);
    EXPECT_EQ(wholeJpegFile(path("a.jpg")), most);
    box.showJpeg(most);
    EXPECT_EQ(box.pixmap().size(), QSize(64, 48));
}

TEST_F(Pictures, AScanActsThenLeavesItsTextSelectedForTheNext)
{
    QWidget window;
    auto* scanner = new ScannerEdit("Edit1");
    auto* digits = digitsEdit("Edit2", 12);
    layout::Column{scanner, digits}.attachTo(&window);
    window.show();
    activate(window);
    QStringList scanned;
    QObject::connect(scanner, &ScannerEdit::scanned, [&](const QString& text) {
        scanned.append(text);
        if (text.startsWith('x'))
            ScannerEdit::refuse();
    });
    for (const QString code : {"202600000001", "x1"}) {
        type(window, "Edit1", code);
        press(*scanner, Qt::Key_Return);
        // Typing replaces selected text, so the next scan needs no clearing, and this holds for a
        // refused code as well.
        EXPECT_EQ(scanner->selectedText(), code);
    }
    EXPECT_EQ(scanned, Texts({"202600000001", "x1"}));
    EXPECT_EQ(beeps(), 1);

    type(window, "Edit2", "00a12-3456789012345");
    // Anything but digits is dropped first and the rest cut to 12: 00123456789012345 becomes
    // 001234567890.
    EXPECT_EQ(digits->text(), "001234567890");
}

TEST_F(Pictures, ABatchLogShowsOverItsListUntilClosedAndAnswersWithYes)
{
    QWidget window;
    // Both panels hide when closed; this one keeps its lines until the next start(), the other
    // drops them at once.
    auto* kept = new LogPanel("Panel1", "close1", LogPanel::OnClose::Hide);
    auto* emptied = new LogPanel("Panel2", "close2", LogPanel::OnClose::HideAndEmpty);
    layout::Column{kept, emptied}.attachTo(&window);
    window.show();
    activate(window);
    EXPECT_FALSE(kept->isVisible()) << "hidden until a batch starts";
    for (LogPanel* log : {kept, emptied}) {
        log->start();
        log->add("甲绑定成功！");
        log->add("提交完毕！");
        EXPECT_TRUE(log->isVisible());
    }
    click(window, "close1");
    click(window, "close2");
    EXPECT_FALSE(kept->isVisible());
    EXPECT_EQ(kept->lines(), Texts({"甲绑定成功！", "提交完毕！"}));
    EXPECT_EQ(emptied->lines(), Texts());
    kept->start();
    EXPECT_EQ(kept->lines(), Texts()) << "a new batch starts an empty log";

    // The box of a scanning screen has one button, and it is Yes.
    struct Watcher : kovra::Desktop
    {
        Answer show(const Prompt& prompt) override
        {
            seen = prompt;
            return Answer::Yes;
        }
        Prompt seen;
    } watcher;
    // Kept so that it can be put back: watcher is a local object and must not stay installed once
    // the test has ended.
    kovra::Desktop& scripted = desktop();
    setDesktop(&watcher);
    tellYes("此报到证号无效！");
    setDesktop(&scripted);
    EXPECT_EQ(watcher.seen.kind, Prompt::Kind::Information);
    EXPECT_EQ(watcher.seen.text, "此报到证号无效！");
    // Stops the test here if there is no button, because the next line reads the first one.
    ASSERT_EQ(watcher.seen.buttons.size(), 1);
    EXPECT_EQ(watcher.seen.buttons[0].answer, Answer::Yes);
}

TEST_F(Pictures, SmallContainers)
{
    // A tick group's tick decides what counts, and disables nothing.
    TickGroup group("TeGroupBox2", "职务名称");
    auto* title = new LineEdit("AdvEdit2");
    layout::Column{title}.attachTo(group.contents());
    group.show();
    click(group, "TeGroupBox2Tick");
    EXPECT_TRUE(group.isTicked());
    click(group, "TeGroupBox2Tick");
    EXPECT_FALSE(group.isTicked());
    EXPECT_TRUE(title->isEnabled());

    // A pop-up panel hides when another window is activated.
    QWidget owner;
    owner.show();
    activate(owner);
    PopUpPanel panel("userMngForm_js", &owner);
    panel.resize(200, 100);
    panel.popUp(owner.mapToGlobal(QPoint(10, 10)));
    // The panel has to be the active window first, or activating the owner would be no change for
    // it to react to.
    activate(panel);
    EXPECT_TRUE(panel.isVisible());
    activate(owner);
    EXPECT_TRUE(waitFor([&] { return !panel.isVisible(); }));
    // Near the screen's corner it opens above and to the left of the point.
    const QRect screen = owner.screen()->geometry();
    const QPoint corner = screen.bottomRight() - QPoint(50, 50);
    panel.popUp(corner);
    // The point is 50 pixels from either edge and the panel 200×100, so it cannot open down and to
    // the right. It is moved by its whole size, which puts its lower right corner at the point.
    EXPECT_EQ(panel.pos(), corner - QPoint(200, 100));
    panel.hide();

    // A tree node carries a second value beside its key.
    TreeView tree("TreeView1");
    TreeNode* major = addNode(tree.nodes(), "软件工程", 131);
    TreeNode* waiting = addNode(major, "待审核（3）", 131, 0);
    EXPECT_EQ(nodeKey(waiting), 131);
    // Both nodes have the key 131, so the key alone does not tell them apart. A second value of 0
    // is a value; a node made without one gives an invalid QVariant.
    EXPECT_EQ(nodeSecondValue(waiting), QVariant(0));
    EXPECT_FALSE(nodeSecondValue(major).isValid());
}

} // namespace
} // namespace kovra::test

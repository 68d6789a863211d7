/*
 * Runs the report engine from template text to finished PDF: parseTemplate gives a design,
 * paginate lays it out over data as sheets, and print or writePdf turns the sheets into a file
 * that is read back as text lines, paper sizes and places in millimetres. Other tests stop earlier
 * and compare the sheet count, the parsed design or the message of a failure. Where a test prints,
 * willChoose comes first, because print writes to the path given there.
 */
#include "platform/data/files.h"
#include "platform/report/output.h"
#include "platform/report/template_file.h"
#include "tests/report/sample.h"
#include "tests/support/desktop_test.h"
#include "tests/support/mutation.h"
#include "tests/support/pdf.h"

#ifndef Q_OS_WIN
#include "tests/support/full_disk.h"
#endif

namespace kovra::test {
namespace {

using namespace report;
using Engine = DesktopTest;

Template withPages(const QByteArray& pages, const QByteArray& attributes = {})
{
    return parseTemplate("<fendrel-report version='1' " + attributes + ">" + pages + "</fendrel-report>");
}

TEST_F(Engine, AListBreaksIntoSheetsWithHeadersAndFooters)
{
    willChoose(path("list.pdf"));
    print(paginate(parseTemplate(kListTemplate), students(48)));

    // The third sheet has no student row, so students 24 to 48, 25 rows, fit on the second. The
    // first holds 23 because it also carries the title. The closing line then finds no room and
    // moves to a sheet that repeats the headings and the footer.
    const Pdf pdf(path("list.pdf"));
    ASSERT_EQ(pdf.pageCount(), 3);
    EXPECT_EQ(pdf.paper(), QSize(210, 297));
    EXPECT_EQ(pdf.lines(1).first(4),
              (Texts{"2026届毕业生名册", "姓名 学号 欠费", "学生1 S1001 50", "学生2 S1002"}));
    EXPECT_EQ(pdf.lines(1).last(2), (Texts{"学生23 S1023 50", "盖章"}));
    EXPECT_EQ(pdf.lines(2).first(2), (Texts{"姓名 学号 欠费", "学生24 S1024"}));
    EXPECT_EQ(pdf.lines(3), (Texts{"姓名 学号 欠费", "[完]", "盖章"}));
    // The last sheet is almost empty, yet the footer is 282 mm down the 297 mm paper: it is placed
    // from the foot and does not follow the last band.
    EXPECT_NEAR(pdf.placeOf("盖章", 3).center().y(), 282, 0.5);
}

TEST_F(Engine, AFormIsFilledOncePerRowAndEachTextLiesInItsPlace)
{
    // Two pages repeated for two students give four sheets, so sheets 3 and 4 belong to the second
    // student. The first page has no margin, so its positions count from the corner of the paper:
    // y 101 plus half of the height 5 puts the centre at 103.5, and x 100 plus the width 80 puts
    // the right edge at 180.
    const Template form = withPages(R"(
        <page width="215.9" height="279.4" margin="0">
          <text x="37.5" y="101" width="60" height="5">[xm]</text>
          <text x="100" y="250" width="80" height="5" align="right">[xh]</text>
        </page>
        <page width="297" height="210"><text width="20" height="5" frame="all">12345678901234567890</text></page>)",
                                    "dataset='students' repeat='true'");
    const Sheets sheets = paginate(form, students(2));
    willChoose(path("printed.pdf"));
    print(sheets);
    writePdf(path("exported.pdf"), sheets);

    for (const Pdf& pdf : {Pdf(path("printed.pdf")), Pdf(path("exported.pdf"))}) {
        ASSERT_EQ(pdf.pageCount(), 4);
        EXPECT_EQ(pdf.paper(3), QSize(216, 279));
        EXPECT_EQ(pdf.paper(4), QSize(297, 210));
        EXPECT_NEAR(pdf.placeOf("学生2", 3).left(), 37.5, 0.5);
        EXPECT_NEAR(pdf.placeOf("学生2", 3).center().y(), 103.5, 0.5);
        EXPECT_NEAR(pdf.placeOf("S1002", 3).right(), 180, 0.5);
        EXPECT_LE(pdf.placeOf("12345678901234567890", 4).right(), 30) << "set smaller, not cut off";
    }
}

TEST_F(Engine, PrintingToAFileOnAFullDiskSaysSoAndLeavesTheOldFile)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "A full disk is made with a small tmpfs, which Windows lacks.";
#else
    const Sheets sheets = paginate(parseTemplate(kListTemplate), students(48));
    // The layout is done before the disk is filled, so the lambda's only large write is the
    // printing itself. The folder's name differs between runs and is replaced in the message
    // before it is compared.
    const auto full = onSmallDisk([&](const QString& folder) {
        // What is left of the disk holds the old file, but not the new one.
        const QString file = folder + "/名册.pdf";
        writeFile(file, "old");
        QFile filler(folder + "/filler");
        // The shift binds tighter than the comparison, so the count is checked against 57344
        // bytes. The flush matters because QFile buffers: without it the disk could still have
        // room when printing starts.
        if (!filler.open(QIODevice::WriteOnly) || filler.write(QByteArray(56 << 10, 'x')) != 56 << 10
            || !filler.flush())
            return QString("the disk cannot be filled");
        willChoose(file);
        const QString failure = failureOf([&] { print(sheets); });
        // Hidden files are listed too, so a partly written file left beside the old one would show
        // up in the result.
        return concat(QString(failure).replace(folder, "<folder>"), " | ",
                      QString::fromUtf8(readFile(file).left(16)), " | ",
                      QDir(folder).entryList(QDir::Files | QDir::Hidden).join(','));
    });
    if (!full)
        GTEST_SKIP() << "This machine lets no test mount a small disk.";
    EXPECT_EQ(*full, "无法写入文件“<folder>/名册.pdf”：磁盘已满 | old | filler,名册.pdf");
#endif
}

TEST_F(Engine, ABandTallerThanThePaperGetsASheetOfItsOwn)
{
    // No sheet can hold a band of 500 mm, so the layout has to place it anyway and go on: three
    // rows give three sheets, with no empty one before or after them.
    EXPECT_EQ(paginate(withPages("<page><data height='500' dataset='students'/></page>"), students(3)).size(),
              3);
}

TEST_F(Engine, ANameWithoutDataIsAnError)
{
    const std::pair<QByteArray, QString> cases[]{
        {"<text>[xm1]</text>", "xm1"},
        {"<text>[others.xm]</text>", "others.xm"},
        {"<data dataset='others'/>", "others"},
        {"<picture source='photo'/>", "photo"},
        {"<text>[#sheet]</text>", "#sheet"},
        {"<text when='xm1=1'/>", "xm1"},
        {"<data/><detail dataset='students' key='xb'/>", "xb"},
        {"<chart dataset='students' labels='xm' series='xh1'/>", "students.xh1"},
        {"<cross-tab row-field='xm' column-field='xh' cell-field='fee'>"
         "<text/></cross-tab>",
         "students.fee"}};
    for (const auto& [contents, name] : cases) {
        // The design is parsed outside failureOf, so the parser must accept all these names; it is
        // paginate that refuses them, once it has the data to look them up in. A chart or
        // cross-tab field is reported with its dataset in front.
        const Template design = withPages("<page>" + contents + "</page>", "dataset='students'");
        EXPECT_EQ(failureOf([&] { paginate(design, students(1)); }),
                  "报表设计中的“" + name + "”没有对应的数据，请修改报表设计。");
    }
}

TEST_F(Engine, ATemplateSurvivesItsFile)
{
    Template design = parseTemplate(kListTemplate);
    design.repeats = true;
    // Fields are given unusual values here, since one that the writer left out would come back as
    // its default and break the comparison. The text has markup characters, a line break and outer
    // spaces, and the picture's length is given because its first byte is zero.
    design.pages.append({{{215.9, 279.4}, {1, 2, 3, 4.5}},
                         {{.name = "Memo1",
                           .rect{-1.25, 2, 3, 4},
                           .text = " <甲> &\n乙 ",
                           .font{"黑体", 9, true, true},
                           .verticalAlign = Qt::AlignBottom,
                           .frame = Qt::LeftEdge | Qt::BottomEdge,
                           .lineWidth = 0.5,
                           .colour = Qt::red},
                          {.kind = Object::Kind::Picture, .picture = QByteArray("\0\xff", 2)},
                          {.kind = Object::Kind::Barcode,
                           .text = "[bdz_h]",
                           .symbology = Symbology::Gs1_128,
                           .humanReadable = false},
                          {.kind = Object::Kind::Circle, .lineStyle = Qt::DotLine},
                          {.kind = Object::Kind::Chart,
                           .dataset = "charts",
                           .key = "fct_h",
                           .labels = "cfct_mc",
                           .series = "xs:个人:#ff0000;qs:参模:#90ee90",
                           .maximum = 100},
                          {.text = "[py]",
                           .grows = true,
                           .vertical = true,
                           .spacing = 4.23,
                           .html = true,
                           .when = "cg_zl!=20|30"}}});
    design.copies = 4;
    // The reference is taken after the append above, which may move the pages in memory. The
    // detail band goes in at index 3, straight after the data band, because the parser refuses a
    // detail band anywhere else.
    Page& list = design.pages.first();
    list.bands[2].rowsPerSheet = 20;
    list.bands[2].pads = true;
    list.bands[2].zebra = QColor("#f2f2f2");
    list.bands.insert(3, {.kind = Band::Kind::Detail, .height = 5, .dataset = "fees", .key = "xh"});
    list.bands.append({.kind = Band::Kind::CrossTab,
                       .dataset = "origins",
                       .objects{{.rect{0, 0, 20, 8}}},
                       .rowField = "dq_mc",
                       .columnField = "yxzy_mc",
                       .cellField = "cnt",
                       .corner = "生源地",
                       .rowTotal = "合计",
                       .columnTotal = " 合  计 ",
                       .headerWidth = 30});
    EXPECT_TRUE(parseTemplate(toBytes(design)) == design);
}

TEST_F(Engine, AnyOtherContentIsRefusedWithItsReason)
{
    const QByteArray head = "<fendrel-report version='1'>\n";
    const std::pair<QByteArray, QString> cases[]{
        {"", "这不是本系统的报表设计文件。"},
        {"<?xml version='1.0'?><Other/>", "这不是本系统的报表设计文件。"},
        {"<fendrel-report version='2'/>", "第1行：不支持这个版本的设计文件。"},
        {head + "</fendrel-report>", "第2行：没有页面。"},
        {head + "<page><text>", "第2行：文件不完整或已损坏。"},
        {head + "<page margin='150'/>", "第2行：页边距超出了纸张。"},
        {head + "<page><script/>", "第2行：不认识的元素script。"},
        {head + "<page><text widht='3'/>", "第2行：不认识的属性widht。"},
        {head + "<page><text x='nan'/>", "第2行：x不能是“nan”。"},
        {head + "<page>" + QByteArray("<row>").repeated(5000), "第2行：嵌套太深。"},
        {"<fendrel-report version='1' copies='0'/>", "第1行：copies不能是“0”。"},
        {head + "<page><data rows-per-sheet='-1'/>", "第2行：rows-per-sheet不能是“-1”。"},
        {head + "<page><barcode symbology='qr'/>", "第2行：symbology不能是“qr”。"},
        {head + "<page><summary/><detail key='k'/>", "第2行：明细数据带要紧跟在数据带之后。"},
        {head + "<page><data/><detail/>", "第2行：明细数据带没有key。"},
        {head + "<page><cross-tab row-field='a' column-field='b'><text/></cross-tab>",
         "第2行：交叉表要有行、列、单元格的字段和一个单元格样式。"},
    };
    for (const auto& [bytes, reason] : cases) {
        writeFile(path("a.fr3"), bytes);
        EXPECT_EQ(failureOf([&] { readTemplate(path("a.fr3")); }),
                  "无法使用文件“" + path("a.fr3") + "”：" + reason);
    }

    // The fixed seed repeats the same changes on every run. The message is dropped because a
    // changed template may be read or refused; the loop asks only that a thousand of them get
    // through parsing and layout without a crash or a hang.
    std::mt19937 random(8);
    const Data data = students(3);
    for (int round = 0; round < 1000; ++round)
        failureOf([&] { paginate(parseTemplate(mutated(kListTemplate, random)), data); });
}

} // namespace
} // namespace kovra::test

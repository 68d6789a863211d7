/*
 * Lays out the printed forms of forms.h, and a few small designs written in place, over made-up
 * data and checks the result at three levels. The sheets from paginate show frames, fills and
 * heights; the PDF gives lines of text and their places in millimetres; and pictures of its pages
 * show colours and barcodes that an outside scanner can read. Most forms go through
 * Forms::printed, which takes the user's way through the preview window. The last tests also cover
 * the export to Excel, saved sheets and templates changed in the designer.
 */
#include "platform/data/files.h"
#include "platform/data/text.h"
#include "platform/report/barcode.h"
#include "platform/report/output.h"
#include "platform/report/report.h"
#include "platform/report/template_file.h"
#include "platform/sources/providers.h"
#include "tests/report/forms.h"
#include "tests/support/desktop_test.h"
#include "tests/support/pdf.h"

#include <QImage>
#include <QProcess>

namespace kovra::test {
namespace {

using namespace report;

// Builds a dataset from field names and rows of plain values. Values are matched to fields by
// position, so each row must keep the order of `fields`.
RowSet table(const QStringList& fields, const QList<QVariantList>& rows)
{
    QList<Field> declared;
    for (const QString& name : fields)
        declared.append({name});
    return RowSet(Fields(declared), rows);
}

/// A page of a PDF as a picture, at `dpi`.
QImage pageImage(const QString& pdf, int page, int dpi)
{
    // With -singlefile, pdftoppm adds no page number to the name, only ".png", so page 1 of
    // list.pdf becomes list.pdf-1.png. The call waits for the program to end, so the picture is
    // complete when it is loaded.
    const QString png = pdf + concat("-", page);
    QProcess::execute("pdftoppm", {"-r", QString::number(dpi), "-f", QString::number(page), "-l",
                                   QString::number(page), "-singlefile", "-png", pdf, png});
    return QImage(png + ".png");
}

/// What a scanner reads on a page: "CODE-39:…" or "CODE-128:…", sorted.
Texts barcodesOn(const QString& pdf, int page)
{
    // At 400 dpi a millimetre is nearly 16 pixels, which keeps narrow bars apart for the scanner.
    pageImage(pdf, page, 400).save(pdf + "-scan.png");
    QProcess zbar;
    zbar.start("zbarimg", {"-q", pdf + "-scan.png"});
    zbar.waitForFinished(60000);
    // zbarimg writes one symbol a line. The order in which it finds them is not the order on the
    // page, so the lines are sorted and the tests list their codes in sorted order. A page without
    // barcodes gives an empty list.
    Texts codes = QString::fromUtf8(zbar.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    codes.sort();
    return codes;
}

// The design is written to a file first because Report opens a path. The files it leaves, named
// after `shotName`, stay in the test's folder, and tests pass the PDF among them on to barcodesOn
// or pageImage.
class Forms : public DesktopTest
{
public:
    /// Prints `design` over `data` from its preview, which is pictured as `shotName`.
    Pdf printed(const QByteArray& design, const Data& data, const QString& shotName)
    {
        writeFile(path(shotName + ".fr3"), design);
        Report report(path(shotName + ".fr3"), nullptr);
        report.data = data;
        // The handler is set up before showPreview opens the window, and the path is chosen before
        // the click that needs it. The data must also be in place by then, since the preview shows
        // it.
        onDialog("打印预览", [&](QWidget& preview) {
            shot(preview, shotName);
            willChoose(path(shotName + ".pdf"));
            click(preview, "print");
        });
        report.showPreview();
        return Pdf(path(shotName + ".pdf"));
    }
};

Data handOver(int count)
{
    QList<QVariantList> rows;
    // Row 1 is a man with the number 2026101: 100 + i is added up before it is joined to "2026".
    // The space after the gender does not show in the lines read from the PDF. The total is not a
    // field but a variable, which the form prints as [cnt].
    for (int i = 1; i <= count; ++i)
        rows.append({"青岚大学", concat("学生", i), i % 2 ? "男 " : "女 ", 2026, concat("2026", 100 + i)});
    return {.datasets{{"students", table({"yx_mc", "xm", "xbmc", "yxzy_nf1", "bdz_h"}, rows)}},
            .variables{{"cnt", QString::number(count)}}};
}

TEST_F(Forms, EnvelopesAndApplicationFormsCarryBarcodesThatScanAsTheirData)
{
    QList<QVariantList> rows;
    for (int i = 1; i <= 4; ++i) {
        rows.append({concat("学生", i), concat("BDZ-", 7000 + i), "266000", concat(i), "岚海市人才交流中心",
                     i == 2
                         ? "岚海省岚海市东区青松路一百二十八号人才大厦十七层档案接收室，请于工作日送达并签收"
                         : "岚海市东区青松路128号",
                     "法学", "青岚大学", "档案室", "岚海市大学路1号", "266100"});
    }
    const Data envelopes{.datasets{{"students", table({"xm", "bdz_h", "daqxyzbm", "bh", "daqx", "daqxyjdz",
                                                       "yxzy_mc", "yx_mc", "bm", "lxdz", "yzbm"},
                                                      rows)}}};
    // Three envelopes of 88 mm take 264 of the 277 mm between the margins, so the fourth goes to a
    // second sheet. The 13 mm left over are what the long address of the second envelope may grow
    // by before the third is pushed off.
    const Pdf pdf = printed(forms::kEnvelopes, envelopes, "report-envelopes");
    ASSERT_EQ(pdf.pageCount(), 2) << "three envelopes a sheet";
    EXPECT_EQ(barcodesOn(path("report-envelopes.pdf"), 1),
              (Texts{"CODE-39:BDZ-7001", "CODE-39:BDZ-7002", "CODE-39:BDZ-7003"}));
    EXPECT_EQ(barcodesOn(path("report-envelopes.pdf"), 2), Texts{"CODE-39:BDZ-7004"});
    EXPECT_NO_THROW(pdf.placeOf("BDZ-7001")) << "the human-readable text";
    EXPECT_GT(pdf.placeOf("学生2", 1).top() - pdf.placeOf("学生1", 1).top(), 88.5)
        << "the long address grows, and what lies below it in its envelope moves down";
    // The second envelope grows as a whole by as much as its address. If only the texts in it
    // moved down, the third name would follow the second by less than 88 mm.
    EXPECT_NEAR(pdf.placeOf("学生3", 1).top() - pdf.placeOf("学生2", 1).top(), 88, 0.1);

    const Data applicants{
        .datasets{{"print", table({"XM", "BDZ_H", "CG_ZL", "CG_DWMC"}, {{"甲", "2026000123", 20, "岚大"}})}}};
    printed(forms::kOptOutForm, applicants, "report-opt-out");
    EXPECT_EQ(barcodesOn(path("report-opt-out.pdf"), 1), Texts{"CODE-128:2026000123"});

    // The template is the one used above; it is the value that cannot be printed, because Code 39
    // has no Chinese characters. The refusal comes from paginate, before any file is written.
    Template broken = parseTemplate(forms::kEnvelopes);
    EXPECT_EQ(failureOf([&] {
                  paginate(
                      broken,
                      {.datasets{{"students", table({"xm", "bdz_h", "daqxyzbm", "bh", "daqx", "daqxyjdz",
                                                     "yxzy_mc", "yx_mc", "bm", "lxdz", "yzbm"},
                                                    {{"", "证号甲", "", "", "", "", "", "", "", "", ""}})}}});
              }),
              "条形码不能表示“证号甲”。");
}

TEST_F(Forms, AnEan128CodeIsWrittenInCodeSetAlone)
{
    // The widths of the bars and spaces, in modules, of a symbol made of `bars`.
    const auto widths = [](const QList<QRectF>& bars) {
        const double module = bars.first().width() / 2; // Start A opens with a bar two modules wide.
        QString text;
        for (int i = 0; i < bars.size(); ++i) {
            text += QString::number(qRound(bars[i].width() / module));
            if (i + 1 < bars.size())
                text += QString::number(qRound((bars[i + 1].left() - bars[i].right()) / module));
        }
        return text;
    };
    // Two digits would fit into a single symbol of code set C, so this value shows that the writer
    // stays in set A. Five symbols of six digits and a stop of seven make 37 digits, from 19 bars.
    const QString symbol = widths(barsOf(Symbology::Gs1_128, "12", {0, 0, 300, 20}));
    // Start A, FNC1, "1" and "2" as set A writes digits, the check symbol (103+102+17*2+18*3 = 293 → 87),
    // Stop.
    EXPECT_EQ(symbol, QString("211412") + "411131" + "123221" + "223211" + "421112" + "2331112");
    // Code set A has capitals but no small letters, so "ab" has no symbols in it.
    EXPECT_EQ(failureOf([] { barsOf(Symbology::Gs1_128, "ab", {0, 0, 300, 20}); }), "条形码不能表示“ab”。");
}

TEST_F(Forms, AHandOverListPrintsTwentyNumberedRowsASheetAndPadsTheLast)
{
    const Pdf pdf = printed(forms::kHandOverList, handOver(25), "report-hand-over");
    ASSERT_EQ(pdf.pageCount(), 2);
    // The title, sender and column headings take the first five lines, so the rows start at index
    // 5. The text under a barcode lies lower than the rest of its row and is read as a line of its
    // own.
    const Texts first = pdf.lines(1);
    EXPECT_EQ(first.sliced(5, 2),
              (Texts{"1 青岚大学 学生1 男 2026 岚海省高校毕业生就业指导中心", "2026101"}));
    EXPECT_TRUE(first.contains("20 青岚大学 学生20 女 2026 岚海省高校毕业生就业指导中心"));
    EXPECT_TRUE(first.contains("本页合计 20 件 本号单共计 2 页 25 件 文件资费￥ 接收人（章） 接收日戳"));
    const Texts second = pdf.lines(2);
    EXPECT_EQ(second.sliced(5), (Texts{"1 青岚大学 学生21 男 2026 岚海省高校毕业生就业指导中心", "2026121",
                                       "2 青岚大学 学生22 女 2026 岚海省高校毕业生就业指导中心", "2026122",
                                       "3 青岚大学 学生23 男 2026 岚海省高校毕业生就业指导中心", "2026123",
                                       "4 青岚大学 学生24 女 2026 岚海省高校毕业生就业指导中心", "2026124",
                                       "5 青岚大学 学生25 男 2026 岚海省高校毕业生就业指导中心", "2026125",
                                       "本页合计 5 件 本号单共计 2 页 25 件 文件资费￥ 接收人（章） 接收日戳",
                                       "登记人：林岚 送件人："}))
        << "the empty rows print no text";
    EXPECT_EQ(barcodesOn(path("report-hand-over.pdf"), 2).size(), 5);

    // The empty rows are framed like the others, and the footer stays at the foot.
    const Sheets sheets = paginate(parseTemplate(forms::kHandOverList), handOver(25));
    // The height of 10 picks out the cells of the data rows: the framed cells of the heading are
    // 16 high and those of the footer 22. A sheet of twenty rows with eight cells has 160, whether
    // the rows are filled or padded.
    const auto framedCellsOf = [](const Sheet& sheet) {
        return std::ranges::count_if(sheet.objects,
                                     [](const Object& o) { return o.frame && o.rect.height() == 10; });
    };
    EXPECT_EQ(framedCellsOf(sheets[0]), framedCellsOf(sheets[1]));
    EXPECT_EQ(framedCellsOf(sheets[0]), 20 * 8) << "eight framed cells a row";
    // The footer of 32 mm ends at the margin, so it starts at 297 - 10 - 32 = 255, and this text
    // lies 24 below that. The rows end at 10 + 34 + 200 = 244, so a footer that simply followed
    // them would be 11 mm higher.
    EXPECT_NEAR(pdf.placeOf("登记人：林岚", 2).top(), 279, 2);
}

TEST_F(Forms, TenRowsASheetAcrossThePaperWithAHeadingThatReadsDownwards)
{
    QList<QVariantList> rows;
    for (int i = 1; i <= 23; ++i)
        rows.append({concat("生", i), "法学", "本科", "岚海", 2026, "甲单位", "乙单位"});
    const Data list{
        .datasets{{"list", table({"xm", "yxzy_mc", "bxcc_mc", "syd", "yxzy_nf1", "ydw", "dw"}, rows)}},
        .variables{{"nf", "2022"}}};
    const Pdf pdf = printed(forms::kRedispatchList, list, "report-redispatch");
    ASSERT_EQ(pdf.pageCount(), 3);
    EXPECT_EQ(pdf.paper(3), QSize(297, 210));
    // The first two lines are the title and the headings. The number restarts on each sheet, so
    // student 21 is row 1 here. The dataset has no field nf, so 2022 comes from the variable of
    // that name.
    EXPECT_EQ(pdf.lines(3)[2], "1 生21 法学 本科 岚海 2022 2026 甲单位 乙单位");
    EXPECT_EQ(pdf.lines(3)[4], "3 生23 法学 本科 岚海 2022 2026 甲单位 乙单位");
    EXPECT_TRUE(pdf.lines(1).contains("10 生10 法学 本科 岚海 2022 2026 甲单位 乙单位"));
    // Names of two characters are 生1 to 生9, and 生10 is added to them, which makes exactly the ten
    // rows that a sheet takes.
    const Sheets exact =
        paginate(parseTemplate(forms::kRedispatchList),
                 {.datasets{{"list", list.datasets["list"].where([](const Row& row) {
                                 return row.text("xm").size() == 2 || row.text("xm") == "生10";
                             })}},
                  .variables = list.variables});
    EXPECT_EQ(exact.size(), 1) << "ten rows fill one sheet, with no empty one after it";

    const QRectF top = pdf.placeOf("审", 1);
    const QRectF bottom = pdf.placeOf("见", 1);
    EXPECT_NEAR(top.center().x(), bottom.center().x(), 0.5);
    EXPECT_GT(bottom.top(), top.bottom() + 5) << "one character below the other";
}

TEST_F(Forms, FourCopiesOfEachApplicantsFormWithItsChoiceTicked)
{
    const Data applicants{
        .datasets{{"print", table({"XM", "BDZ_H", "CG_ZL", "CG_DWMC"}, {{"甲", "1001", 20, "岚海大学法学"},
                                                                        {"乙", "1002", 30, "新西兰"},
                                                                        {"丙", "1003", 40, "自主创业"}})}}};
    const Pdf pdf = printed(forms::kOptOutForm, applicants, "report-copies");
    ASSERT_EQ(pdf.pageCount(), 12);
    // Copies of one applicant lie together: sheets 1 to 4 give index 0, 5 to 8 give 1 and 9 to 12
    // give 2.
    for (int page = 1; page <= 12; ++page) {
        EXPECT_TRUE(pdf.lines(page).contains(QString("姓名：") + QString("甲乙丙")[(page - 1) / 4])) << page;
    }
    // The ticked and the empty brackets are two columns in the same place with opposite
    // conditions, so one of each pair is printed. The sheets chosen are a first copy and two last
    // ones, one for each choice.
    const std::pair<int, Texts> ticks[]{
        {1, {"（ √ ） 出国（出境）升学 岚海大学法学", "（ ） 移民，移往国家或地区名称：", "（ ） 其他："}},
        {8, {"（ ） 出国（出境）升学", "（ √ ） 移民，移往国家或地区名称： 新西兰", "（ ） 其他："}},
        {12, {"（ ） 出国（出境）升学", "（ ） 移民，移往国家或地区名称：", "（ √ ） 其他： 自主创业"}}};
    for (const auto& [page, lines] : ticks)
        EXPECT_EQ(pdf.lines(page).last(3), lines) << page;
}

TEST_F(Forms, SheetNumbersCountsAndSumsFollowTheSheetsAndDoNotDoubleWhenLaidOutAgain)
{
    // Of the 100 mm, margins take 20 and the footer 10, which leaves 70 for seven rows. The last
    // two rows and the summary go to the second sheet.
    const Template design = parseTemplate(R"(<fendrel-report version="1" dataset="fees">
      <page height="100" margin="10">
        <data height="10"><row height="10" width="40"><text>[xm]</text><text>[qf]</text><text>[#sum:qf]</text><text>[#row]</text></row></data>
        <summary height="10"><text width="170" height="10">共[#count]人 合计[#sum:qf]</text></summary>
        <page-footer height="10"><text width="170" height="10">第[#page]页/共[#pages]页 本页[#sheet-count]人 [#sheet-sum:QF]元</text></page-footer>
      </page>
    </fendrel-report>)");
    QList<QVariantList> rows;
    for (int i = 1; i <= 9; ++i)
        rows.append({concat("生", i), i * 10 + 0.5});
    const Data data{.datasets{{"fees", table({"xm", "qf"}, rows)}}};
    const Sheets once = paginate(design, data);
    // The counters and sums have to start from zero in each layout; if any were kept in the
    // design, the second result would differ from the first.
    EXPECT_EQ(paginate(design, data), once);
    writePdf(path("fees.pdf"), once);

    const Pdf pdf(path("fees.pdf"));
    ASSERT_EQ(pdf.pageCount(), 2);
    // The sum in a row runs on across sheets: it is 283.5 after row 7, and row 8 adds 80.5 to make
    // 364. The footer's sum covers its own sheet, 80.5 + 90.5 = 171 on the second. The footer
    // writes QF where the field is qf, so case does not matter.
    EXPECT_EQ(pdf.lines(1).first(2), (Texts{"生1 10.5 10.5 1", "生2 20.5 31 2"}));
    EXPECT_EQ(pdf.lines(1).last(1), Texts{"第1页/共2页 本页7人 283.5元"});
    EXPECT_EQ(pdf.lines(2),
              (Texts{"生8 80.5 364 8", "生9 90.5 454.5 9", "共9人 合计454.5", "第2页/共2页 本页2人 171元"}));
}

TEST_F(Forms, AConditionOnASumCountsTheSumByItselfAndHoldsAgainOnTheNextLayout)
{
    // No text prints the sum, so it has to be added up for the conditions alone. With = one match
    // in the list is enough; with != none may match.
    const Template design = parseTemplate(R"(<fendrel-report version="1" dataset="fees">
      <page height="100" margin="10">
        <data height="10"><text width="40" height="10">[xm]</text></data>
        <summary height="10">
          <text width="80" height="10" when="#sum:qf=0|0.5|1">少</text>
          <text width="80" height="10" when="#sum:QF!=0|0.5|1">多</text>
        </summary>
      </page>
    </fendrel-report>)");
    const auto texts = [&](const QList<QVariantList>& rows) {
        const Data data{.datasets{{"fees", table({"xm", "qf"}, rows)}}};
        const Sheets once = paginate(design, data);
        EXPECT_EQ(paginate(design, data), once);
        Texts shown;
        // An object whose condition fails is left out of the sheet, not kept with an empty text.
        // If there were no sheet, value(0) would give an empty one and the comparison would fail
        // without a crash.
        for (const Object& object : once.value(0).objects)
            shown.append(object.text);
        return shown;
    };
    // 0.5 + 0.5 is 1, which is in the list; 0.5 + 1 is 1.5, which is not.
    EXPECT_EQ(texts({{"甲", 0.5}, {"乙", 0.5}}), (Texts{"甲", "乙", "少"}));
    EXPECT_EQ(texts({{"甲", 0.5}, {"乙", 1}}), (Texts{"甲", "乙", "多"}));
}

TEST_F(Forms, MajorsTwoToARowFillTheSheetWithEmptyRowsAboveTheSignatures)
{
    QList<QVariantList> rows;
    // Majors go in pairs, so i takes the values 1, 3, 5, 7 and 9. The ninth has no partner: its
    // right half gets empty texts and a count of 0, which the form hides.
    for (int i = 1; i <= 9; i += 2)
        rows.append({concat("专业", i), "本科", i, i < 9 ? concat("专业", i + 1) : "", i < 9 ? "本科" : "",
                     i < 9 ? i + 1 : 0});
    const Data majors{
        .datasets{{"majors", table({"yxzy_mc", "bxcc_mc", "cnt", "yxzy_mc2", "bxcc_mc2", "cnt2"}, rows)}}};
    const Pdf pdf = printed(forms::kTwoUpList, majors, "report-two-up");
    ASSERT_EQ(pdf.pageCount(), 1);
    EXPECT_EQ(pdf.lines()[1], "专业1 本科 1 专业2 本科 2");
    EXPECT_EQ(pdf.lines()[5], "专业9 本科 9") << "the right half of the last row is empty";
    EXPECT_EQ(pdf.lines().last(), "--1/1--");
    // The words 联系人 stand 24 mm below the top of the summary, so this is about where the summary
    // starts. It may not start after 242, which is 287 less the footer's 8 and its own 37, and it
    // must be less than one row of 10 above that.
    const double signatures = pdf.placeOf("联系人").top() - 24;
    EXPECT_GT(signatures, 287 - 8 - 37 - 10) << "less than a row is left empty above them";

    const Sheets sheets = paginate(parseTemplate(forms::kTwoUpList), majors);
    // A left edge of 10 counts the first cell of each row only, and the height of 10 leaves out
    // the framed row of the summary. Between the heading, which ends at 20, and 242 there is room
    // for 22 rows.
    const auto rowsFramed = std::ranges::count_if(sheets[0].objects, [](const Object& o) {
        return o.frame && o.rect.height() == 10 && o.rect.left() == 10;
    });
    EXPECT_EQ(rowsFramed, 1 + 22) << "the heading, then five rows and seventeen empty ones";
}

TEST_F(Forms, TextsGrowTurnSpaceOutHideAndTakeAFewTags)
{
    const Template design = parseTemplate(R"(<fendrel-report version="1" dataset="rows">
      <page margin="10">
        <data height="8" zebra="#dddddd">
          <row height="8" frame="all"><text width="30">[xm]</text><text width="40" grow="true">[py]</text><text width="20">尾</text></row>
        </data>
        <summary height="40">
          <text width="20" height="40" vertical="true" frame="all">审核意见</text>
          <text x="30" width="120" height="8" spacing="3">123456</text>
          <text x="30" y="10" width="160" height="20" html="true" valign="top">[tagged]</text>
          <line x="30" y="32" width="100" line-style="dashed"/>
          <line x="30" y="35" width="100" line-style="dotted"/>
        </summary>
      </page>
    </fendrel-report>)");
    const Data data{
        .datasets{{"rows", table({"xm", "py"}, {{"甲", "短"},
                                                {"乙", "一段很长的评语，一行放不下，要折成好几行才能印完整"},
                                                {"丙", "短"}})}},
        .variables{{"tagged", "一般<b>加粗</b><br>第二行<font color=\"#ff0000\">红字</font>&lt;p&gt;"}}};
    const Sheets sheets = paginate(design, data);
    writePdf(path("texts.pdf"), sheets);
    const Pdf pdf(path("texts.pdf"));

    // Rows that have not grown stand 8 mm apart.
    const double grown = pdf.placeOf("丙").top() - pdf.placeOf("乙").top();
    EXPECT_GT(grown, 10) << "the row grew with its text";
    // Heights of the framed cells in the row that holds the text `name`, found by their common top
    // edge. The name must be on the first sheet, since the result of the search is used unchecked.
    const auto cellsOf = [&](const QString& name) {
        QList<double> heights;
        const auto row = std::ranges::find(sheets[0].objects, name, &Object::text);
        for (const Object& object : sheets[0].objects) {
            if (object.frame && object.rect.top() == row->rect.top())
                heights.append(object.rect.height());
        }
        return heights;
    };
    EXPECT_EQ(cellsOf("乙").size(), 3);
    EXPECT_EQ(cellsOf("乙")[0], cellsOf("乙")[2]) << "its row's other cells grew with it";
    EXPECT_GT(cellsOf("乙")[0], 8);
    // Three rows have one even row, and its shade is a single object behind the row, not a fill in
    // each cell.
    EXPECT_EQ(std::ranges::count(sheets[0].objects, QColor("#dddddd"), &Object::fill), 1) << "the second row";

    EXPECT_GT(pdf.placeOf("见").top(), pdf.placeOf("审").bottom() + 5);
    EXPECT_NEAR(pdf.placeOf("见").left(), pdf.placeOf("审").left(), 0.5);
    const Texts lines = pdf.lines();
    // Bold type does not break the line, <br> does, and the escaped signs come out as the plain
    // characters <p>.
    EXPECT_TRUE(lines.contains("一般加粗")) << lines.join('|').toStdString();
    EXPECT_TRUE(lines.contains("第二行红字<p>"));
    // The wide gaps may make the reader take each digit for a word. Measuring from the first word
    // to the last works for one word as well as for six.
    const QString spaced = lines.filter(QRegularExpression("^1.*6$")).value(0);
    EXPECT_GT(pdf.placeOf(spaced.section(' ', -1)).right() - pdf.placeOf(spaced.section(' ', 0, 0)).left(),
              25)
        << "six digits spaced 3 mm apart";

    // At 100 dpi, millimetres become pixels by dividing by 25.4 and multiplying by 100. The loop
    // follows one line of pixels through the middle of the word; white paper fails the test on
    // green and black strokes fail it on red.
    const QImage page = pageImage(path("texts.pdf"), 1, 100);
    const QRectF red = pdf.placeOf(lines.filter("红字").value(0).section(' ', -1));
    int reddish = 0;
    for (int x = int(red.left() / 25.4 * 100); x < int(red.right() / 25.4 * 100); ++x) {
        const QColor pixel = page.pixelColor(x, int(red.center().y() / 25.4 * 100));
        reddish += pixel.red() > 150 && pixel.green() < 100;
    }
    EXPECT_GT(reddish, 0) << "the text in <font color> is red";
}

TEST_F(Forms, AnAgreementIsOverprintedOnLetterPaperFromItsCorner)
{
    const Data agreements{
        .datasets{{"agreements", table({"XM", "YXZY_NF1", "YX_MC", "SFZ_H"},
                                       {{"林岚", 2026, "青岚大学", "370202200001011234"},
                                        {"王海", 2026, "青岚大学", "37020219990101123X"}})}}};
    const Pdf pdf = printed(forms::kAgreement, agreements, "report-agreement");
    ASSERT_EQ(pdf.pageCount(), 2);
    EXPECT_EQ(pdf.paper(2), QSize(216, 279));
    // The page has no margin, so the template's x of 47 is the distance from the paper's edge, and
    // y 105 plus half of the height 5 gives 107.5.
    EXPECT_NEAR(pdf.placeOf("青岚大学", 2).left(), 47, 0.5);
    EXPECT_NEAR(pdf.placeOf("青岚大学", 2).center().y(), 107.5, 0.5);
    // The spacing makes the reader put blanks between the digits, so the line is found by "3 7"
    // and compared with the blanks taken out.
    const Texts identity = pdf.lines(2).filter(QRegularExpression("^3 7"));
    ASSERT_EQ(identity.size(), 1) << pdf.lines(2).join('|').toStdString();
    EXPECT_EQ(QString(identity[0]).remove(' '), "37020219990101123X");
    // X is the 18th character, with 17 spaces of 4.23 mm before it, so it must end beyond 118.91
    // and still within the blank, which ends at 183.02.
    EXPECT_GT(pdf.placeOf("X", 2).right(), 47 + 17 * 4.23) << "spaced out over its blank";
    EXPECT_LT(pdf.placeOf("X", 2).right(), 47 + 136.02);
}

TEST_F(Forms, ACrossTabSumsOriginsAgainstMajorsAndGoesToExcelFromThePreview)
{
    const Data origins{.datasets{{"origins", table({"dq_mc", "yxzy_mc", "cnt"}, {{"岚海市", "法学", 3},
                                                                                 {"岚海市", "经济学", 2},
                                                                                 {"青松市", "法学", 1},
                                                                                 {"岚海市", "法学", 4},
                                                                                 {"外省", "中文", 5}})}},
                       .variables{{"nf", "2026"}}};
    writeFile(path("cross.fr3"), forms::kOriginCrossTab);
    Report report(path("cross.fr3"), nullptr);
    report.data = origins;
    // One preview serves three actions, and each path is chosen just before the click that uses
    // it. The export adds the suffix: the path "cross" is read below as cross.xlsx. The third path
    // lies in a folder that does not exist.
    onDialog("打印预览", [&](QWidget& preview) {
        shot(preview, "report-cross-tab");
        willChoose(path("cross.pdf"));
        click(preview, "print");
        willChoose(path("cross"));
        click(preview, "exportExcel");
        willChoose(path("missing/cross"));
        click(preview, "exportExcel");
        EXPECT_EQ(told().size(), 1) << "a file that cannot be written is told";
    });
    report.showPreview();

    const Pdf pdf(path("cross.pdf"));
    EXPECT_EQ(pdf.paper(), QSize(297, 210));
    // The two rows of 岚海市 and 法学, 3 and 4, are added up to 7. A pair without data prints nothing,
    // so the lines for 青松市 and 外省 show one value and their total.
    EXPECT_EQ(pdf.lines(), (Texts{"2026年校区专业生源地人数", "生源地 法学 经济学 中文 合 计", "岚海市 7 2 9",
                                  "青松市 1 1", "外省 5 5", "合计 8 2 5 15", "1/1"}))
        << "columns in the order of their text, rows in data order";

    // FirstRow::Data keeps the first row as a row: the title is row 0, the headings row 1, the
    // origins rows 2 to 4 and the totals row 5. Empty cells keep their column here, so the grand
    // total is in column 4.
    const auto workbook = sources::xlsxSource(readFile(path("cross.xlsx")), sources::FirstRow::Data);
    const sources::SourceTable cells = workbook->read(workbook->tables().first());
    ASSERT_GE(cells.rowCount(), 6);
    EXPECT_EQ(cells.value(1, 0), "生源地");
    EXPECT_EQ(cells.value(1, 1), "法学");
    EXPECT_EQ(cells.value(2, 0), "岚海市");
    EXPECT_EQ(cells.value(2, 1).toDouble(), 7);
    EXPECT_EQ(cells.value(5, 4).toDouble(), 15);

    QList<QVariantList> wide;
    // Numbers from 10 to 24 have two digits each, so sorting the names as text keeps them in
    // number order. Beside the 30 mm of row headings, 247 mm are left, which is room for 11
    // columns of 22; the other four and the total go into a second block.
    for (int major = 10; major < 25; ++major)
        wide.append({"岚海市", concat("专业", major), 1});
    const Sheets sheets = paginate(
        parseTemplate(forms::kOriginCrossTab),
        {.datasets{{"origins", table({"dq_mc", "yxzy_mc", "cnt"}, wide)}}, .variables = origins.variables});
    writePdf(path("wide.pdf"), sheets);
    EXPECT_EQ(Pdf(path("wide.pdf")).lines().sliced(1, 6),
              (Texts{"生源地 专业10 专业11 专业12 专业13 专业14 专业15 专业16 专业17 专业18 专业19 专业20",
                     "岚海市 1 1 1 1 1 1 1 1 1 1 1", "合计 1 1 1 1 1 1 1 1 1 1 1",
                     "生源地 专业21 专业22 专业23 专业24 合 计", "岚海市 1 1 1 1 15", "合计 1 1 1 1 15"}))
        << "the columns that do not fit go on below, with their headings";
}

TEST_F(Forms, AMasterWithTwoDetailBandsAndABarChartOfEach)
{
    // The rows of "charts" and "comments" are not grouped by FCT_H, so the detail bands have to
    // pick them by key and cannot rely on their order. The gender 2 meets the condition
    // person.XB!=1.
    const Data report{
        .datasets{{"factors", table({"FCT_H", "FCT_MC", "GS"}, {{1, "能力", 2}, {2, "人格", 1}})},
                  {"charts", table({"FCT_H", "CFCT_MC", "XS_SCORE", "QS_AVG"},
                                   {{1, "逻辑", 80, 60}, {2, "稳定", 40, 70}, {1, "表达", 50, 55}})},
                  {"comments", table({"FCT_H", "CFCT_MC", "PY"},
                                     {{2, "稳定", "<b>较好</b>：情绪平稳"}, {1, "逻辑", "很好"}})},
                  {"person", table({"XM", "XB"}, {{"林岚", 2}})}}};
    const Pdf pdf = printed(forms::kPersonalReport, report, "report-personal");
    const Texts lines = pdf.lines();
    const auto at = [&](const QString& line) { return lines.indexOf(line); };
    EXPECT_EQ(lines.first(2), (Texts{"职业素质测评报告", "性别：女 姓名：林岚"}));
    // indexOf gives -1 for a line that is not there, and -1 would pass the comparisons of order
    // below, so each line is first checked to exist.
    for (const QString line : {"能力评价", "逻辑 80 60", "表达 50 55", "逻辑 很好", "人格评价", "稳定 40 70",
                               "稳定 较好 ：情绪平稳"})
        EXPECT_GE(at(line), 0) << line.toStdString() << "\n" << lines.join('\n').toStdString();
    EXPECT_LT(at("能力评价"), at("逻辑 80 60"));
    EXPECT_LT(at("表达 50 55"), at("逻辑 很好"));
    EXPECT_LT(at("逻辑 很好"), at("人格评价"));
    EXPECT_LT(at("人格评价"), at("稳定 较好 ：情绪平稳"));

    const Sheets sheets = paginate(parseTemplate(forms::kPersonalReport), report);
    const auto chart = std::ranges::find(sheets[0].objects, Object::Kind::Chart, &Object::kind);
    ASSERT_NE(chart, sheets[0].objects.end());
    // The chart carries its values as text: one line for each row, with the label and the two
    // series parted by tabs. That is why the saved sheets below can be laid out again over empty
    // data and still come out equal.
    EXPECT_EQ(chart->text, "逻辑\t80\t60\n表达\t50\t55") << "the rows of its master's key";
    writeSheets(path("kept.sheets"), sheets);
    EXPECT_EQ(paginate(readTemplate(path("kept.sheets")), {}), sheets)
        << "saved sheets draw the chart without data";
    const QRectF bars = chart->rect;
    const QImage page = pageImage(path("report-personal.pdf"), 1, 100);
    QSet<QRgb> colours;
    // The chart starts at 10 and is 190 wide, so this looks down one column of pixels at 59.5 mm,
    // which must meet both series. Inside a bar the colour is exact, so whole pixels can be
    // compared.
    for (int y = int(bars.top() / 25.4 * 100); y < int(bars.bottom() / 25.4 * 100); ++y)
        colours.insert(page.pixel(int((bars.left() + bars.width() / 4 + 2) / 25.4 * 100), y));
    EXPECT_TRUE(colours.contains(qRgb(255, 0, 0))) << "the first series in red";
    EXPECT_TRUE(colours.contains(qRgb(0x90, 0xee, 0x90))) << "the second in light green";
    EXPECT_GE(at("个人因素 参模"), 0) << "the legend";
}

TEST_F(Forms, TheDesignerSavesWhereTheFormSaysAndABrokenFileFallsBackToTheBuiltInTemplate)
{
    writeFile(path("built-in.fr3"), forms::kHandOverList);
    const QString mine = path("report/handover.fr3");
    // The designer saves to userFile without asking for a path, and the folder must be there
    // before it does.
    QDir().mkpath(path("report"));
    {
        Report form(path("built-in.fr3"), nullptr);
        form.userFile = mine;
        // A missing file is the normal state before the first save, so loadUserTemplate returns
        // false without a message. A file that exists but cannot be read also returns false, but
        // is told to the user, as the end of this test shows.
        EXPECT_FALSE(form.loadUserTemplate(mine)) << "no file yet, and nothing said";
        EXPECT_EQ(told(), Texts{});
        onDialog("报表设计", [&](QWidget& designer) {
            click(designer, "save");
            click(designer, "close");
        });
        form.showDesigner();
        EXPECT_EQ(form.fileName(), mine);
    }
    Report next(path("built-in.fr3"), nullptr);
    EXPECT_TRUE(next.loadUserTemplate(mine));
    EXPECT_EQ(next.design, readTemplate(mine));

    writeFile(mine, "<fendrel-report version='1'>\n<page><barcode symbology='qr'/></page></fendrel-report>");
    Report broken(path("built-in.fr3"), nullptr);
    EXPECT_FALSE(broken.loadUserTemplate(mine));
    EXPECT_EQ(told(), Texts{error("无法使用文件“" + QDir::toNativeSeparators(mine)
                                  + "”：第2行：symbology不能是“qr”。\n将使用内置的报表设计。")});
    // After the failure the report still has the built-in design, and its empty file name shows
    // that no user file is in use.
    EXPECT_EQ(broken.design, readTemplate(path("built-in.fr3")));
    EXPECT_TRUE(broken.fileName().isEmpty());
}

} // namespace
} // namespace kovra::test

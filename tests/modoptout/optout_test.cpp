/*
 * Drives the form for opting out of employment through its widgets and compares what it shows with
 * the requests sent, the database rows, the stored pictures and the printed PDF. A query fills the
 * grid; clicking a row picks the application for uploading, handing in or viewing, while ticks
 * pick those for a batch or for printing. The steps inside a dialog are given to onDialog before
 * the click that opens it, and they have run when that click returns. Reading told() or requests()
 * also empties it, so a bare call drops what earlier steps left behind.
 */
#include "platform/data/files.h"
#include "platform/widgets/pictures.h"
#include "standin/action.h"
#include "standin/pictures.h"
#include "tests/support/client_test.h"
#include "tests/support/pdf.h"
#include "tests/support/pictures.h"
#include "tests/support/wizards.h"

#include <QCheckBox>
#include <QListWidget>
#include <QProcess>

namespace kovra::test {
namespace {

using namespace standin::demo;

/// What a scanner reads on a page of a PDF file: "CODE-128:…".
Texts barcodesOn(const QString& pdf, int page)
{
    // Renders the one page at 300 dots per inch into "<pdf>-scan.png". The name does not carry the
    // page number, so a later call for the same file writes over the picture of the earlier one.
    QProcess::execute("pdftoppm", {"-r", "300", "-f", QString::number(page), "-l", QString::number(page),
                                   "-singlefile", "-png", pdf, pdf + "-scan"});
    QProcess zbar;
    zbar.start("zbarimg", {"-q", pdf + "-scan.png"});
    zbar.waitForFinished(60000);
    // zbarimg writes a line for each code it finds, so a page without a readable code gives an
    // empty list.
    return QString::fromUtf8(zbar.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

class OptOut : public ClientTest
{
protected:
    QWidget& openOptOut()
    {
        logIn();
        return openForm("不参加就业申请");
    }

    Grid& grid(QWidget& form) { return find<Grid>(form, "DBAdvStringGrid1"); }

    void query(QWidget& form, const QString& kind, const QString& state)
    {
        pick(form, "ComboBox1", kind);
        pick(form, "ComboBox2", state);
        click(form, "TeButton1");
    }

    /// The institution's application of that kind, sub-kind and state.
    Row application(int kind, const QVariant& subKind, int state)
    {
        // A missing sub-kind is compared as 0, and coalesce turns a null column into 0 too, so {}
        // finds applications stored without one. The first match is taken: the data must hold at
        // least one application of the kind, sub-kind and state asked for.
        return db().select("select c.*,p.xm,p.bdz_h from p_cgsq c join p_pq p on p.xsda_h=c.xsda_h where"
                           " p.yx_h1=? and c.pqlx=? and coalesce(c.cg_zl,0)=? and c.sqzt=?",
                           {kInstitution, kind, subKind.isValid() ? subKind : 0, state})[0];
    }

    int rowOfStudent(QWidget& form, const Row& application)
    {
        return rowOf(grid(form), "姓名", application.text("xm"));
    }

    /// Lists a file in the upload dialog through its file dialog.
    void add(QWidget& dialog, const QString& file)
    {
        // The answer for the file dialog has to be set before Button1 opens it; Button2 then puts
        // the chosen file into the list.
        willChoose(file);
        click(dialog, "Button1");
        click(dialog, "Button2");
    }

    Pdf printedFrom(const QString& name, const std::function<void()>& print)
    {
        // The printer is pointed at a PDF file before "print" is clicked, and the file is read
        // only after print() has returned, when the preview is done.
        onDialog("打印预览", [&](QWidget& preview) {
            shot(preview, name);
            defaultPrinter = path(name + ".pdf");
            click(preview, "print");
        });
        print();
        return Pdf(path(name + ".pdf"));
    }
};

TEST_F(OptOut, AnApplicationIsHandedInWithItsPicturesAndPrintedInFourCopies)
{
    const Row applicant = application(1, 20, 0);
    const QString key = applicant.text("cgsq_h");
    // The two pictures differ in size and colour, so their bytes show which came first in the
    // request, in the database and in the viewer.
    const QList<QByteArray> jpegs{jpegOf({600, 840}, Qt::darkCyan), jpegOf({300, 200}, Qt::darkYellow)};
    writeFile(path("申请表.jpg"), jpegs[0]);
    writeFile(path("接收函.jpg"), jpegs[1]);

    QWidget& form = openOptOut();
    query(form, "全部", "学生申请");
    EXPECT_EQ(columnTexts(grid(form), "申请项目"), (Texts{"出国", "升学", "暂缓", "出国"}));
    const int row = rowOfStudent(form, applicant);
    EXPECT_EQ(cellText(grid(form), row, "种类"), "出国（出境）读书");
    EXPECT_EQ(textOf(form, "TeLabel1"), "当前记录数：4");
    shot(form, "optout-list");
    clickCell(grid(form), row, "姓名");
    requests();

    onDialog("提交", [&](QWidget& dialog) {
        EXPECT_EQ(textOf(dialog, "StaticText2"), "第一步：");
        EXPECT_TRUE(find<QCheckBox>(dialog, "TeCheckBox1").isChecked());
        EXPECT_TRUE(find<QCheckBox>(dialog, "TeCheckBox2").isChecked());
        EXPECT_EQ(textOf(dialog, "Button5"), "提交");
        add(dialog, path("申请表.jpg"));
        add(dialog, path("接收函.jpg"));
        // The second picture is added again on purpose: the list must still count 2.
        add(dialog, path("接收函.jpg"));
        EXPECT_EQ(find<QListWidget>(dialog, "ListBox1").count(), 2) << "each file once";
        shot(dialog, "optout-upload");
        // This handler is set from within the outer one because the preview opens while the click
        // on Button5 is still at work.
        onDialog("打印预览", [&](QWidget& preview) {
            shot(preview, "optout-abroad");
            defaultPrinter = path("出国申请表.pdf");
            click(preview, "print");
        });
        click(dialog, "Button5");
    });
    click(form, "TeButton6");
    const QList<SeenRequest> seen = requests();
    QList<Texts> posted;
    for (const SeenRequest& request : seen) {
        if (request.action.startsWith("pqzh/"))
            posted.append(Texts{request.action} + request.fields);
    }
    // Both pictures travel in a single upload under the application's key, and the hand-in follows
    // as a request of its own. The order of the pictures is the order in which they were listed.
    EXPECT_EQ(posted, (QList<Texts>{{"pqzh/cgsq/uploadimage", "cgsq_h=" + key,
                                     concat("sqtp=@sqtp (image/jpeg, ", jpegs[0].size(), " bytes)"),
                                     concat("sqtp=@sqtp (image/jpeg, ", jpegs[1].size(), " bytes)")},
                                    {"pqzh/cgsq/sq", "cgsq_hCnt=1", "cgsq_h0=" + key}}));
    EXPECT_EQ(told(), (Texts{info("提交成功！"), info("提交审核成功！")}));
    for (int n = 0; n < 2; ++n) {
        EXPECT_TRUE(
            QByteArray::fromHex(db().value("select hex(jpeg) from s_picture where album='cgsq' and owner=?"
                                           " and n=?",
                                           {key, n})
                                    .toByteArray())
            == jpegs[n])
            << "read back byte for byte: " << n;
    }
    EXPECT_EQ(cellText(grid(form), row, "申请状态"), "中心审核") << "without a new query";
    // State 10 is what the grid has just shown as 中心审核; the application started from 0.
    EXPECT_EQ(db().value("select sqzt from p_cgsq where cgsq_h=?", {key}).toInt(), 10);

    const Pdf pdf(path("出国申请表.pdf"));
    ASSERT_EQ(pdf.pageCount(), 4) << "four copies";
    for (int page = 1; page <= 4; ++page) {
        EXPECT_EQ(pdf.paper(page), QSize(210, 297));
        const Texts lines = pdf.lines(page);
        EXPECT_TRUE(lines.contains("岚海省普通高校毕业生出国（出境）不参加就业申请表")) << page;
        // Tick, choice and the applicant's own entry must stand on one line, so their tops may
        // differ by no more than 1. A tick beside another choice of the form would fail here.
        EXPECT_NEAR(pdf.placeOf("√", page).top(),
                    pdf.placeOf("出国（出境）升学，就读学校及专业：", page).top(), 1)
            << "the tick stands before the choice of the application";
        EXPECT_NEAR(pdf.placeOf(applicant.text("cg_dwmc"), page).top(), pdf.placeOf("√", page).top(), 1);
    }
    // The first and the last copy are scanned, which shows that the code is printed again on later
    // pages and carries the applicant's bdz_h.
    EXPECT_EQ(barcodesOn(path("出国申请表.pdf"), 1), Texts{"CODE-128:" + applicant.text("bdz_h")});
    EXPECT_EQ(barcodesOn(path("出国申请表.pdf"), 4), Texts{"CODE-128:" + applicant.text("bdz_h")});

    QList<QByteArray> shown;
    onDialog("查看图片", [&](QWidget& dialog) {
        auto& viewer = dynamic_cast<PictureViewer&>(dialog);
        shown.append(viewer.shownBytes());
        click(dialog, "Button2");
        shown.append(viewer.shownBytes());
        // With two pictures, one step forward reaches the last, and the button for the next must
        // go dead there.
        EXPECT_FALSE(isEnabled(dialog, "Button2"));
        // The name is given without an ending, yet the file is read back as 材料.jpg: saving adds
        // the ending. What is saved is the picture on show, here the second.
        willChoose(path("材料"));
        click(dialog, "Button4");
        shot(dialog, "optout-pictures");
    });
    click(form, "TeButton4");
    EXPECT_TRUE(shown == jpegs) << "paged through both";
    EXPECT_TRUE(readFile(path("材料.jpg")) == jpegs[1]) << "saved as it came";
}

TEST_F(OptOut, OutsideThePlanAndAdjustmentStagesNothingIsHandedIn)
{
    // In base two these stages are 1 and 1000. Both have 0 as the second and third digit from the
    // right, which stand for the plan and the adjustment, so neither stage lets an application
    // through.
    for (const int stage : {1, 8}) {
        db().exec("update x_gsgxjg set cfg_workjd=? where gxjg_h=?", {stage, kAuthority});
        QWidget& form = openOptOut();
        query(form, "全部", "学生申请");
        // This click ticks the row for the batch button and also makes it the current one for the
        // single hand-in, so both buttons have something to work on and the stage alone stops
        // them.
        clickCell(grid(form), 1, "选择");
        requests();
        click(form, "TeButton5");
        click(form, "TeButton6");
        EXPECT_EQ(told(), (Texts{error("现在不处于上报就业方案或者调整就业方案阶段，不能提交！"),
                                 error("现在不处于上报就业方案或者调整就业方案阶段，不能提交！")}))
            << stage;
        EXPECT_EQ(sent(), QList<Texts>{}) << stage;
    }
}

TEST_F(OptOut, ABatchSendsTheTickedUndecidedOnesAndShowsEveryRefusal)
{
    // State 0 is still undecided and state 20 is already agreed. Both get ticked below, but only
    // the first may appear in the request, hence cgsq_hCnt=1.
    const Row waiting = application(1, 20, 0);
    const Row agreed = application(1, 20, 20);
    QWidget& form = openOptOut();
    query(form, "出国", "全部");
    click(form, "TeButton5");
    EXPECT_EQ(sent(), QList<Texts>{}) << "nothing ticked, nothing sent";
    for (const Row& ticked : {waiting, agreed})
        clickCell(grid(form), rowOfStudent(form, ticked), "选择");
    click(form, "TeButton5");
    EXPECT_EQ(sent(), (QList<Texts>{{"pqzh/cgsq/sq", "cgsq_hCnt=1", "cgsq_h0=" + waiting.text("cgsq_h")}}));
    EXPECT_EQ(told(), Texts{info("提交成功！")});
    // The column xz holds the ticks. All of them are "0" again because the list was loaded anew
    // after the batch.
    EXPECT_EQ(grid(form).table().allRows().texts("xz"), Texts(grid(form).table().recordCount(), "0"))
        << "queried again";
    EXPECT_EQ(cellText(grid(form), rowOfStudent(form, waiting), "申请状态"), "中心审核");

    // The last refusal need not end with a bar.
    choose(grid(form), "全选");
    // A made-up reply takes the place of the server's: first the number accepted, then the
    // refusals parted by bars.
    wire.answerRequest(1, standin::Reply::values({1, "王一：已由中心审核|李二：不是本校学生"}).body);
    click(form, "TeButton5");
    // Two refusals do not fill a line of three, so they follow each other without a break once the
    // bar between them is gone.
    EXPECT_EQ(told(),
              Texts{error("提交成功1个\r\n下列学生提交失败：", "王一：已由中心审核李二：不是本校学生")});
    wire.answerRequest(1, standin::Reply::values({-30, ""}).body);
    clickCell(grid(form), 1, "选择");
    click(form, "TeButton5");
    // Only the beginning is compared: the headline and the bar before the detail. The wording of
    // the detail is left open.
    EXPECT_TRUE(told().value(0).startsWith("error: 提交失败！ | "));
}

TEST_F(OptOut, TheTickedFormsPrintByKind)
{
    QWidget& form = openOptOut();
    query(form, "全部", "全部");
    click(form, "TeButton2");
    EXPECT_EQ(told(), Texts{warning("请选择要打印的记录（打勾）！")});
    // Kinds 1 and 10 have different forms, so ticking one of each must bring the warning and no
    // preview.
    clickCell(grid(form), rowOfStudent(form, application(1, 20, 0)), "选择");
    clickCell(grid(form), rowOfStudent(form, application(10, {}, 0)), "选择");
    click(form, "TeButton2");
    EXPECT_EQ(told(), Texts{warning("请选择具体申请项目打印！")});

    choose(grid(form), "全否");
    const Row emigrant = application(1, 30, 0);
    // These differ in sub-kind, 20, 30 and 40, and the last also in state, but all are of kind 1
    // and so print together.
    for (const Row& abroad : {application(1, 20, 0), emigrant, application(1, 40, 10)})
        clickCell(grid(form), rowOfStudent(form, abroad), "选择");
    const Pdf abroad = printedFrom("optout-three", [&] { click(form, "TeButton2"); });
    ASSERT_EQ(abroad.pageCount(), 12) << "the four copies of each, one after the other";
    // With four copies to a record, the second one fills pages 5 to 8. It is the emigrant, so the
    // tick must have moved to the choice for emigration.
    for (int page = 5; page <= 8; ++page) {
        EXPECT_NEAR(abroad.placeOf("√", page).top(), abroad.placeOf("移民，移往国家或地区名称：", page).top(),
                    1);
        EXPECT_NO_THROW(abroad.placeOf(emigrant.text("cg_dwmc"), page));
    }

    choose(grid(form), "全否");
    const Row student = application(10, {}, 0);
    clickCell(grid(form), rowOfStudent(form, student), "选择");
    const Pdf study = printedFrom("optout-study", [&] { click(form, "TeButton2"); });
    ASSERT_EQ(study.pageCount(), 4);
    EXPECT_TRUE(study.lines(1).contains("岚海省普通高校毕业生升学不参加就业申请表"));
    EXPECT_TRUE(study.lines(1).contains("升学学校： " + student.text("sx_xx")));
    EXPECT_EQ(barcodesOn(path("optout-study.pdf"), 2), Texts{"CODE-128:" + student.text("bdz_h")});

    choose(grid(form), "全否");
    // Kind 20 alone is ticked; the click must end without a preview and without a message.
    clickCell(grid(form), rowOfStudent(form, application(20, {}, 0)), "选择");
    click(form, "TeButton2");
    EXPECT_EQ(told(), Texts{}) << "a deferral has no form";
}

TEST_F(OptOut, TheUploadRefusesWhatItCannotSend)
{
    writeFile(
        path("扫描件.png"),
        QByteArray::fromBase64(
            "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8BQDwAEhQGAhKmMIQAAAABJRU5ErkJggg=="));
    writeFile(path("表.jpg"), jpegOf({40, 40}, Qt::red));
    // The PNG picture is copied under a .jpg name, so a check of the ending alone would let it
    // pass. The refusal further down shows that the content is looked at.
    QFile::copy(path("扫描件.png"), path("扫描件.jpg"));
    for (const auto& [name, bytes] : brokenJpegs())
        writeFile(path(name), bytes);
    QWidget& form = openOptOut();
    query(form, "全部", "学生申请");
    const Row applicant = application(1, 20, 0);
    clickCell(grid(form), rowOfStudent(form, applicant), "姓名");
    requests();
    onDialog("上传申请表及其它证件", [&](QWidget& dialog) {
        EXPECT_EQ(textOf(dialog, "StaticText2"),
                  applicant.text("xm") + "  " + grid(form).table().current().text("yxzy_mc"));
        EXPECT_FALSE(find(dialog, "TeCheckBox1").isVisible());
        click(dialog, "Button5");
        EXPECT_EQ(told(), Texts{error("请选择上传的图片！")});
        // Removing from an empty list must do no harm; the next file is added right after it.
        click(dialog, "Button3");
        add(dialog, path("扫描件.png"));
        click(dialog, "Button5");
        EXPECT_EQ(told(), Texts{error("“扫描件.png”不是JPEG图片，不能上传！")});
        click(dialog, "Button4");
        // Each is refused before anything is sent, though a good picture stands before it in the list.
        add(dialog, path("表.jpg"));
        // Each pair is a file name with the middle of its message. Some files are cut short or
        // damaged, others are whole but of a coding, size or number of scans that is not taken,
        // and the message tells these apart.
        for (const auto& [name, refusal] :
             {std::pair("扫描件.jpg", "不是JPEG图片"), std::pair("截断.jpg", "不是完整的JPEG图片"),
              std::pair("无数据.jpg", "不是完整的JPEG图片"), std::pair("杂乱.jpg", "不是完整的JPEG图片"),
              std::pair("巨幅.jpg", "的图片过大（60000×60000像素）"),
              std::pair("残缺.jpg", "不是完整的JPEG图片"),
              std::pair("12位.jpg", "是不能读取的JPEG图片（每个样本12位）"),
              std::pair("无损.jpg", "是不能读取的JPEG图片（编码方式SOF3）"),
              std::pair("算术截断.jpg", "不是完整的JPEG图片"), std::pair("一遍.jpg", "不是完整的JPEG图片"),
              std::pair("无色.jpg", "不是完整的JPEG图片"),
              std::pair("多遍.jpg", "的图片扫描次数过多（883次）")}) {
            SCOPED_TRACE(name);
            add(dialog, path(name));
            requests();
            click(dialog, "Button5");
            EXPECT_EQ(told(), Texts{error(concat("“", name, "”", refusal, "，不能上传！"))});
            EXPECT_TRUE(requests().isEmpty());
            // Row 1 is the bad file just added. Removing it leaves 表.jpg in row 0 for the next
            // round.
            find<QListWidget>(dialog, "ListBox1").setCurrentRow(1);
            click(dialog, "Button3");
        }
        click(dialog, "Button4");
        add(dialog, path("表.jpg"));
        // The reply 10 is turned into the message about an unknown application. The dialog stays
        // open with its list, so the second click sends the same picture again, this time to the
        // real answer of the test server.
        wire.answerRequest(1, standin::Reply::values({10}).body);
        click(dialog, "Button5");
        EXPECT_EQ(told(), Texts{error("提交失败：指定的申请号不存在或者不归本院校管辖！")});
        EXPECT_TRUE(dialog.isVisible());
        click(dialog, "Button5");
        EXPECT_EQ(told(), Texts{info("提交成功！")});
    });
    click(form, "TeButton3");
    // One picture is stored after two attempts: the one answered with 10 left nothing behind.
    EXPECT_EQ(db().value("select count(*) from s_picture where album='cgsq' and owner=?",
                         {applicant.value("cgsq_h")})
                  .toInt(),
              1);
}

TEST_F(OptOut, APhotographOfManyPixelsGoesUpAndWhatStandsBehindAPictureStaysBehind)
{
    // A colour photograph of 33.6 million pixels, beyond what the decoder holds whole by default, and a photo
    // with a program behind its end marker, as phones put a film there.
    const QByteArray photograph = greyJpeg({5793, 5793});
    const QByteArray photo = jpegOf({1, 1}, Qt::red);
    writeFile(path("照片.jpg"), photograph);
    // The length 5 is given because the text holds a zero byte, at which it would otherwise end.
    // The tail closes with an end marker of its own, FF D9, so cutting at the last marker of the
    // file would keep the whole tail; the stored picture must equal photo alone.
    writeFile(path("动态照片.jpg"),
              photo + QByteArray("MZ\x90\x00\x03", 5) + QByteArray(64 * 1024, '\xFF') + "\xFF\xD9");
    QWidget& form = openOptOut();
    query(form, "全部", "学生申请");
    const Row applicant = application(1, 20, 0);
    clickCell(grid(form), rowOfStudent(form, applicant), "姓名");
    onDialog("上传申请表及其它证件", [&](QWidget& dialog) {
        add(dialog, path("照片.jpg"));
        add(dialog, path("动态照片.jpg"));
        click(dialog, "Button5");
        EXPECT_EQ(told(), Texts{info("提交成功！")});
    });
    click(form, "TeButton3");
    const qint64 owner = applicant.value("cgsq_h").toLongLong();
    EXPECT_EQ(standin::pictures::count(db(), "cgsq", owner), 2);
    EXPECT_TRUE(standin::pictures::picture(db(), "cgsq", owner, 0) == photograph);
    EXPECT_TRUE(standin::pictures::picture(db(), "cgsq", owner, 1) == photo);
    // And it shows as it came.
    onDialog("查看图片", [&](QWidget& dialog) {
        EXPECT_EQ(told(), Texts{});
        EXPECT_TRUE(dynamic_cast<PictureViewer&>(dialog).shownBytes() == photograph);
    });
    click(form, "TeButton4");
}

TEST_F(OptOut, APictureOfMoreScansThanTheViewerGoesThroughIsToldAndThePictureOnShowStays)
{
    const Row applicant = application(1, 20, 0);
    // The first picture has several scans too, being progressive, but few enough to be shown. The
    // second has 883 and is refused.
    const QList<QByteArray> jpegs{codedPhoto({300, 200}, Coding::Progressive), manyScansJpeg({7071, 7071})};
    standin::pictures::store(db(), "cgsq", applicant.value("cgsq_h").toLongLong(), jpegs);
    QWidget& form = openOptOut();
    query(form, "全部", "学生申请");
    clickCell(grid(form), rowOfStudent(form, applicant), "姓名");
    onDialog("查看图片", [&](QWidget& dialog) {
        auto& viewer = dynamic_cast<PictureViewer&>(dialog);
        EXPECT_EQ(told(), Texts{});
        click(dialog, "Button2");
        EXPECT_EQ(told(), Texts{error("图片下载错误！", "第2张图片扫描次数过多（883次），不能显示。")});
        // The failed step forward changes neither the number nor the bytes on show.
        EXPECT_EQ(viewer.number(), 1);
        EXPECT_TRUE(viewer.shownBytes() == jpegs[0]);
    });
    click(form, "TeButton4");
    // As the first, it is told as the viewer opens, and the pictures after it are still counted and shown.
    standin::pictures::store(db(), "cgsq", applicant.value("cgsq_h").toLongLong(), {jpegs[1], jpegs[0]});
    onDialog("查看图片", [&](QWidget& dialog) {
        auto& viewer = dynamic_cast<PictureViewer&>(dialog);
        EXPECT_EQ(told(), Texts{error("图片下载错误！", "第1张图片扫描次数过多（883次），不能显示。")});
        EXPECT_EQ(viewer.total(), 2);
        click(dialog, "Button2");
        EXPECT_EQ(told(), Texts{});
        EXPECT_TRUE(viewer.shownBytes() == jpegs[0]);
    });
    click(form, "TeButton4");
}

TEST_F(OptOut, ACountOfPicturesBeyondAnyNumberIsToldAndPagesNowhere)
{
    QWidget& form = openOptOut();
    query(form, "全部", "学生申请");
    clickCell(grid(form), rowOfStudent(form, application(1, 20, 0)), "姓名");
    // The largest, one below 0, which counts nothing, and one beyond 32 bits, which is no count.
    const std::pair<qint64, QString> counts[]{
        {std::numeric_limits<int>::max(), concat("图片数量超出范围：", std::numeric_limits<int>::max())},
        {-10, "图片数量超出范围：-10"},
        {4294967296, "返回值“4294967296”超出范围或不是数字！"},
    };
    for (const auto& [count, message] : counts) {
        SCOPED_TRACE(count);
        requests();
        // The count is the second request after the click, which the check at the end of the loop
        // confirms. If the viewer asked in another order, the made-up reply would reach the wrong
        // request.
        wire.answerRequest(2, standin::Reply::values({count}).body);
        onDialog("查看图片", [&](QWidget& dialog) {
            EXPECT_EQ(told(), Texts{error("图片下载错误！", message)});
            EXPECT_EQ(dynamic_cast<PictureViewer&>(dialog).total(), 0);
            EXPECT_FALSE(isEnabled(dialog, "Button2"));
        });
        click(form, "TeButton4");
        EXPECT_EQ(sent().value(1).value(0), "pqzh/cgsq/qtclcount");
    }
}

TEST_F(OptOut, TheListExportsWithWords)
{
    QWidget& form = openOptOut();
    query(form, "出国", "全部");
    willExport(*this, path("出国.xlsx"));
    click(form, "TeButton7");
    EXPECT_EQ(told(), Texts{info("导出完毕！")});
    const RowSet exported = readExported(path("出国.xlsx"));
    EXPECT_EQ(exported.size(), 4);
    EXPECT_EQ(exported.fields()[0].name, "审核状态");
    EXPECT_EQ(exported.fields()[15].name, "用人单位名称或国家");
    // The codes are exported as the words the grid shows. The order of the rows is left open, so
    // the four are compared as a set that may hold a word twice.
    EXPECT_THAT(exported.texts("种类"),
                testing::UnorderedElementsAre("出国（出境）读书", "移民", "其他", "出国（出境）读书"));
    EXPECT_THAT(exported.texts("审核状态"), testing::Contains("中心同意"));
}

} // namespace
} // namespace kovra::test

#include "platform/data/files.h"
#include "platform/report/design_canvas.h"
#include "tests/support/client_test.h"
#include "tests/support/pdf.h"

#include <QTest>

namespace kovra::test {
namespace {

const QString kReset = "此操作会使您自己对报表设计做出的改动全部丢失，继续吗？";
const QString kNoDesign = "没有发现此报表的设计文件！采用缺省设计文件。";

class ReportToolbar : public ClientTest
{
public:
    ReportToolbar()
    {
        standin::demo::addMenu(db(), 9000, "试验",
                               {{"院校表", "modroster", "roster", {standin::demo::Office}}});
        logIn();
        form = &openForm("院校表");
    }

    void run(const QString& entry)
    {
        auto& menu = find<QMenu>(*form, "reportMenu");
        menu.popup({});
        choose(menu, entry);
    }

    /// Where the field prints, from the paper's left edge.
    double printedAt()
    {
        onDialog("打印预览", [&](QWidget& preview) {
            for (const char* name : {"export", "edit"})
                EXPECT_FALSE(find(preview, name).isVisible()) << name;
            willChoose(path("out.pdf"));
            click(preview, "print");
        });
        click(*form, "printRoster");
        return Pdf(path("out.pdf")).placeOf("青岚医学院").left();
    }

    void willMoveField(const QString& x)
    {
        onDialog("报表设计", [x](QWidget& designer) {
            auto& canvas = find<report::DesignCanvas>(designer, "canvas");
            QTest::mouseClick(&canvas, Qt::LeftButton, {}, canvas.toPixel({70, 15}));
            type(designer, "x", x);
            click(designer, "close");
        });
    }

    Texts headlines() { return told().replaceInStrings(QRegularExpression(" \\| .*"), ""); }

    QWidget* form;
    const QString design = path("report/roster_institutions.fr3");
};

TEST_F(ReportToolbar, DesignPrintBackUpResetRestore)
{
    EXPECT_EQ(textOf(*form, "printRoster"), "打印院校表");
    shot(*form, "report-toolbar");
    run("备份设计文件");
    willMoveField("45.5");
    run("设计报表");
    EXPECT_EQ(told(), (Texts{plain("没发现您自己制作的报表设计文件，请先设计报表！"), plain(kNoDesign)}));
    EXPECT_NEAR(printedAt(), 55.5, 0.5);

    for (const char* name : {"copy", "COPY2.FR3"}) {
        willChoose(path(name));
        run("备份设计文件");
    }
    EXPECT_EQ(readFile(path("COPY2.FR3")), readFile(design));
    for (const Answer answer : {Answer::No, Answer::Yes}) {
        willAnswer(kReset, answer);
        run("还原为缺省设计文件");
        EXPECT_EQ(QFile::exists(design), answer == Answer::No);
    }

    closeForm(*form);
    form = &openForm("院校表");
    onDialog("报表设计", [](QWidget&) {});
    run("打印报表");
    EXPECT_EQ(told(), Texts{plain("没有发现此报表的设计文件，请设计报表！")});
    EXPECT_NEAR(printedAt(), 30, 0.5);

    willChoose(path("copy.fr3"));
    run("恢复设计文件");
    EXPECT_NEAR(printedAt(), 55.5, 0.5);
}

TEST_F(ReportToolbar, AFailureIsToldAndLeavesTheDesignWhole)
{
    writeFile(path("report"), "in the folder's way");
    willMoveField("40");
    run("设计报表");
    willChoose(path("report"));
    run("恢复设计文件");
    EXPECT_EQ(told(), (Texts{plain(kNoDesign), error("保存报表设计失败！", "创建report文件夹失败！"),
                             plain("创建report文件夹失败！")}));

    QFile::remove(path("report"));
    onDialog("报表设计", [](QWidget&) {});
    run("设计报表");
    willChoose(path("missing/copy"));
    run("备份设计文件");
    writeFile(path("foreign.fr3"), "<Report/>");
    willChoose(path("foreign.fr3"));
    run("恢复设计文件");
    EXPECT_EQ(headlines(),
              (Texts{plain(kNoDesign), error("备份设计文件失败！"), error("恢复设计文件失败！")}));
    EXPECT_NEAR(printedAt(), 50, 0.5);

    QFile::remove(design);
    QDir().mkpath(design);
    willAnswer(kReset, Answer::Yes);
    run("还原为缺省设计文件");
    EXPECT_EQ(headlines(), Texts{error("还原为缺省设计文件失败！")});
}

} // namespace
} // namespace kovra::test

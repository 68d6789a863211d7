#include "platform/data/files.h"
#include "platform/report/design_canvas.h"
#include "platform/report/report.h"
#include "platform/report/sheet_view.h"
#include "platform/report/template_file.h"
#include "tests/report/sample.h"
#include "tests/support/desktop_test.h"
#include "tests/support/pdf.h"

#include <QDir>
#include <QListWidget>
#include <QTest>

namespace kovra::test {
namespace {

using namespace report;

class ReportWindows : public DesktopTest
{
public:
    ReportWindows() { list.data = students(60); }

    QString builtIn() const
    {
        writeFile(path("built-in.fr3"), kListTemplate);
        return path("built-in.fr3");
    }

    Report list{builtIn(), nullptr};
};

void drag(DesignCanvas& canvas, QPointF from, QPointF to)
{
    QTest::mousePress(&canvas, Qt::LeftButton, {}, canvas.toPixel(from));
    QTest::mouseMove(&canvas, canvas.toPixel(to));
    QTest::mouseRelease(&canvas, Qt::LeftButton, {}, canvas.toPixel(to));
}

TEST_F(ReportWindows, ThePreviewPagesFindsAndZooms)
{
    onDialog("打印预览", [&](QWidget& preview) {
        EXPECT_EQ(textOf(preview, "count"), "共3页");
        click(preview, "outline");
        shot(preview, "report-preview");
        click(preview, "last");
        click(preview, "previous");
        pick(preview, "zoom", "整页");
        EXPECT_EQ(textOf(preview, "number"), "2");
        find<QListWidget>(preview, "outlineList").setCurrentRow(2);
        EXPECT_EQ(textOf(preview, "number"), "3");

        type(preview, "findText", "学生5");
        for (const char* page : {"1", "3"}) { // 学生5, then 学生50.
            click(preview, "find");
            EXPECT_EQ(textOf(preview, "number"), page);
        }
        shot(preview, "report-preview-find");
        type(preview, "findText", "教师");
        click(preview, "find");
        EXPECT_EQ(told(), Texts{plain("报表中没有找到“教师”。")});
    });
    list.showPreview();
}

TEST_F(ReportWindows, ThePreviewSavesOpensExportsAndSetsThePageUp)
{
    onDialog("打印预览", [&](QWidget& preview) {
        willChoose(path("kept"));
        click(preview, "save");
        onDialog("页面设置", [&](QWidget& setup) {
            pick(setup, "orientation", "横向");
            shot(setup, "report-page-setup");
            click(setup, "ok");
        });
        click(preview, "pageSetup");
        willChoose(path("wide"));
        click(preview, "export");
        EXPECT_EQ(Pdf(path("wide.pdf")).paper(), QSize(297, 210));
        EXPECT_EQ(textOf(preview, "count"), "共4页");

        willChoose(path("kept.sheets"));
        click(preview, "open");
        willChoose(path("kept.pdf"));
        click(preview, "print");
        EXPECT_EQ(Pdf(path("kept.pdf")).lines(3).last(3), (Texts{"学生60 S1060", "[完]", "盖章"}));

        // A file that cannot be written is named with the reason, as an export's is.
        willChoose(path("missing/out.pdf"));
        click(preview, "print");
        const Texts failure = told();
        ASSERT_EQ(failure.size(), 1);
        EXPECT_TRUE(failure[0].startsWith(
            error("无法写入文件“" + QDir::toNativeSeparators(path("missing/out.pdf")) + "”：")))
            << failure[0];
    });
    list.showPreview();
}

TEST_F(ReportWindows, TheDesignerMovesResizesAddsAndDeletes)
{
    onDialog("报表设计", [&](QWidget& designer) {
        auto& canvas = find<DesignCanvas>(designer, "canvas");
        drag(canvas, {130, 45}, {150, 45}); // [qf], in the data band.
        drag(canvas, {180, 50}, {170, 50});
        press(canvas, Qt::Key_Down);
        shot(designer, "report-designer");
        type(designer, "size", "14");
        pick(designer, "align", "居中");

        drag(canvas, {30, 35}, {30, 35}); // The header "姓名".
        press(canvas, Qt::Key_Delete);
        click(designer, "addText");
        type(designer, "text", "年份");
        pick(designer, "names", "year");

        willAnswer("报表设计已修改，是否保存到文件？", Answer::Yes);
        willChoose(path("missing/mine"));
        click(designer, "close");
        EXPECT_EQ(told().size(), 1);
        EXPECT_TRUE(designer.isVisible()) << "a failed save loses nothing";
        willChoose(path("mine"));
        click(designer, "save");
        click(designer, "close");
    });
    list.showDesigner();

    EXPECT_EQ(list.fileName(), path("mine.fr3"));
    const QList<Band> bands = readTemplate(path("mine.fr3")).pages[0].bands;
    const Object moved = bands[2].objects[2];
    EXPECT_NEAR(moved.rect.x(), 120, 0.3);
    EXPECT_NEAR(moved.rect.width(), 40, 0.3);
    EXPECT_EQ(moved.rect.y(), 0.5);
    EXPECT_EQ(moved.font.points, 14);
    EXPECT_EQ(moved.align, Qt::AlignHCenter);
    EXPECT_EQ(bands[1].objects.first().text, "学号");
    EXPECT_EQ(bands[1].objects.last().text, "年份[year]");
}

} // namespace
} // namespace kovra::test

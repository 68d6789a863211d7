/*
 * Shows a report's sheets in a window where they can be browsed, searched, printed, saved and
 * exported, and where the template can be changed. The sheets come from paginate() and go through
 * showSheets() to the view; printing and exporting take them back from the view, not from the
 * report. The view decides the position: buttons, list and number box call goToSheet(), and its
 * currentSheetChanged signal makes showPosition() update the list and the number box.
 */
#include "platform/report/preview.h"

#include "platform/data/text.h"
#include "platform/report/designer.h"
#include "platform/report/excel_export.h"
#include "platform/report/output.h"
#include "platform/report/page_setup.h"
#include "platform/report/template_file.h"
#include "platform/widgets/commands.h"
#include "platform/widgets/desktop.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/look.h"

#include <QListWidget>
#include <QScreen>
#include <QSpinBox>

namespace kovra::report {
namespace {

constexpr char kSheetsFilter[] = "已生成的报表(*.sheets)|*.sheets";

} // namespace

// Call it before the dialog is shown, since Qt hides a visible window when its flags change. With
// 1920 by 1040 pixels available the dialog gets 1860 by 950.
void makeWorkWindow(QDialog& dialog, const QString& title)
{
    dialog.setWindowTitle(title);
    dialog.setWindowFlag(Qt::WindowMaximizeButtonHint);
    dialog.resize(dialog.screen()->availableSize() - QSize(60, 90));
}

Preview::Preview(Report& report, PreviewButtons buttons, QWidget* parent)
    : QDialog(parent)
    , report_(report)
    , outline_(named<QListWidget>("outlineList", this))
    , number_(named<QSpinBox>("number", this))
    , count_(label({}, "count"))
{
    makeWorkWindow(*this, "打印预览");
    using enum PreviewButton;
    // An action that is not offered is hidden, not left out, because showSheets() and openSheets()
    // look buttons up by name and need to find them.
    const auto offered = [&](PreviewButton which, QWidget* widget) {
        if (!buttons.testFlag(which))
            widget->hide();
        return widget;
    };
    const auto dragByHand = [this](bool on) {
        view_->setDragMode(on ? QGraphicsView::ScrollHandDrag : QGraphicsView::NoDrag);
    };
    using namespace layout;
    Column{
        Line{
            offered(Print, button("print", "打印(&P)", [this] { printSheets(); })),
            offered(Open, button("open", "打开", [this] { openSheets(); })),
            offered(Save, button("save", "保存", [this] { saveSheets(); })),
            offered(Export, button("export", "导出PDF", [this] { exportPdf(); })),
            offered(Export, button("exportExcel", "导出Excel", [this] { exportExcel(); })),
            offered(PageSetup, button("pageSetup", "页面设置", [this] { setUpPage(); })),
            offered(Edit, button("edit", "编辑", [this] { edit(); })),
            stretch,
            offered(Find, findBox()),
            cancelButton(this, "close", "关闭"),
        },
        grow(Line{sized(outline_, 9), grow(view_)}),
        Line{
            offered(Outline, toggle("outline", "大纲", [this](bool on) { outline_->setVisible(on); })),
            offered(Tools, toggle("hand", "手形工具", dragByHand)),
            stretch,
            offered(Navigator, navigator()),
            stretch,
            offered(Zoom, zoomBox()),
        },
    }
        .attachTo(this);

    outline_->hide();
    on(outline_, &QListWidget::currentRowChanged, this, [this](int row) { view_->goToSheet(row); });
    on(view_, &SheetView::currentSheetChanged, this, [this] { showPosition(); });
    // By now the buttons must be in the dialog, where showSheets() finds them, and the signals
    // connected, so that the first sheets also set the list and the number box.
    showSheets(paginate(report_.design, report_.data));
    view_->setFocus();
}

QWidget* Preview::zoomBox()
{
    auto* box = named<QComboBox>("zoom");
    for (const int percent : {50, 75, 100, 150, 200})
        box->addItem(concat(percent, "%"), percent / 100.0);
    box->addItems({"页宽", "整页"});
    box->setCurrentText("100%");
    on(box, &QComboBox::activated, this, [this, box](int index) {
        const QVariant zoom = box->itemData(index);
        // Only the percentages carry a value. Of the seven entries, index 5 fits the width and
        // index 6, the last, the whole sheet. The fit is worked out once, when it is chosen.
        view_->setZoom(zoom.isValid() ? zoom.toDouble() : view_->zoomToFit(index == box->count() - 1));
    });
    return layout::Line{"缩放", box}.toWidget();
}

QWidget* Preview::findBox()
{
    auto* edit = named<QLineEdit>("findText");
    const auto find = [this, edit] {
        if (!edit->text().isEmpty() && !view_->findNext(edit->text()))
            showMessage(concat("报表中没有找到“", edit->text(), "”。"));
    };
    onEnter(edit, find);
    return layout::Line{layout::sized(edit, 11), button("find", "查找", find)}.toWidget();
}

QWidget* Preview::navigator()
{
    // goToSheet() brings any index into range, so stepping past either end needs no check here,
    // and the last button can ask for one sheet past the end.
    const auto step = [this](int by) { return [this, by] { view_->goToSheet(view_->currentSheet() + by); }; };
    number_->setButtonSymbols(QSpinBox::NoButtons);
    number_->setAlignment(Qt::AlignCenter);
    // Without this, typing 12 would jump to sheet 1 at the first digit.
    number_->setKeyboardTracking(false);
    on(number_, &QSpinBox::valueChanged, this, [this](int number) { view_->goToSheet(number - 1); });
    return layout::Line{
        button("first", "首页", [this] { view_->goToSheet(0); }),
        arrowButton("previous", Qt::LeftArrow, "上一页", step(-1)),
        layout::sized(number_, 4),
        count_,
        arrowButton("next", Qt::RightArrow, "下一页", step(1)),
        button("last", "末页", [this] { view_->goToSheet(int(view_->sheets().size())); }),
    }
        .toWidget();
}

QWidget* Preview::toggle(const QString& name, const QString& text, std::function<void(bool)> apply)
{
    auto* box = named<QCheckBox>(name, text);
    on(box, &QCheckBox::toggled, this, std::move(apply));
    return box;
}

void Preview::showSheets(Sheets sheets)
{
    // Clearing and filling the list can change its current row, which would move the view while it
    // still holds the old sheets.
    const QSignalBlocker quietOutline(outline_);
    const QSignalBlocker quietNumber(number_);
    const int count = int(sheets.size());
    outline_->clear();
    for (int number = 1; number <= count; ++number)
        outline_->addItem(concat("第", number, "页"));
    // With no sheets the range is 0 to 0, otherwise it starts at 1.
    number_->setRange(std::min(1, count), count);
    count_->setText(concat("共", count, "页"));
    for (const char* name : {"print", "save", "export", "exportExcel"})
        findChild<QPushButton*>(name)->setEnabled(count > 0);
    // Last, because setSheets() emits currentSheetChanged, and showPosition() then needs the new
    // rows and range in place.
    view_->setSheets(std::move(sheets));
}

void Preview::printSheets()
{
    if (report_.printsOnDefaultPrinter)
        printOnDefaultPrinter(view_->sheets());
    else
        print(view_->sheets());
}

void Preview::showPosition()
{
    // The view may be in the middle of a scroll. Unblocked, the new row or number would call
    // goToSheet() and snap it to the sheet's top.
    const QSignalBlocker quietOutline(outline_);
    const QSignalBlocker quietNumber(number_);
    outline_->setCurrentRow(view_->currentSheet());
    number_->setValue(view_->currentSheet() + 1);
}

void Preview::openSheets()
{
    const QString path = desktop().chooseFile({FileChoice::Kind::Open, kSheetsFilter});
    if (path.isEmpty())
        return;
    // Saved sheets are a template with finished texts, so they are laid out without data. If the
    // file cannot be read, readTemplate() throws before the window or report_ changes.
    showSheets(paginate(readTemplate(path), {}));
    for (const char* name : {"pageSetup", "edit"}) // They work on the template, which made other sheets.
        findChild<QPushButton*>(name)->setEnabled(false);
}

void Preview::saveSheets()
{
    if (const QString path = chooseFileToSave(kSheetsFilter, ".sheets"); !path.isEmpty())
        writeSheets(path, view_->sheets());
}

void Preview::exportPdf()
{
    if (const QString path = chooseFileToSave("PDF文件(*.pdf)|*.pdf", ".pdf"); !path.isEmpty())
        writePdf(path, view_->sheets());
}

void Preview::exportExcel()
{
    if (const QString path = chooseFileToSave("Excel文件(*.xlsx)|*.xlsx", ".xlsx"); !path.isEmpty())
        writeWorkbook(path, view_->sheets());
}

void Preview::setUpPage()
{
    // Pages that had exactly the first page's paper follow the change, the others keep theirs: A4,
    // A4, A3 becomes A5, A5, A3. The old paper is copied because the loop overwrites the first
    // page's.
    const Paper before = report_.design.pages.first().paper;
    Paper paper = before;
    if (!editPaper(paper, this))
        return;
    for (Page& page : report_.design.pages) {
        if (page.paper == before)
            page.paper = paper;
    }
    showSheets(paginate(report_.design, report_.data));
}

void Preview::edit()
{
    Designer designer(report_, this);
    runModal(designer);
    showSheets(paginate(report_.design, report_.data));
}

} // namespace kovra::report

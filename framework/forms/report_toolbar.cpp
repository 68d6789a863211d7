/*
 * Wires a button and its menu to a report whose design the user may replace. prepareReport()
 * checks its arguments, then binds copies of one ReportToolbar to the clicks. Printing and
 * designing pass through prepare(), which hands over the rows and loads the user's template if
 * there is one. Backing up, restoring and resetting work on the template file and leave the report
 * in memory alone.
 */
#include "framework/forms/report_toolbar.h"

#include "framework/connection/server.h"
#include "framework/core/tools.h"
#include "platform/data/files.h"
#include "platform/data/gbk.h"
#include "platform/report/template_file.h"
#include "platform/widgets/desktop.h"

#include <QToolButton>

namespace kovra::pub {
namespace {

const QString kFolder = "report";
const QString kNoFolder = "创建report文件夹失败！";

// Names are appended to this path without a separator, so the attribute must end with one.
QString startupPath()
{
    return svr->getContext()->getAttribute("app.StartupPath");
}

bool makeDir(const QString& name)
{
    const QString path = startupPath() + name;
    // mkdir() fails for a folder that already exists, hence the test before it.
    return QFileInfo(path).isDir() || QDir().mkdir(path);
}

struct ReportToolbar
{
    void printOnClick() const
    {
        if (prepare())
            return report->showPreview();
        showMessage("没有发现此报表的设计文件，请设计报表！");
        designAndKeep();
    }

    void designOnClick() const
    {
        if (!prepare())
            showMessage("没有发现此报表的设计文件！采用缺省设计文件。");
        designAndKeep();
    }

    void saveOnClick() const
    {
        if (!QFile::exists(templatePath()))
            return showMessage("没发现您自己制作的报表设计文件，请先设计报表！");
        const QString backup = chooseFileToSave(report::kTemplateFilter, report::kTemplateExtension);
        if (!backup.isEmpty())
            attempt("备份设计文件失败！", [&] { writeFile(backup, readFile(templatePath())); });
    }

    void restoreOnClick() const
    {
        const QString backup = desktop().chooseFile({FileChoice::Kind::Open, report::kTemplateFilter});
        if (backup.isEmpty())
            return;
        if (!makeDir(kFolder))
            return showMessage(kNoFolder);
        attempt("恢复设计文件失败！", [&] {
            report::readTemplate(backup); // What is no template must not replace one.
            writeFile(templatePath(), readFile(backup));
        });
    }

    /// The design in memory stays: the built-in one returns with the next form.
    void defaultOnClick() const
    {
        if (!confirm("此操作会使您自己对报表设计做出的改动全部丢失，继续吗？", "警告"))
            return;
        // A file that does not exist counts as already reset.
        if (QFile file(templatePath()); file.exists() && !file.remove())
            showFailure("还原为缺省设计文件失败！", file.errorString());
    }

    QString templatePath() const
    {
        // With the startup path "C:/app/", the owner "Form1" and the data set "Table1" this gives
        // C:/app/report/Form1_Table1.fr3. Reports that share both names share the file.
        return concat(startupPath(), kFolder, "/", report->owner()->objectName(), "_", dataSet->objectName(),
                      report::kTemplateExtension);
    }

    /// Gives the report its rows, and the user's design. False when there is none.
    bool prepare() const
    {
        report->data.datasets[reportDataSet] = dataSet->rows();
        const bool exists = QFile::exists(templatePath());
        if (exists)
            report->load(templatePath());
        // Set after load(), so that this name holds whatever data set the template was designed
        // with.
        report->design.dataset = reportDataSet;
        return exists;
    }

    void designAndKeep() const
    {
        report->showDesigner();
        // The save runs whether or not the design was changed, so even an untouched built-in
        // design becomes the user's file.
        attempt("保存报表设计失败！", [this] {
            if (!makeDir(kFolder))
                throw Error(kNoFolder);
            report->save(templatePath());
        });
    }

    report::Report* report;
    QString reportDataSet;
    MemTable* dataSet;
};

struct Entry
{
    const char* text;
    void (ReportToolbar::*run)() const;
};
// Matched to the popup's actions by position; a null run marks a separator.
constexpr Entry kEntries[]{
    {"打印报表", &ReportToolbar::printOnClick},
    {"设计报表", &ReportToolbar::designOnClick},
    {"-", nullptr},
    {"备份设计文件", &ReportToolbar::saveOnClick},
    {"恢复设计文件", &ReportToolbar::restoreOnClick},
    {"还原为缺省设计文件", &ReportToolbar::defaultOnClick},
};

} // namespace

bool tools::prepareReport(report::Report* report, const QString& reportDataSet, MemTable* dataSet,
                          QToolButton* button, QMenu* popup, const QString& caption)
{
    // The owner names the template file and is the context of the connections, and the size test
    // keeps at(i++) in range.
    if (!report || !report->owner() || reportDataSet.isEmpty() || !dataSet || !button || !popup || !svr
        || popup->actions().size() != std::ssize(kEntries))
        return false;

    using enum report::PreviewButton;
    report->designerAsksToSave = false;
    report->previewButtons = Print | Open | Save | Zoom | Find | Outline | PageSetup | Tools | Navigator;

    // The handlers outlive this call, so they capture the toolbar by value. It holds plain
    // pointers: the report and the data set must live as long as clicks can come.
    const ReportToolbar toolbar{report, reportDataSet, dataSet};
    for (qsizetype i = 0; const auto& [text, run] : kEntries) {
        QAction* item = popup->actions().at(i++);
        item->setText(text);
        item->setSeparator(!run);
        if (run)
            on(item, &QAction::triggered, report->owner(), [toolbar, run = run] { (toolbar.*run)(); });
    }

    button->setText("打印" + caption);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setPopupMode(QToolButton::MenuButtonPopup);
    button->setMenu(popup);
    button->setMinimumSize(13 * int(gbk::length(caption)) + 35, 29);
    on(button, &QToolButton::clicked, report->owner(), [toolbar] { toolbar.printOnClick(); });
    return true;
}

} // namespace kovra::pub

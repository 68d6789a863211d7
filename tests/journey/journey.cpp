// A clerk's journey through the real client, scripted: Qt loads this as the generic plug-in "journey" into
// the client that the updater started (QT_QPA_GENERIC_PLUGINS=journey), where it logs in, opens the student
// list, shows a major's students until the other side has pictured the screen, exports them to a workbook,
// prints a hand-over list to a PDF file and leaves. FENDREL_JOURNEY names a folder: the files go there, with
// journey.log, a line for each step that held ("ok: ...") or failed ("FAILED: ..."), and what the screens
// showed, for the side that reads the files back.

#include "framework/forms/main_window.h"
#include "platform/widgets/desktop.h"
#include "platform/widgets/key_tree.h"
#include "standin/demo.h"
#include "tests/support/user.h"
#include "tests/support/wizards.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGenericPlugin>
#include <QMenuBar>
#include <QPrinter>
#include <QTimer>

#include <deque>

namespace kovra::test {
namespace {

const QString kMajor = "会计学";
const QString kWorkbook = "学生名单.xlsx";
const QString kPdf = "交寄单.pdf";
const QString kPicture = "student-list.png";

/// The user of the journey: it works each dialog that is due, takes each box down, and writes it all down.
class Journey : public QObject, private Desktop
{
public:
    explicit Journey(const QString& folder)
        : folder_(folder)
        , log_(folder_.filePath("journey.log"))
    {
        if (!log_.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return;
        setDesktop(this);
        onDialog("登录", [](QDialog& dialog) {
            type(dialog, "edLogin", "office");
            type(dialog, "edPasswd", standin::demo::kPassword);
            click(dialog, "btnOK");
        });
        // The journey starts once the login is over and the main window is up.
        connect(&start_, &QTimer::timeout, this, [this] {
            if (QMainWindow* window = mainWindow()) {
                start_.stop();
                travel(*window);
            }
        });
        start_.start(200);
        connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { note("ok: the client ends"); });
    }

    ~Journey() override { setDesktop(nullptr); }
    Q_DISABLE_COPY_MOVE(Journey)

private:
    void note(const QString& line)
    {
        log_.write((line + '\n').toUtf8());
        log_.flush();
    }

    void check(bool holds, const QString& what)
    {
        if (!holds)
            throw Error(what);
        note("ok: " + what);
    }

    void onDialog(const QString& title, std::function<void(QDialog&)> user)
    {
        dialogs_.emplace_back(title, std::move(user));
    }

    void writeUtf8(const QString& name, const QStringList& lines)
    {
        QFile file(folder_.filePath(name));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
            || file.write(lines.join('\n').toUtf8()) < 0)
            throw Error("cannot write " + file.fileName());
    }

    static QMainWindow* mainWindow()
    {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* window = dynamic_cast<pub::TbaseMainWnd*>(widget); window && window->isVisible())
                return window;
        }
        return nullptr;
    }

    static QAction* findEntry(const QWidget& menu, const QString& caption)
    {
        for (QAction* action : menu.actions()) {
            if (action->menu()) {
                if (QAction* found = findEntry(*action->menu(), caption))
                    return found;
            } else if (action->text().trimmed() == caption) {
                return action;
            }
        }
        return nullptr;
    }

    QWidget& openForm(QMainWindow& window, const QString& caption)
    {
        QAction* entry = findEntry(*window.menuBar(), caption);
        check(entry != nullptr, "the menu offers " + caption);
        entry->trigger();
        settle();
        QWidget* form = static_cast<pub::TbaseMainWnd&>(window).activeForm();
        check(form && form->windowTitle() == caption, caption + " opens");
        return *form;
    }

    void travel(QMainWindow& window)
    {
        try {
            check(true, "logged in; the main window shows " + window.windowTitle());
            showAndExport(openForm(window, "学生资料录入"));
            printHandOver(openForm(window, "档案传递单打印"));
        } catch (const std::exception& failure) {
            note("FAILED: " + QString::fromUtf8(failure.what()));
        }
        leaving_ = true;
        window.close();
    }

    void showAndExport(QWidget& list)
    {
        auto& grid = find<Grid>(list, "DBAdvStringGrid1");
        doubleClickNode(find<TreeView>(list, "TreeView1"), kMajor);
        check(waitFor([&] { return grid.table().recordCount() > 0; }, 30'000),
              kMajor + "'s students are listed");
        const int count = grid.table().recordCount();
        check(textOf(list, "TeLabel1") == concat("当前学生记录：", count, "条"),
              concat("the list counts ", count));
        QStringList shown;
        for (int row = 1; row <= count; ++row)
            shown.append(cellText(grid, row, "姓名") + '\t' + cellText(grid, row, "身份证号"));
        writeUtf8("shown.tsv", shown);
        // The Linux side pictures the screen, the window's frame and title bar with it, once the list is
        // written down; the list stays until the picture is there.
        check(waitFor([&] { return QFile::exists(folder_.filePath(kPicture)); }, 30'000),
              "the list is pictured in " + kPicture);

        const QString workbook = QDir::toNativeSeparators(folder_.filePath(kWorkbook));
        onDialog("导出数据", [workbook](QDialog& wizard) {
            chooseExportFile(wizard, workbook);
            click(wizard, "btnNext");
            click(wizard, "btnNext");
            click(wizard, "btnOK");
        });
        choose(grid, "导出查询数据");
        check(dialogs_.empty() && QFile::exists(workbook), "the list is exported to " + workbook);
        list.parentWidget()->close();
        settle();
    }

    void printHandOver(QWidget& form)
    {
        click(form, "TeButton1");
        auto& grid = find<Grid>(form, "DBAdvStringGrid1");
        check(waitFor([&] { return grid.table().recordCount() >= 3; }, 30'000),
              "the archives to print are listed");
        QStringList names;
        for (int row = 1; row <= 3; ++row) {
            clickCell(grid, row, "选择");
            names.append(cellText(grid, row, "姓名"));
        }
        writeUtf8("printed.txt", names);

        const QString pdf = QDir::toNativeSeparators(folder_.filePath(kPdf));
        onDialog("打印预览", [this, pdf](QDialog& preview) {
            files_.push_back(pdf);
            click(preview, "print");
        });
        click(form, "Button4");
        check(dialogs_.empty() && files_.empty() && QFileInfo(pdf).size() > 0,
              "the hand-over list of " + names.join("、") + " is printed to " + pdf);
        form.parentWidget()->close();
        settle();
    }

    Answer show(const Prompt& prompt) override
    {
        if (prompt.kind == Prompt::Kind::Question && leaving_)
            return Answer::Yes;
        note((prompt.kind == Prompt::Kind::Error || prompt.kind == Prompt::Kind::Warning
                  ? "FAILED: box: "
                  : "FAILED: unexpected box: ")
             + prompt.text);
        return prompt.buttons.size() == 1 ? prompt.buttons.first().answer : Answer::Closed;
    }

    int exec(QDialog& dialog) override
    {
        dialog.setResult(QDialog::Rejected);
        dialog.show();
        activate(dialog);
        if (!dialogs_.empty() && dialogs_.front().first == dialog.windowTitle()) {
            const auto user = std::move(dialogs_.front().second);
            dialogs_.pop_front();
            try {
                user(dialog);
                note("ok: worked the dialog " + dialog.windowTitle());
            } catch (const std::exception& failure) {
                note("FAILED: in " + dialog.windowTitle() + ": " + QString::fromUtf8(failure.what()));
            }
        } else {
            note("FAILED: unexpected dialog: " + dialog.windowTitle());
        }
        if (dialog.isVisible())
            dialog.reject();
        return dialog.result();
    }

    QString chooseFile(const FileChoice& choice) override
    {
        if (files_.empty()) {
            note("FAILED: unexpected file dialog: " + choice.title);
            return {};
        }
        QString file = files_.front();
        files_.pop_front();
        return file;
    }

    bool choosePrinter(QPrinter& printer) override
    {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(chooseFile({.title = "a printer"}));
        return !printer.outputFileName().isEmpty();
    }

    /// The default printer prints to the next file too.
    bool useDefaultPrinter(QPrinter& printer) override { return choosePrinter(printer); }

    bool open(const QUrl& url) override
    {
        note("FAILED: unexpected opening of " + url.toString());
        return false;
    }

    QDir folder_;
    QFile log_;
    QTimer start_;
    bool leaving_ = false;
    std::deque<std::pair<QString, std::function<void(QDialog&)>>> dialogs_;
    std::deque<QString> files_;
};

class JourneyPlugin : public QGenericPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "journey.json")

public:
    QObject* create(const QString& key, const QString&) override
    {
        // The updater, which the same environment starts, goes its own way.
        const QString folder = qEnvironmentVariable("FENDREL_JOURNEY");
        const QString program = QFileInfo(QCoreApplication::applicationFilePath()).baseName();
        if (key.compare("journey", Qt::CaseInsensitive) != 0 || folder.isEmpty() || program != "fendrel")
            return new QObject;
        return new Journey(folder);
    }
};

} // namespace
} // namespace kovra::test

#include "journey.moc"

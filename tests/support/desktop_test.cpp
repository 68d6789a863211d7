#include "tests/support/desktop_test.h"

#include "platform/data/files.h"
#include "platform/widgets/guard.h"

#include <QApplication>
#include <QDialog>
#include <QPrinter>
#include <QScreen>

namespace kovra::test {
namespace {

QString described(const char* kind, const QString& headline, const QString& detail)
{
    return kind + (": " + headline) + (detail.isEmpty() ? QString() : " | " + detail);
}

template <typename Queue>
auto takeFirst(Queue& queue)
{
    auto first = std::move(queue.front());
    queue.pop_front();
    return first;
}

} // namespace

QString info(const QString& headline, const QString& detail)
{
    return described("info", headline, detail);
}

QString warning(const QString& headline, const QString& detail)
{
    return described("warning", headline, detail);
}

QString error(const QString& headline, const QString& detail)
{
    return described("error", headline, detail);
}

QString plain(const QString& text)
{
    return described("plain", text, {});
}

QString failureOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const Error& failure) {
        return failure.message();
    }
    return "no error";
}

DesktopTest::DesktopTest()
{
    setProgramFolder(folder_.path());
    setDesktop(this);
}

DesktopTest::~DesktopTest()
{
    settle();
    setDesktop(nullptr);
    EXPECT_EQ(told_, Texts()) << "boxes that the test did not read";
    for (const auto& answer : answers_)
        ADD_FAILURE() << "never asked: " << answer.first;
    for (const QString& file : files_)
        ADD_FAILURE() << "no file dialog came for: " << file;
    for (const auto& dialog : dialogs_)
        ADD_FAILURE() << "never opened: " << dialog.first;
}

void DesktopTest::willAnswer(const QString& question, Answer answer)
{
    answers_.emplace_back(question, answer);
}

void DesktopTest::willChoose(const QString& path)
{
    files_.push_back(path);
}

void DesktopTest::onDialog(const QString& title, std::function<void(QWidget&)> user)
{
    dialogs_.emplace_back(title, std::move(user));
}

Answer DesktopTest::show(const Prompt& prompt)
{
    if (prompt.buttons.size() == 1) {
        constexpr const char* kinds[]{"plain", "info", "warning", "error", "question"};
        told_.append(described(kinds[int(prompt.kind)], prompt.text.section("\n\n", 0, 0),
                               prompt.text.section("\n\n", 1)));
        return Answer::Ok;
    }
    if (!answers_.empty() && answers_.front().first == prompt.text)
        return takeFirst(answers_).second;
    EXPECT_TRUE(tolerant_) << "unexpected question: " << prompt.text;
    return Answer::Closed;
}

int DesktopTest::exec(QDialog& dialog)
{
    const Busy busy;
    QWidget* previous = QApplication::activeWindow();
    dialog.setResult(QDialog::Rejected);
    dialog.show();
    activate(dialog);
    const QSize room = dialog.screen()->availableSize() - QSize(20, 80); // Less a frame and a task bar.
    EXPECT_TRUE(dialog.isMaximized() || (dialog.width() <= room.width() && dialog.height() <= room.height()))
        << dialog.windowTitle() << " does not fit the screen";

    if (!dialogs_.empty() && dialogs_.front().first == dialog.windowTitle()) {
        try {
            takeFirst(dialogs_).second(dialog);
        } catch (const std::exception& failure) {
            ADD_FAILURE() << "in " << dialog.windowTitle() << ": " << failure.what();
        }
    } else {
        EXPECT_TRUE(tolerant_) << "unexpected dialog: " << dialog.windowTitle();
    }
    if (dialog.isVisible())
        dialog.reject();
    if (previous)
        activate(*previous);
    return dialog.result();
}

QString DesktopTest::chooseFile(const FileChoice& choice)
{
    if (!files_.empty())
        return takeFirst(files_);
    EXPECT_TRUE(tolerant_) << "unexpected file dialog: " << choice.filter;
    return {};
}

bool DesktopTest::choosePrinter(QPrinter& printer)
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(chooseFile({.filter = "a printer"}));
    return !printer.outputFileName().isEmpty();
}

bool DesktopTest::useDefaultPrinter(QPrinter& printer)
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(defaultPrinter);
    return !defaultPrinter.isEmpty();
}

bool DesktopTest::open(const QUrl& url)
{
    opened_.append(url.toString());
    return true;
}

QList<QWidget*> DesktopTest::strayWidgetsOf(const std::function<void()>& action)
{
    const QList<QWidget*> before = QApplication::topLevelWidgets();
    action();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QList<QWidget*> stray = QApplication::topLevelWidgets();
    stray.removeIf([&](QWidget* widget) { return before.contains(widget); });
    return stray;
}

} // namespace kovra::test

#pragma once

#include "platform/data/error.h"
#include "platform/widgets/desktop.h"
#include "tests/support/printers.h"
#include "tests/support/user.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <deque>

namespace kovra::test {

using Texts = QStringList;

// How told() writes a box: its kind, the headline, and " | " with the detail if there is one.
QString info(const QString& headline, const QString& detail = {});
QString warning(const QString& headline, const QString& detail = {});
QString error(const QString& headline, const QString& detail = {});
QString plain(const QString& text);

/// The message of the Error that `action` throws, or "no error".
QString failureOf(const std::function<void()>& action);

/// A test with an empty program folder of its own, a fixed clock, and a scripted user.
///
/// Nothing blocks. A question, file choice or dialog that was not announced fails the test and is
/// cancelled; so does, at the end, one that was announced and never came, or a box that nobody read.
class DesktopTest : public testing::Test, private Desktop
{
public:
    DesktopTest();
    ~DesktopTest() override;

    /// The one-button boxes shown since the last call.
    Texts told() { return std::exchange(told_, {}); }
    /// What was handed to the browser or the viewer since the last call.
    Texts opened() { return std::exchange(opened_, {}); }
    /// The beeps since the last call.
    int beeps() { return std::exchange(beeps_, 0); }

    /// The next question must have this text.
    void willAnswer(const QString& question, Answer answer);
    /// For the next file dialog, or the next printer dialog, which then prints to that PDF file. Empty
    /// cancels it.
    void willChoose(const QString& path);
    /// The next modal dialog must have this title. `user` works it while it is shown; if it is still
    /// open afterwards, it is cancelled.
    void onDialog(const QString& title, std::function<void(QWidget& dialog)> user);
    /// The widgets without a parent that `action` leaves behind: a dialog that fails while it is being
    /// built must leave none. (The leak checker misses some of them, which Qt's caches still point to.)
    static QList<QWidget*> strayWidgetsOf(const std::function<void()>& action);
    /// Lets unannounced questions and dialogs be cancelled without failing the test.
    void tolerateSurprises() { tolerant_ = true; }

    /// A file in the program folder.
    QString path(const QString& name) const { return folder_.filePath(name); }

    QDateTime clock{{2026, 5, 18}, {9, 30}};
    /// The PDF file that the system's default printer prints to; empty while the system has none.
    QString defaultPrinter;

private:
    Answer show(const Prompt& prompt) override;
    int exec(QDialog& dialog) override;
    QString chooseFile(const FileChoice& choice) override;
    bool choosePrinter(QPrinter& printer) override;
    bool useDefaultPrinter(QPrinter& printer) override;
    bool open(const QUrl& url) override;
    QDateTime now() override { return clock; }
    void beep() override { ++beeps_; }

    QTemporaryDir folder_;
    Texts told_;
    Texts opened_;
    int beeps_ = 0;
    std::deque<std::pair<QString, Answer>> answers_;
    std::deque<QString> files_;
    std::deque<std::pair<QString, std::function<void(QWidget&)>>> dialogs_;
    bool tolerant_ = false;
};

} // namespace kovra::test

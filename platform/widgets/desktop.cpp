/*
 * Puts message boxes, file and printer choices, the browser and the clock behind one Desktop
 * object, with short functions that ask it. Those functions go through desktop(), which yields the
 * object set by setDesktop() or else the real one, so a replacement receives their calls too.
 * Inside Desktop, boxes and dialogs run through the qualified Desktop::exec(), which holds a Busy
 * while the nested event loop runs. The last part deals with waiting: cursor overrides on Qt's
 * stack, and an indicator registered with the data layer while the program starts.
 */
#include "platform/widgets/desktop.h"

#include "platform/data/busy.h"
#include "platform/widgets/guard.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRegularExpression>

namespace kovra {
namespace {

Desktop* replacementDesktop = nullptr;

// Closed is an outcome and not a button, so it shares Cancel's entry. Without a default case a
// compiler can warn when an Answer is added.
QMessageBox::StandardButton standardButton(Answer answer)
{
    switch (answer) {
    case Answer::Ok:
        return QMessageBox::Ok;
    case Answer::Yes:
        return QMessageBox::Yes;
    case Answer::No:
        return QMessageBox::No;
    case Answer::YesToAll:
        return QMessageBox::YesToAll;
    case Answer::NoToAll:
        return QMessageBox::NoToAll;
    case Answer::Cancel:
    case Answer::Closed:
        break;
    }
    return QMessageBox::Cancel;
}

std::pair<QMessageBox::Icon, QString> iconAndTitle(Prompt::Kind kind)
{
    switch (kind) {
    case Prompt::Kind::Information:
        return {QMessageBox::Information, "提示"};
    case Prompt::Kind::Warning:
        return {QMessageBox::Warning, "警告"};
    case Prompt::Kind::Error:
        return {QMessageBox::Critical, "错误"};
    case Prompt::Kind::Question:
        return {QMessageBox::Question, "确认"};
    case Prompt::Kind::Plain:
        break;
    }
    return {QMessageBox::NoIcon, "提示"};
}

// Turns pairs split by bars into Qt's form. A description is cut at its own bracket, since the
// pattern is put in brackets here: "Report(*.fr3)|*.fr3|All|*.*" gives "Report (*.fr3);;All
// (*.*)". A last piece without a partner is dropped.
QString qtFilter(const QString& filter)
{
    const QStringList pieces = filter.split('|');
    QStringList entries;
    for (qsizetype i = 0; i + 1 < pieces.size(); i += 2)
        entries.append(pieces[i].section('(', 0, 0) + " (" + QString(pieces[i + 1]).replace(';', ' ') + ')');
    return entries.join(";;");
}

/// Gives a name typed without a suffix the one of the chosen filter, as the users' other dialogs do.
class SaveDialog : public QFileDialog
{
public:
    using QFileDialog::QFileDialog;

    void accept() override
    {
        // Set at the last moment, as the user may have switched filters; the base class needs the
        // suffix when it works out the chosen names.
        setDefaultSuffix(filterSuffix(selectedNameFilter()));
        QFileDialog::accept();
    }
};

/// Reports Esc and the close button as what they are; QMessageBox would press a button for them.
class PromptBox : public QMessageBox
{
public:
    using QMessageBox::QMessageBox;

private:
    void keyPressEvent(QKeyEvent* event) override
    {
        // reject() presses no button, so no clicked() arrives and show() returns the answer it
        // started with.
        if (event->matches(QKeySequence::Cancel))
            reject();
        else
            QMessageBox::keyPressEvent(event);
    }
    // Skips QMessageBox's own handler, which looks for an escape button to press and ignores the
    // close when it finds none.
    void closeEvent(QCloseEvent* event) override { QDialog::closeEvent(event); }
};

} // namespace

// Takes the bracket at the end of the filter, then its first pattern: "Excel (*.xls *.xlsx)" gives
// "xls". A pattern with a further dot, such as "*.tar.gz", does not match and gives an empty
// string.
QString filterSuffix(const QString& nameFilter)
{
    static const QRegularExpression patterns(R"(\(([^()]*)\)\s*$)");
    const QString first =
        patterns.match(nameFilter).captured(1).section(' ', 0, 0, QString::SectionSkipEmpty);
    static const QRegularExpression suffixPattern(R"(^\*\.([^*?\[\]./\\]+)$)");
    return suffixPattern.match(first).captured(1);
}

Answer Desktop::show(const Prompt& prompt)
{
    const auto [icon, usualTitle] = iconAndTitle(prompt.kind);
    PromptBox box(icon, prompt.title.isEmpty() ? usualTitle : prompt.title, prompt.text.trimmed(),
                  QMessageBox::NoButton, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText); // Texts from the server are not markup.

    // Holds if no button is clicked: a box with a Cancel button reports Esc and the close button
    // as Cancel, another one as Closed.
    Answer given = Answer::Closed;
    for (const auto& [answer, caption] : prompt.buttons) {
        QPushButton* button = box.addButton(standardButton(answer));
        if (!caption.isEmpty())
            button->setText(caption);
        if (answer == Answer::Cancel)
            given = Answer::Cancel;
        QObject::connect(button, &QPushButton::clicked, &box, [&given, answer = answer] { given = answer; });
    }
    Desktop::exec(box);
    return given;
}

int Desktop::exec(QDialog& dialog)
{
    const Busy busy;
    return dialog.exec();
}

QString Desktop::chooseFile(const FileChoice& choice)
{
    const Busy busy;
    QWidget* parent = QApplication::activeWindow();
    switch (choice.kind) {
    case FileChoice::Kind::Open:
        return QFileDialog::getOpenFileName(parent, choice.title, choice.start, qtFilter(choice.filter));
    case FileChoice::Kind::Save: {
        // An object instead of the static function, so that SaveDialog::accept() can add the
        // suffix.
        SaveDialog dialog(parent, choice.title, choice.start, qtFilter(choice.filter));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        return Desktop::exec(dialog) == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
    }
    case FileChoice::Kind::Folder:
        break;
    }
    return QFileDialog::getExistingDirectory(parent, choice.title, choice.start);
}

bool Desktop::choosePrinter(QPrinter& printer)
{
    QPrintDialog dialog(&printer, QApplication::activeWindow());
    return Desktop::exec(dialog) == QDialog::Accepted;
}

bool Desktop::useDefaultPrinter(QPrinter& printer)
{
    const QPrinterInfo chosen = QPrinterInfo::defaultPrinter();
    if (chosen.isNull())
        return false;
    printer.setPrinterName(chosen.printerName());
    return true;
}

bool Desktop::open(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}

QDateTime Desktop::now()
{
    return QDateTime::currentDateTime();
}

void Desktop::beep()
{
    QApplication::beep();
}

Desktop& desktop()
{
    static Desktop real;
    return replacementDesktop ? *replacementDesktop : real;
}

void setDesktop(Desktop* replacement)
{
    replacementDesktop = replacement;
}

void showMessage(const QString& text)
{
    desktop().show({.text = text});
}

void tellYes(const QString& text)
{
    desktop().show({Prompt::Kind::Information, text, {}, {{Answer::Yes}}});
}

// No, Esc and the close button alike give false.
bool confirm(const QString& text, const QString& title)
{
    return desktop().show({Prompt::Kind::Question, text, title, {{Answer::Yes}, {Answer::No}}})
           == Answer::Yes;
}

bool runModal(QDialog& dialog)
{
    return desktop().exec(dialog) == QDialog::Accepted;
}

// `extension` is appended as it stands, so it must bring its dot: with ".xls", "report" becomes
// "report.xls" and "REPORT.XLS" stays.
QString chooseFileToSave(const QString& filter, const QString& extension)
{
    const QString path = desktop().chooseFile({FileChoice::Kind::Save, filter});
    return path.isEmpty() || path.endsWith(extension, Qt::CaseInsensitive) ? path : path + extension;
}

QDate today()
{
    return desktop().now().date();
}

// Overrides stack, so waits may nest as long as each one set is restored once.
WaitCursor::WaitCursor()
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

WaitCursor::~WaitCursor()
{
    QGuiApplication::restoreOverrideCursor();
}

void paintPending()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
}

namespace {

/// The wait cursor and the painting of the layers below that know only BusyIndicator.
class WidgetBusyIndicator : public BusyIndicator
{
public:
    WidgetBusyIndicator() { setBusyIndicator(this); }
    ~WidgetBusyIndicator() override { setBusyIndicator(nullptr); }
    Q_DISABLE_COPY_MOVE(WidgetBusyIndicator)

    void begin() override { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    void end() override { QGuiApplication::restoreOverrideCursor(); }
    void stillBusy() override { paintPending(); }
};

// Exists for its constructor, which registers it during static initialisation; no call has to
// install it.
const WidgetBusyIndicator widgetBusyIndicator;

} // namespace

} // namespace kovra

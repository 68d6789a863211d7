#pragma once

#include <QDateTime>
#include <QString>
#include <QUrl>

class QDialog;
class QPrinter;
class QWidget;

namespace kovra {

/// Closed: the box was left by its close button or Esc, and it has no "cancel" to stand for that.
enum class Answer { Ok, Cancel, Yes, No, YesToAll, NoToAll, Closed };

struct Prompt
{
    enum class Kind { Plain, Information, Warning, Error, Question };
    struct Button
    {
        Answer answer;
        QString caption; ///< Empty for the usual one.
    };

    Kind kind = Kind::Plain;
    QString text;
    QString title; ///< Empty for the usual one of the kind.
    QList<Button> buttons{{Answer::Ok}};
};

struct FileChoice
{
    enum class Kind { Open, Save, Folder };

    Kind kind = Kind::Open;
    QString filter; ///< Descriptions and patterns in turn: "报表设计文件(*.fr3)|*.fr3|所有文件|*.*".
    QString start;
    QString title;
};

/// Everything that waits for the user or reaches out of the program. Tests put their own in its place,
/// so nothing else may open a message box, a file dialog or a modal loop, or read the clock.
class Desktop
{
public:
    Desktop() = default;
    virtual ~Desktop() = default;
    Q_DISABLE_COPY_MOVE(Desktop)

    virtual Answer show(const Prompt& prompt);
    /// Returns the dialog's result code.
    virtual int exec(QDialog& dialog);
    /// Empty when cancelled.
    virtual QString chooseFile(const FileChoice& choice);
    /// Lets the user set `printer` up for one job. False when cancelled.
    virtual bool choosePrinter(QPrinter& printer);
    /// Sets `printer` up for the system's default printer. False when the system has none.
    virtual bool useDefaultPrinter(QPrinter& printer);
    /// Opens a page in the browser, or a file in the program that the system has for its kind.
    virtual bool open(const QUrl& url);
    virtual QDateTime now();
    /// Draws the user's eyes from the keyboard or the scanner to the screen.
    virtual void beep();
};

Desktop& desktop();
/// Not owned. Null brings the real one back.
void setDesktop(Desktop* replacement);

/// A plain box with one button.
void showMessage(const QString& text);
/// An information box whose only button is Yes.
void tellYes(const QString& text);
/// A Yes/No box; true for Yes.
bool confirm(const QString& text, const QString& title);
/// True when the dialog was accepted.
bool runModal(QDialog& dialog);
/// The name from a save dialog, with `extension` added unless it ends so, in any case. Empty when cancelled.
QString chooseFileToSave(const QString& filter, const QString& extension);
QDate today();
/// The suffix that a save dialog gives a name typed without one, from the chosen filter's first pattern:
/// "Excel文件 (*.xlsx)" gives "xlsx"; "所有文件 (*.*)" and "(*)" give none.
QString filterSuffix(const QString& nameFilter);

/// Shows the hourglass while it lives.
class WaitCursor
{
public:
    WaitCursor();
    ~WaitCursor();
    Q_DISABLE_COPY_MOVE(WaitCursor)
};

/// Paints what is waiting to be painted and handles nothing else: no input, timer or close.
void paintPending();

} // namespace kovra

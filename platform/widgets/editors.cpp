/*
 * Implements the single-field editors and keeps typed text within limits counted in GBK bytes. A
 * line box repairs its text after the edit, in tidy(), while the memo cuts input down in fitting()
 * before it goes in. Values set by the program pass by these checks, and edited() tells of changes
 * by the user, steps by the arrows included. The date box uses its earliest date for "none", so
 * its key and mouse handlers treat that value apart.
 */
#include "platform/widgets/editors.h"

#include "platform/data/gbk.h"
#include "platform/data/row.h"
#include "platform/data/text.h"
#include "platform/widgets/desktop.h"
#include "platform/widgets/look.h"

#include <QCalendarWidget>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QScopedValueRollback>
#include <QToolButton>
#include <QVBoxLayout>

namespace kovra {
namespace {

// Line ends are reduced to LF first; otherwise the LF of a ready CR LF would gain a second CR. The
// paragraph separator is what QTextCursor::selectedText() gives for a line break.
QString withCrLf(QString text)
{
    return text.replace(QChar::ParagraphSeparator, u'\n')
        .replace("\r\n", "\n")
        .replace('\r', '\n')
        .replace("\n", "\r\n");
}

} // namespace

LineEdit::LineEdit(const QString& name, int byteLimit)
    : byteLimit_(byteLimit)
{
    setObjectName(name);
    // textEdited() comes before textChanged(), and not for an input method's unfinished composition.
    connect(this, &QLineEdit::textEdited, this, &LineEdit::tidy);
    // Runs after tidy() has begun, so tidy() still finds the length from before the edit in
    // bytesNow_. It reads text() because tidy() may have replaced the text meanwhile.
    connect(this, &QLineEdit::textChanged, this, [this] { bytesNow_ = gbk::length(text()); });
}

// setText() raises no textEdited(), so neither cleaner nor limit touches a loaded value. The caret
// at 0 shows the start of a long text.
void LineEdit::setValue(const QVariant& value)
{
    setText(value.toString());
    setCursorPosition(0);
}

// The limit by example: at 10, with 14 bytes loaded, one byte typed before a tail of 4 makes a
// head of 11, which is cut to 14 - 4 = 10, so the new byte goes.
void LineEdit::tidy()
{
    QString head = withoutLineEnds(text().first(cursorPosition()));
    QString tail = withoutLineEnds(text().sliced(cursorPosition()));
    if (cleaner_) {
        // Cleaning the part before the caret on its own tells where the caret belongs: with a
        // digits cleaner, "12a" before it and "3" after it give "123", and "12" puts the caret
        // after the 2.
        const QString cleaned = cleaner_(head + tail);
        head = cleaned.left(cleaner_(head).size());
        tail = cleaned.sliced(head.size());
    }
    // What does not fit is taken from before the caret, where it has just been put. A loaded text that
    // is over the limit may shrink, but not grow.
    if (byteLimit_ > 0)
        head = gbk::left(head, std::max<qsizetype>(byteLimit_, bytesNow_) - gbk::length(tail));
    // setText() drops the undo history and moves the caret to the end, so it is left out when
    // nothing changed.
    if (head + tail != text()) {
        setText(head + tail);
        setCursorPosition(int(head.size()));
    }
    emit edited();
}

LineEdit* passwordEdit(const QString& name)
{
    auto* edit = new LineEdit(name);
    edit->setEchoMode(QLineEdit::Password);
    return edit;
}

MemoEdit::MemoEdit(const QString& name, int byteLimit, int visibleLines)
    : byteLimit_(byteLimit)
    , visibleLines_(visibleLines)
{
    setObjectName(name);
    setTabChangesFocus(true);
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (!loading_)
            emit edited();
    });
}

// Comparing with what the widget made of the loaded value lets an untouched text go back with its
// own line ends: one stored with bare LF is not turned into CR LF.
QString MemoEdit::text() const
{
    const QString shown = toPlainText();
    return shown == givenAsShown_ ? given_ : withCrLf(shown);
}

void MemoEdit::setValue(const QVariant& value)
{
    const QScopedValueRollback loading(loading_, true);
    given_ = value.toString();
    setPlainText(given_);
    givenAsShown_ = toPlainText();
}

QSize MemoEdit::sizeHint() const
{
    const int border = 2 * (frameWidth() + int(document()->documentMargin())) + 2;
    return {em(16), visibleLines_ * fontMetrics().lineSpacing() + border};
}

// A line break counts as two bytes, as in text(). With a limit of 20 and 15 bytes kept, 5 remain,
// so "ab", a break and "cdef" are cut after the c. The CRs are removed at the end, also one whose
// LF was cut off.
QString MemoEdit::fitting(const QString& text) const
{
    if (byteLimit_ == 0)
        return text;
    const qsizetype kept =
        gbk::length(withCrLf(toPlainText())) - gbk::length(withCrLf(textCursor().selectedText()));
    QString fits = gbk::left(withCrLf(text), byteLimit_ - kept);
    return fits.remove('\r');
}

void MemoEdit::keyPressEvent(QKeyEvent* event)
{
    // A key held with Ctrl is a command (select all, copy), whatever text it carries, as Qt's own editors
    // take it.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    // Compared as a whole, so Ctrl with Alt, which is how Windows reports AltGr, still counts as
    // typing.
    const bool isCommand =
        modifiers == Qt::ControlModifier || modifiers == (Qt::ControlModifier | Qt::ShiftModifier);
    const QString typed = event->text();
    const bool inserts = !isCommand && (typed == "\r" || (!typed.isEmpty() && typed.front().isPrint()));
    if (!inserts || !fitting(typed).isEmpty())
        QPlainTextEdit::keyPressEvent(event);
}

void MemoEdit::inputMethodEvent(QInputMethodEvent* event)
{
    event->setCommitString(fitting(event->commitString()), event->replacementStart(),
                           event->replacementLength());
    QPlainTextEdit::inputMethodEvent(event);
}

void MemoEdit::insertFromMimeData(const QMimeData* source)
{
    insertPlainText(fitting(source->text()));
}

UpDown::UpDown(const QString& name, LineEdit* box, int minimum, int maximum)
    : box_(box)
    , minimum_(minimum)
    , maximum_(maximum)
{
    setObjectName(name);
    auto* arrows = new QVBoxLayout(this);
    arrows->setContentsMargins({});
    arrows->setSpacing(0);
    for (const auto& [arrow, by] : {std::pair{Qt::UpArrow, 1}, std::pair{Qt::DownArrow, -1}}) {
        auto* button = new QToolButton;
        button->setObjectName(by > 0 ? "up" : "down");
        button->setArrowType(arrow);
        button->setAutoRepeat(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->setFixedSize(em(1.2), box->sizeHint().height() / 2);
        connect(button, &QToolButton::clicked, this, [this, by = by] { step(by); });
        arrows->addWidget(button);
    }
    box->installEventFilter(this);
}

// In a range of 1 to 99, an empty box gets 1, 150 becomes 99 on a step either way, and 99 stepped
// up stays without a signal. setText() raises no textEdited(), so edited() is emitted by hand.
void UpDown::step(int by)
{
    bool isNumber = false;
    const int now = box_->text().toInt(&isNumber);
    const int next = isNumber ? std::clamp(now + by, minimum_, maximum_) : minimum_;
    const QString text = QString::number(next);
    if ((isNumber && next == now) || text.size() > box_->maxLength())
        return;
    box_->setText(text);
    emit box_->edited();
}

bool UpDown::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == box_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            step(key == Qt::Key_Up ? 1 : -1);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

DateEdit::DateEdit(const QString& name)
{
    setObjectName(name);
    setDisplayFormat(QString::fromUtf16(kDateFormat));
    setCalendarPopup(true);
    setDate(today());
}

void DateEdit::allowUnset()
{
    // The earliest date stands for none, and shows as such.
    mayBeUnset_ = true;
    setMinimumDate(QDate(1752, 9, 14));
    setSpecialValueText("未填写");
}

void DateEdit::pickFromCalendarOnly()
{
    calendarOnly_ = true;
    lineEdit()->setReadOnly(true);
}

bool DateEdit::isUnset() const
{
    return mayBeUnset_ && date() == minimumDate();
}

void DateEdit::unset()
{
    if (mayBeUnset_)
        setDate(minimumDate());
}

QVariant DateEdit::value() const
{
    return isUnset() ? QVariant() : QVariant(date());
}

void DateEdit::setValue(const QVariant& value)
{
    if (const QDate date = value.toDate(); date.isValid())
        setDate(date);
    else if (mayBeUnset_)
        unset();
    else
        setDate(today());
}

void DateEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Delete && mayBeUnset_)
        return unset();
    const bool steps = event->key() == Qt::Key_Up || event->key() == Qt::Key_Down
                       || event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown;
    // A read-only line edit does not keep the spin box from stepping, so these keys are swallowed
    // here.
    if (calendarOnly_ && steps)
        return event->accept();
    // Stepping or typing starts from today, not from the stand-in for none.
    if (isUnset() && (steps || (!event->text().isEmpty() && event->text().front().isDigit())))
        setDate(today());
    QDateEdit::keyPressEvent(event);
}

void DateEdit::wheelEvent(QWheelEvent* event)
{
    // Ignored rather than accepted, so that a scrolling parent can use the wheel.
    if (calendarOnly_)
        return event->ignore();
    QDateEdit::wheelEvent(event);
}

void DateEdit::mousePressEvent(QMouseEvent* event)
{
    QDateEdit::mousePressEvent(event);
    // The calendar of an unset date opens on this month, and picks nothing until the user does.
    if (isUnset() && calendarWidget() && calendarWidget()->isVisible())
        calendarWidget()->setCurrentPage(today().year(), today().month());
}

} // namespace kovra

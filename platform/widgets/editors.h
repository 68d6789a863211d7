#pragma once

#include "platform/data/shared.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <functional>

namespace kovra {

/// What every editor of one field can do, so that a screen can treat its editors alike.
class FieldEditor
{
public:
    virtual ~FieldEditor() = default;

    virtual QWidget* widget() = 0;
    /// What belongs in the field: the text, or the key of the choice. Invalid when nothing is chosen.
    virtual QVariant value() const = 0;
    virtual void setValue(const QVariant& value) = 0;
    /// What the user sees.
    virtual QString shownText() const = 0;
};

/// One line of text. Its limit counts GBK bytes and binds only what the user types or pastes; a line end that
/// is pasted or dropped into it is left out.
class KOVRA_WIDGETS LineEdit : public QLineEdit, public FieldEditor
{
    Q_OBJECT

public:
    /// A limit of 0 is none.
    explicit LineEdit(const QString& name, int byteLimit = 0);

    /// Rewrites the text after each change by the user, and keeps the caret in its place.
    void setCleaner(std::function<QString(QString)> cleaner) { cleaner_ = std::move(cleaner); }

    QWidget* widget() override { return this; }
    QVariant value() const override { return text(); }
    void setValue(const QVariant& value) override;
    QString shownText() const override { return text(); }

signals:
    /// The user changed the text; the cleaner and the limit have been applied.
    void edited();

private:
    void tidy();

    int byteLimit_;
    qsizetype bytesNow_ = 0;
    std::function<QString(QString)> cleaner_;
};

/// A LineEdit that hides what is typed.
LineEdit* passwordEdit(const QString& name);

/// Two arrows beside a box of a whole number that step it by one within a range, as the Up and Down keys in
/// the box do, but never to a number longer than the box holds. A box without a number takes the first number
/// of the range.
class KOVRA_WIDGETS UpDown : public QWidget
{
    Q_OBJECT

public:
    UpDown(const QString& name, LineEdit* box, int minimum, int maximum);

    void step(int by);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    LineEdit* box_;
    int minimum_;
    int maximum_;
};

/// Several lines of text, with a limit like LineEdit's. Its line breaks are CR LF, as stored.
class KOVRA_WIDGETS MemoEdit : public QPlainTextEdit, public FieldEditor
{
    Q_OBJECT

public:
    explicit MemoEdit(const QString& name, int byteLimit = 0, int visibleLines = 3);

    /// Exactly what setValue() was given, until the user changes it.
    QString text() const;

    QWidget* widget() override { return this; }
    QVariant value() const override { return text(); }
    void setValue(const QVariant& value) override;
    QString shownText() const override { return text(); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return {0, sizeHint().height()}; }

signals:
    void edited();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    /// As much of `text` as may replace the selection.
    QString fitting(const QString& text) const;

    int byteLimit_;
    int visibleLines_;
    QString given_;
    QString givenAsShown_;
    bool loading_ = false;
};

/// A date, written yyyy-MM-dd, with a calendar. It starts as today. One that allows it may be unset: a null
/// value leaves it so, it says so, and it stays so until the user enters a date; Delete unsets it again.
class DateEdit : public QDateEdit, public FieldEditor
{
    Q_OBJECT

public:
    explicit DateEdit(const QString& name);

    void allowUnset();
    /// The date is picked from the calendar alone: typing, pasting, the arrow keys and the wheel change
    /// nothing.
    void pickFromCalendarOnly();
    bool isUnset() const;
    void unset();

    QWidget* widget() override { return this; }
    /// Null while unset.
    QVariant value() const override;
    /// Null unsets one that allows it, and shows today in another.
    void setValue(const QVariant& value) override;
    QString shownText() const override { return isUnset() ? QString() : text(); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    bool mayBeUnset_ = false;
    bool calendarOnly_ = false;
};

} // namespace kovra

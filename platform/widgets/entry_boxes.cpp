/*
 * Builds two boxes for codes: one answers Enter with the scanned text, the other strips what is
 * not a digit.
 */
#include "platform/widgets/entry_boxes.h"

#include "platform/widgets/desktop.h"
#include "platform/widgets/guard.h"

#include <QKeyEvent>
#include <QRegularExpression>

namespace kovra {

ScannerEdit::ScannerEdit(const QString& name, int byteLimit)
    : LineEdit(name, byteLimit)
{}

void ScannerEdit::refuse()
{
    desktop().beep();
}

void ScannerEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        return LineEdit::keyPressEvent(event);
    // The base class does not see Enter, so returnPressed() is not raised.
    guarded([this] { emit scanned(text()); });
    selectAll();
}

LineEdit* digitsEdit(const QString& name, int mostDigits)
{
    auto* box = new LineEdit(name);
    // Cut after cleaning: a scanner's stray character must not push a digit out.
    box->setCleaner([mostDigits](QString text) {
        static const QRegularExpression others("[^0-9]");
        // With mostDigits 3, "0a12" gives "012"; cut first, it would give "01".
        return text.remove(others).left(mostDigits);
    });
    return box;
}

} // namespace kovra

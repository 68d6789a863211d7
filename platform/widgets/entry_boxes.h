#pragma once

#include "platform/data/shared.h"
#include "platform/widgets/editors.h"

namespace kovra {

/// A box for a hand scanner, which types a code and Enter. Enter hands the text over, then selects it
/// all, so that the next scan replaces it whatever the handler did.
class KOVRA_WIDGETS ScannerEdit : public LineEdit
{
    Q_OBJECT

public:
    explicit ScannerEdit(const QString& name, int byteLimit = 0);

    /// For the handler of scanned(): beeps, so that the user looks up from the scanner.
    static void refuse();

signals:
    void scanned(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

/// Digits only, kept as text: leading zeros stay, and numbers longer than any integer type fit.
LineEdit* digitsEdit(const QString& name, int mostDigits);

} // namespace kovra

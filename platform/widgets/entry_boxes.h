#pragma once

#include "platform/data/shared.h"
#include "platform/widgets/editors.h"

#include <QPlainTextEdit>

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

/// The log of a batch, over whatever it covers until its close button hides it. The user reads it and
/// copies from it; nobody types into it.
class LogPanel : public QWidget
{
public:
    enum class OnClose { Hide, HideAndEmpty };
    LogPanel(const QString& name, const QString& closeName, OnClose onClose);

    /// Empties the log and shows the panel.
    void start();
    void add(const QString& line);
    QStringList lines() const;

private:
    QPlainTextEdit* log_;
};

/// Digits only, kept as text: leading zeros stay, and numbers longer than any integer type fit.
LineEdit* digitsEdit(const QString& name, int mostDigits);

} // namespace kovra

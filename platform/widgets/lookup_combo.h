#pragma once

#include "platform/data/row_set.h"
#include "platform/data/shared.h"
#include "platform/widgets/editors.h"

#include <QComboBox>

namespace kovra {

struct Choice
{
    QVariant key;
    QString text;
};
using Choices = QList<Choice>;

Choices choicesOf(const RowSet& rows, const QString& keyField, const QString& textField);

/// A key read from a control, as a request or a row takes it: the number, or null for none.
inline QVariant keyValue(std::optional<qint64> key)
{
    return key ? QVariant(*key) : QVariant();
}

/// A drop-down list that shows names and holds a key.
///
/// A key that is not among the choices shows blank, and is kept until the user picks another. A screen reads
/// the key through key() or keyText(), which give it whole; the value() that a binding reads is only for
/// FieldEditor, so that a screen cannot cut a key to another number by reading it as a narrower one.
class KOVRA_WIDGETS LookupCombo : public QComboBox, public FieldEditor
{
    Q_OBJECT

public:
    explicit LookupCombo(const QString& name, const Choices& choices = {});

    /// Keeps the key.
    void setChoices(const Choices& choices);
    /// Offers a blank entry, which Delete and Backspace also pick.
    void allowClearing();

    /// Whether the key is one of the choices.
    bool hasChoice() const { return currentData().isValid(); }

    /// The key as the whole number it is; nothing when there is none or it is blank. A key that is no whole
    /// number of 64 bits is an Error that names it: "所选项的值“abc”超出范围或不是数字！".
    std::optional<qint64> key() const;
    /// The key as it came, as text; empty when there is none.
    QString keyText() const;

    QWidget* widget() override { return this; }
    void setValue(const QVariant& key) override;
    QString shownText() const override { return currentText(); }

signals:
    /// The user picked another entry.
    void edited();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    QVariant value() const override { return key_; }
    void take(int index);

    QVariant key_;
    bool clearable_ = false;
};

} // namespace kovra

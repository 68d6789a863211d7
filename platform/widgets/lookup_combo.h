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

/// A drop-down list that shows names and holds a key.
///
/// A key that is not among the choices shows blank, and is kept until the user picks another.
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

    QWidget* widget() override { return this; }
    QVariant value() const override { return key_; }
    void setValue(const QVariant& key) override;
    QString shownText() const override { return currentText(); }

signals:
    /// The user picked another entry.
    void edited();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void take(int index);

    QVariant key_;
    bool clearable_ = false;
};

} // namespace kovra

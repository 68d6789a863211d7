#pragma once

#include "platform/data/shared.h"
#include "platform/widgets/editors.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>

namespace kovra {

/// A check box that stores one value ticked and another not ("1" and "0"), for Binding::bind().
/// A value that is neither shows as not ticked and stays as it is until the user ticks.
class KOVRA_WIDGETS CheckEdit : public QCheckBox, public FieldEditor
{
    Q_OBJECT

public:
    CheckEdit(const QString& name, const QString& caption, QVariant ticked = "1", QVariant unticked = "0");

    QWidget* widget() override { return this; }
    QVariant value() const override;
    void setValue(const QVariant& value) override;
    QString shownText() const override { return isChecked() ? text() : QString(); }

signals:
    void edited();

private:
    QVariant ticked_;
    QVariant unticked_;
    QVariant stored_;
};

/// Items in a frame, one of which is chosen; each stands for a value ("男" 1, "女" 2, "不限" -1), for
/// Binding::bind(). A value of no item chooses none, and value() is then invalid.
class KOVRA_WIDGETS RadioGroupEdit : public QGroupBox, public FieldEditor
{
    Q_OBJECT

public:
    struct Item
    {
        QString caption;
        QVariant value;
    };

    /// The items run across `columns` columns, row by row.
    RadioGroupEdit(const QString& name, const QString& title, QList<Item> items, int columns = 0);

    QWidget* widget() override { return this; }
    QVariant value() const override;
    void setValue(const QVariant& value) override;
    QString shownText() const override;

signals:
    void edited();

private:
    QList<Item> items_;
    QButtonGroup* buttons_;
};

} // namespace kovra

/*
 * Lets a check box and a group of radio buttons act as field editors that hold stored values
 * rather than mere states. A user's click emits edited(), after which value() gives what to store.
 * setValue() goes the other way and emits nothing, since the signals used here answer to clicks
 * and not to setChecked(), so loading a record does not look like input.
 */
#include "platform/widgets/choice_editors.h"

#include <QGridLayout>
#include <QRadioButton>

namespace kovra {
namespace {

bool sameValue(const QVariant& stored, const QVariant& item)
{
    // A null matches no item, not even one whose value is empty text. Comparing as text lets a
    // number 1 match "1".
    return !stored.isNull() && stored.toString() == item.toString();
}

} // namespace

CheckEdit::CheckEdit(const QString& name, const QString& caption, QVariant ticked, QVariant unticked)
    : QCheckBox(caption)
    , ticked_(std::move(ticked))
    , unticked_(std::move(unticked))
{
    setObjectName(name);
    connect(this, &QCheckBox::clicked, this, [this] {
        // The value must be in place before the signal, as whoever handles edited() reads it
        // through value().
        stored_ = isChecked() ? ticked_ : unticked_;
        emit edited();
    });
}

QVariant CheckEdit::value() const
{
    return stored_;
}

void CheckEdit::setValue(const QVariant& value)
{
    stored_ = value;
    setChecked(sameValue(value, ticked_));
}

RadioGroupEdit::RadioGroupEdit(const QString& name, const QString& title, QList<Item> items, int columns)
    : QGroupBox(title)
    , items_(std::move(items))
    , buttons_(new QButtonGroup(this))
{
    setObjectName(name);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    auto* grid = new QGridLayout(this);
    // Zero columns put all items in one row. With 2 columns, item 3 lands in row 1, column 1,
    // counting from 0.
    const int across = columns > 0 ? columns : int(items_.size());
    for (int i = 0; i < items_.size(); ++i) {
        auto* button = new QRadioButton(items_[i].caption);
        // The button's id is its item's index, which value(), setValue() and shownText() rely on;
        // the group reports -1 when none is checked.
        buttons_->addButton(button, i);
        grid->addWidget(button, i / across, i % across);
    }
    connect(buttons_, &QButtonGroup::idClicked, this, [this] { emit edited(); });
}

QVariant RadioGroupEdit::value() const
{
    const int chosen = buttons_->checkedId();
    return chosen < 0 ? QVariant() : items_[chosen].value;
}

void RadioGroupEdit::setValue(const QVariant& value)
{
    const auto found =
        std::ranges::find_if(items_, [&](const Item& item) { return sameValue(value, item.value); });
    if (found == items_.end()) {
        // An exclusive group keeps one button checked: let go of it for a moment.
        buttons_->setExclusive(false);
        for (QAbstractButton* button : buttons_->buttons())
            button->setChecked(false);
        buttons_->setExclusive(true);
        return;
    }
    buttons_->button(int(found - items_.begin()))->setChecked(true);
}

QString RadioGroupEdit::shownText() const
{
    const int chosen = buttons_->checkedId();
    return chosen < 0 ? QString() : items_[chosen].caption;
}

} // namespace kovra

#include "platform/widgets/lookup_combo.h"

#include "platform/data/error.h"
#include "platform/data/numbers.h"
#include "platform/data/row.h"
#include "platform/data/text.h"

#include <QAbstractItemView>
#include <QKeyEvent>

namespace kovra {

Choices choicesOf(const RowSet& rows, const QString& keyField, const QString& textField)
{
    Choices choices;
    for (const Row& row : rows)
        choices.append({row.value(keyField), row.text(textField)});
    return choices;
}

LookupCombo::LookupCombo(const QString& name, const Choices& choices)
{
    setObjectName(name);
    setMaxVisibleItems(16);
    setMinimumContentsLength(8);
    setSizeAdjustPolicy(AdjustToMinimumContentsLengthWithIcon);
    setChoices(choices);
    connect(this, &QComboBox::activated, this, &LookupCombo::take);
}

void LookupCombo::setChoices(const Choices& choices)
{
    clear();
    if (clearable_)
        addItem({});
    for (const auto& [key, text] : choices)
        addItem(text, key);
    view()->setMinimumWidth(view()->sizeHintForColumn(0) + 2 * fontMetrics().height());
    setValue(key_);
}

void LookupCombo::allowClearing()
{
    if (!std::exchange(clearable_, true)) {
        insertItem(0, {});
        setValue(key_);
    }
}

std::optional<qint64> LookupCombo::key() const
{
    if (!key_.isValid())
        return std::nullopt;
    if (key_.typeId() == QMetaType::LongLong || key_.typeId() == QMetaType::Int)
        return key_.toLongLong();
    const QString text = toText(key_);
    if (isBlank(text))
        return std::nullopt;
    if (const std::optional<qint64> whole = wholeNumber(text.toLatin1()))
        return whole;
    throw Error(unreadableNumber("所选项的值", text));
}

QString LookupCombo::keyText() const
{
    return key_.isValid() ? toText(key_) : QString();
}

void LookupCombo::setValue(const QVariant& key)
{
    key_ = key;
    int index = count() - 1;
    while (index >= 0 && (!key.isValid() || itemData(index).toString() != key.toString()))
        --index;
    setCurrentIndex(index);
}

void LookupCombo::take(int index)
{
    const QVariant previous = key_;
    setValue(itemData(index));
    if (key_.toString() != previous.toString())
        emit edited();
}

void LookupCombo::keyPressEvent(QKeyEvent* event)
{
    if (clearable_ && (event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace))
        take(0);
    else
        QComboBox::keyPressEvent(event);
}

void LookupCombo::wheelEvent(QWheelEvent* event)
{
    event->ignore(); // A wheel turned in passing must not change a record.
}

} // namespace kovra

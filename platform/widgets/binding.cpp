#include "platform/widgets/binding.h"

#include "platform/data/error.h"
#include "platform/widgets/layout.h"

#include <QScopedValueRollback>

namespace kovra {

void Binding::setTable(MemTable* table)
{
    if (table_)
        table_->disconnect(this);
    table_ = table;
    if (table_)
        connect(table_, &MemTable::currentChanged, this, &Binding::refresh);
    refresh();
}

QLabel* Binding::label(const QString& field, const QString& name, Display display)
{
    QLabel* result = kovra::label({}, name.isEmpty() ? field : name);
    result->setTextInteractionFlags(Qt::TextSelectableByMouse);
    result->setFocusPolicy(Qt::NoFocus);
    labels_.append({result, field, std::move(display)});
    refresh();
    return result;
}

void Binding::store(FieldEditor* editor, const QString& field)
{
    try {
        // The editor keeps the user's spelling: "1." is on its way to "1.5".
        const QScopedValueRollback<const FieldEditor*> storing(storing_, editor);
        if (table_)
            table_->set(field, editor->value());
    } catch (const Error&) {
        refresh();
        if (auto* edit = qobject_cast<QLineEdit*>(editor->widget()))
            edit->end(false);
    }
}

void Binding::refresh()
{
    const Row row = table_ ? table_->current() : Row();
    const auto valueOf = [&](const QString& field) {
        return row.fields().contains(field) && !row.isNull(field) ? QVariant(row.text(field)) : QVariant();
    };
    for (const auto& [label, field, display] : labels_)
        label->setText(display ? display(valueOf(field).toString()) : valueOf(field).toString());
    for (const auto& [editor, field] : editors_) {
        if (const QVariant value = valueOf(field);
            editor != storing_ && editor->value().toString() != value.toString())
            editor->setValue(value);
    }
}

} // namespace kovra

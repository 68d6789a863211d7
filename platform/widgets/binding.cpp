/*
 * Carries values between records and the widgets that show and edit them, in two ways. Binding
 * stays live: a change of the table's current row runs refresh(), which fills labels and editors,
 * and an edit runs store(), which sets the field in the table, while storing_ shields the editor
 * being typed in. FieldEditors works step by step instead: its constructor makes the widgets from
 * the field table, a screen takes them by editor name through line() and pages(), load() or
 * loadFresh() fills them, and entries() reads them back.
 */
#include "platform/widgets/binding.h"

#include "platform/data/error.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/lookup_combo.h"
#include "platform/widgets/tree_combo.h"

#include <QScopedValueRollback>

namespace kovra {

void Binding::setTable(MemTable* table)
{
    // The old table has to let go first, or its row changes would still cause refreshes; setting
    // the same table twice would also connect it twice.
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

void Binding::bind(std::initializer_list<Field> fields)
{
    for (const Field& field : fields)
        field.bindTo_(*this);
}

void Binding::store(FieldEditor* editor, const QString& field)
{
    try {
        // The editor keeps the user's spelling: "1." is on its way to "1.5".
        const QScopedValueRollback<const FieldEditor*> storing(storing_, editor);
        if (table_)
            table_->set(field, editor->value());
    } catch (const Error&) {
        // The rollback ended with the try block, so storing_ no longer shields this editor and the
        // refresh puts the table's value back into it.
        refresh();
        if (auto* edit = qobject_cast<QLineEdit*>(editor->widget()))
            edit->end(false);
    }
}

void Binding::refresh()
{
    const Row row = table_ ? table_->current() : Row();
    const auto valueOf = [&](const QString& field) {
        // A field that the row lacks, or that is null, gives an invalid value. Its text is empty,
        // so an editor that is already empty counts as unchanged below.
        return row.fields().contains(field) && !row.isNull(field) ? QVariant(row.text(field)) : QVariant();
    };
    for (const auto& [label, field, display] : labels_)
        label->setText(display ? display(valueOf(field).toString()) : valueOf(field).toString());
    // Values are compared as text, and an editor that already agrees is left alone, so a refresh
    // caused by one field does not reset the others.
    for (const auto& [editor, field] : editors_) {
        if (const QVariant value = valueOf(field);
            editor != storing_ && editor->value().toString() != value.toString())
            editor->setValue(value);
    }
}

// The entries of bound_ point into fields_, so fields_ must not change once this has run. A field
// without an editor name gets no entry, and looking it up later throws.
FieldEditors::FieldEditors(RecordFields fields, const TreeMaker& makeTree)
    : fields_(std::move(fields))
{
    for (const RecordField& field : fields_) {
        if (field.editor.isEmpty())
            continue;
        FieldEditor* editor = nullptr;
        switch (field.input) {
        case Input::Line:
            editor = new LineEdit(field.editor, field.bytes);
            break;
        case Input::Memo:
            editor = new MemoEdit(field.editor, field.bytes, field.lines > 0 ? field.lines : 3);
            break;
        case Input::List: {
            auto* list = new LookupCombo(field.editor);
            if (field.has(RecordField::Clearable))
                list->allowClearing();
            editor = list;
            break;
        }
        case Input::Tree:
            editor = makeTree ? makeTree(field.editor) : new TreeCombo(field.editor);
            break;
        case Input::Date: {
            auto* date = new DateEdit(field.editor);
            date->allowUnset(); // A date that nobody entered is none, not today.
            editor = date;
            break;
        }
        }
        // Read-only is set on the text widget behind the editor, which needs a cast across from
        // FieldEditor. An editor that is neither of these two kinds stays as it was made.
        if (field.has(RecordField::ReadOnly)) {
            if (auto* memo = dynamic_cast<QPlainTextEdit*>(editor))
                memo->setReadOnly(true);
            else if (auto* line = dynamic_cast<QLineEdit*>(editor))
                line->setReadOnly(true);
        }
        QLabel* caption =
            field.has(RecordField::Marked) ? alertLabel(field.label) : kovra::label(field.label);
        // Hiding both explicitly keeps them hidden when the window that holds them is shown.
        if (field.has(RecordField::Hidden)) {
            caption->setVisible(false);
            editor->widget()->setVisible(false);
        }
        bound_.append({&field, editor, caption, editor->widget()});
    }
}

FieldEditors::~FieldEditors()
{
    // What a screen laid out belongs to its window, which deletes it after this.
    for (const Bound& bound : bound_) {
        // The pointers turn null when something else deletes the widget, so one whose window went
        // first is not deleted again.
        if (bound.label && !bound.label->parent())
            delete bound.label;
        if (bound.widget && !bound.widget->parent())
            delete bound.widget;
    }
}

FieldEditor& FieldEditors::operator[](const QString& field) const
{
    const auto found = std::ranges::find(bound_, field, [](const Bound& bound) { return bound.field->name; });
    if (found == bound_.end())
        throw Error(QStringLiteral("字段“%1”没有编辑框").arg(field));
    return *found->editor;
}

// Looks up by the editor's object name, where operator[] goes by the field's name. The two names
// can differ, so a caller must know which one it holds.
const FieldEditors::Bound& FieldEditors::boundBy(const QString& editor) const
{
    const auto found =
        std::ranges::find(bound_, editor, [](const Bound& bound) { return bound.field->editor; });
    if (found == bound_.end())
        throw Error(QStringLiteral("没有编辑框“%1”").arg(editor));
    return *found;
}

QWidget* FieldEditors::widget(const QString& editor) const
{
    return boundBy(editor).editor->widget();
}

QLabel* FieldEditors::label(const QString& editor) const
{
    return boundBy(editor).label;
}

layout::Item FieldEditors::caption(const QString& editor) const
{
    const Bound& bound = boundBy(editor);
    QLabel* const label = bound.label;
    if (bound.field->hint.isEmpty())
        return label;
    return layout::Column{label, note(bound.field->hint)};
}

QList<layout::Item> FieldEditors::line(const QStringList& editors) const
{
    QList<layout::Item> items;
    for (const QString& editor : editors) {
        items.append(caption(editor));
        items.append(widget(editor));
    }
    // Two items are one caption and one editor, so that editor takes the rest of the line:
    // {"Memo1"} gives a wide editor, while two names give four items and none is widened.
    if (items.size() == 2)
        items[1] = layout::wide(items[1]);
    return items;
}

layout::Tabs FieldEditors::pages(QTabWidget* tabs, const QList<EditorPage>& pages) const
{
    QList<layout::Page> shown;
    for (const EditorPage& page : pages) {
        QList<QList<layout::Item>> lines;
        for (const QStringList& editors : page.lines)
            lines.append(line(editors));
        const layout::Form form(lines);
        shown.append({page.title,
                      page.note.isEmpty() ? layout::Item(form) : layout::Column{form, note(page.note)},
                      page.name});
    }
    return {tabs, shown};
}

// Puts one entry into its editor, for load() and loadFresh() alike. A tree that keeps the row's
// text shows rowText, which need not match the node, and the node is then looked up by the entry's
// key, with kNoKey standing for an invalid value. Otherwise choices and dates take the value
// itself, and other fields take the text.
void FieldEditors::show(const Bound& bound, const Entry& entry, const QString& rowText)
{
    const RecordField& field = *bound.field;
    auto* tree = dynamic_cast<TreeCombo*>(bound.editor);
    if (tree && field.has(RecordField::KeepsRowText)) {
        tree->setText(rowText);
        tree->setCursorPosition(0);
        tree->selectNode(
            findNode(tree->GetTreeNodes(), entry.value.isValid() ? entry.value.toLongLong() : kNoKey));
    } else {
        bound.editor->setValue(field.isChoice() || field.input == Input::Date ? entry.value
                                                                              : QVariant(entry.text));
    }
}

void FieldEditors::load(const Row& row)
{
    for (const Bound& bound : bound_) {
        const Entry entry = entryOf(*bound.field, row);
        show(bound, entry, entry.text);
    }
}

void FieldEditors::loadFresh()
{
    for (const Bound& bound : bound_) {
        const QVariant fresh = bound.field->fresh;
        // The row text is empty here because a new record has no row to take it from.
        show(bound, {fresh, fresh.toString()}, {});
    }
}

Entries FieldEditors::entries() const
{
    Entries entries;
    for (const auto& [field, editor, caption, widget] : bound_) {
        const QString text = editor->shownText();
        Entry entry{editor->value(), text};
        if (field->input == Input::List && text.isEmpty()) // A key that none of the choices has is none.
            entry.value = QVariant();
        if (field->input == Input::Tree) {
            // The cast holds because the constructor gives a tree field nothing but a TreeCombo,
            // whether makeTree made it or not.
            const TreeNode* node = static_cast<TreeCombo*>(editor)->selectedNode();
            entry.nodeText = node ? node->text(0) : QString();
        }
        // The date's text is formatted anew from the value, so it does not depend on how the
        // editor displays it; an unset date gives empty text.
        if (field->input == Input::Date)
            entry.text = entry.value.isValid() ? entry.value.toDate().toString(kDateFormat) : QString();
        entries.insert(field->name, entry);
    }
    return entries;
}

void FieldEditors::apply(const FieldLocks& locks)
{
    for (const auto& [field, editor, caption, widget] : bound_)
        editor->widget()->setDisabled(field->lock != 0 && locks.fixed.contains(field->lock));
    // Focus comes after the loop because a disabled widget does not accept it.
    if (!locks.focus.isEmpty())
        (*this)[locks.focus].widget()->setFocus();
}

void FieldEditors::reveal(const QString& field) const
{
    // The qualified name is needed, as the member of the same name hides the free function.
    kovra::reveal((*this)[field].widget());
}

} // namespace kovra

#pragma once

#include "platform/data/mem_table.h"
#include "platform/data/record_fields.h"
#include "platform/widgets/editors.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/tree_combo.h"

#include <QLabel>
#include <QPointer>

namespace kovra {

/// Ties labels and editors to the current record of a table. They show it, and what the user enters
/// goes into the table's edit buffer, which the owner then posts or cancels.
class Binding : public QObject
{
public:
    using Display = std::function<QString(const QString&)>;

    /// The table is not owned; with none, everything shows empty.
    void setTable(MemTable* table);

    /// A new label that shows `field`.
    QLabel* label(const QString& field, const QString& name = {}, Display display = {});

    /// `editor` is a FieldEditor with the signal edited(). Input that the field's type cannot hold is undone.
    template <typename Editor>
    Editor* bind(Editor* editor, const QString& field)
    {
        editors_.append({editor, field});
        connect(editor, &Editor::edited, this, [this, editor, field] { store(editor, field); });
        refresh();
        return editor;
    }

    /// An editor and its field, as one line of a screen's table of bindings.
    class Field
    {
    public:
        template <typename Editor>
        Field(Editor* editor, const QString& field)
            : bindTo_([editor, field](Binding& binding) { binding.bind(editor, field); })
        {}

    private:
        friend class Binding;
        std::function<void(Binding&)> bindTo_;
    };
    /// Binds each editor to its field: `bind({{name_, "zwmc"}, {number_, "zprs"}})`.
    void bind(std::initializer_list<Field> fields);

private:
    struct BoundLabel
    {
        QLabel* label;
        QString field;
        Display display;
    };

    void store(FieldEditor* editor, const QString& field);
    void refresh();

    QPointer<MemTable> table_;
    QList<BoundLabel> labels_;
    QList<std::pair<FieldEditor*, QString>> editors_;
    const FieldEditor* storing_ = nullptr;
};

/// The editors of a record's field table, each with its label: they load a row, say what was entered,
/// and take the focus for a failed check. A screen lays them out by their editors' object names:
///
///     Form{editors.line({"AdvEdit1", "AdvEdit4"}), editors.line({"Memo1"})}
class FieldEditors
{
public:
    /// Makes the editor of a tree field; a plain TreeCombo when there is none.
    using TreeMaker = std::function<TreeCombo*(const QString& name)>;

    explicit FieldEditors(RecordFields fields, const TreeMaker& makeTree = {});
    /// Deletes the captions and editors that no layout took.
    ~FieldEditors();
    Q_DISABLE_COPY_MOVE(FieldEditors)

    const RecordFields& fields() const { return fields_; }

    /// By the field's name. Naming a field that has no editor is an Error.
    FieldEditor& operator[](const QString& field) const;
    template <typename Editor>
    Editor* editor(const QString& field) const
    {
        return dynamic_cast<Editor*>(&(*this)[field]);
    }
    /// By the editor's object name, as a screen lays it out.
    QWidget* widget(const QString& editor) const;
    QLabel* label(const QString& editor) const;
    /// The label, with the field's hint below it.
    layout::Item caption(const QString& editor) const;
    /// A line of a Form: each editor after its caption; a single editor spans the line.
    QList<layout::Item> line(const QStringList& editors) const;
    /// The pages in tabs.
    layout::Tabs pages(QTabWidget* tabs, const QList<EditorPage>& pages) const;

    /// Shows the row; fields that it lacks show empty.
    void load(const Row& row);
    /// Shows what a new record starts with.
    void loadFresh();
    Entries entries() const;

    /// Disables what the locks fix, and gives the focus to their field.
    void apply(const FieldLocks& locks);
    /// Brings the field's editor to the front with the focus.
    void reveal(const QString& field) const;

private:
    struct Bound
    {
        const RecordField* field;
        FieldEditor* editor;
        QPointer<QLabel> label;
        QPointer<QWidget> widget; ///< The editor's, to know whether something deleted it.
    };

    const Bound& boundBy(const QString& editor) const;
    void show(const Bound& bound, const Entry& entry, const QString& rowText);

    RecordFields fields_;
    QList<Bound> bound_;
};

} // namespace kovra

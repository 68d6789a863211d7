#pragma once

#include "platform/data/mem_table.h"
#include "platform/widgets/editors.h"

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

} // namespace kovra

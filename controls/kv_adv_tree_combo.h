#pragma once

#include "platform/data/shared.h"
#include "platform/widgets/tree_combo.h"

class QListWidget;

namespace kovra {

/// A drop-down tree of codes that suggests nodes while the user types: by code when the text is all
/// digits, else by name.
///
/// The suggestion list floats beside the box and never takes the keyboard from it, so it is not clipped
/// by a small dialog and does not disturb an input method. Its moving keys walk it all the same.
class KOVRA_CONTROLS TKvAdvTreeCombo : public TreeCombo
{
    Q_OBJECT

public:
    explicit TKvAdvTreeCombo(const QString& name);

    /// Appends the rows as a hierarchy of keys of up to 18 digits; see appendKeyTree().
    void MakeTreeFromTable(const RowSet& rows, const QString& keyField, const QString& displayFields,
                           const QString& keyFormat);

    /// -1 when no node is selected.
    qint64 GetKeyInTreeCombo() const { return nodeKey(selectedNode()); }
    TreeNode* GetTreeNodeByKey(qint64 key) const { return findNode(GetTreeNodes(), key); }
    /// Leaves the text alone. An unknown key leaves no node selected.
    void SetKeyInTreeCombo(qint64 key) { selectNode(GetTreeNodeByKey(key)); }

    void ShowList();
    void HideList();

signals:
    void OnListDown();
    /// The user settled on a node: by Enter, a double-click on a suggestion, or a pick in the tree.
    void OnUserConfirm();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void search(const QString& typed);
    bool nameMatches(const QString& name, const QString& typed) const;
    void takeEntry(int row);
    bool handleKeyInEdit(int key);
    bool handleKeyInList(int key);
    void backToEdit();

    QListWidget* list_;
    QList<QPersistentModelIndex> suggestions_;
    /// Whether names read "code.name". The first search by name decides.
    std::optional<bool> dottedNames_;
    QString typedText_;
};

} // namespace kovra

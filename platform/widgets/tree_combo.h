#pragma once

#include "platform/data/shared.h"
#include "platform/widgets/editors.h"
#include "platform/widgets/key_tree.h"

namespace kovra {

/// An edit box with a drop-down tree.
///
/// Its text and its selected node are separate state: typing leaves the node alone, and selectNode()
/// leaves the text alone. Picking a node in the tree, and showNode(), set both.
class KOVRA_WIDGETS TreeCombo : public QLineEdit, public FieldEditor
{
    Q_OBJECT

public:
    explicit TreeCombo(const QString& name);

    TreeView* tree() const { return tree_; }
    TreeNode* GetTreeNodes() const { return tree_->nodes(); }

    TreeNode* selectedNode() const { return selected_.isValid() ? tree_->itemFromIndex(selected_) : nullptr; }
    void selectNode(TreeNode* node);
    /// Selects the node and shows its text; null empties both.
    void showNode(TreeNode* node);

    /// Leaves the tree as the only way to change the text.
    void forbidTyping();
    void dropDown();

    /// The key of the selected node, whole; nothing when no node is selected. A screen reads the key so, and
    /// the value() that a binding reads is only for FieldEditor.
    std::optional<qint64> key() const;

    QWidget* widget() override { return this; }
    /// showNode() for the node of that key.
    void setValue(const QVariant& key) override;
    QString shownText() const override { return text(); }

signals:
    void aboutToDropDown();
    void droppedUp(bool cancelled);
    void entered();
    /// The focus has gone to another widget, not merely to the drop-down or to another window.
    void exited();

protected:
    /// Shows `popup` below the box, or above it when the screen ends there.
    void showBeside(QWidget* popup);

    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// key(), for a binding.
    QVariant value() const override;
    void pick();

    TreeView* tree_;
    QPersistentModelIndex selected_;
    bool picked_ = false;
    bool picksOnly_ = false;
};

} // namespace kovra

#pragma once

#include "platform/data/row_set.h"
#include "platform/data/shared.h"

#include <QTreeWidget>

/// Trees whose nodes carry a key.
namespace kovra {

using TreeNode = QTreeWidgetItem;
inline constexpr qint64 kNoKey = -1;

/// A read-only tree of one column, without a header.
class KOVRA_WIDGETS TreeView : public QTreeWidget
{
    Q_OBJECT

public:
    explicit TreeView(const QString& name);

    /// The invisible parent of the top-level nodes.
    TreeNode* nodes() const { return invisibleRootItem(); }
    TreeNode* selectedNode() const { return selectedItems().value(0); }
    /// Selects the node and brings it into view; null selects nothing.
    void selectNode(TreeNode* node);

    QSize sizeHint() const override;

signals:
    /// A double-click or Enter on the selected node.
    void nodeActivated();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

TreeNode* addNode(TreeNode* parent, const QString& text, qint64 key = kNoKey);
void removeChildren(TreeNode* parent);
/// kNoKey for a null node.
qint64 nodeKey(const TreeNode* node);
/// A node that carries a second value beside its key, as a state node carries its major's key and its
/// own state code.
TreeNode* addNode(TreeNode* parent, const QString& text, qint64 key, const QVariant& second);
/// Invalid for a node that carries none, and for null.
QVariant nodeSecondValue(const TreeNode* node);
/// Every node below `parent`, each before its children.
QList<TreeNode*> nodesBelow(const TreeNode* parent);
/// The first node below `parent` that has the key. Null for a negative key.
TreeNode* findNode(const TreeNode* parent, qint64 key);

/// The widths of the segments of a hierarchical code, one digit each. In "111", 100 is a code of the
/// first level, 110 lies under it, and 111 under that.
class KeyFormat
{
public:
    /// Throws an Error unless `digits` are digits that add up to between 1 and `maxWidth`.
    KeyFormat(const QString& digits, int maxWidth);

    /// 10 to the power of the width of the key's trailing all-zero segments; 0 when there are none.
    qint64 zeroTailDivisor(qint64 key) const;

private:
    QString digits_;
};

/// Appends a node for each row. Parents must come before their children, as they do in key order.
/// A node's text is the values of `displayFields` (a comma text) joined with "."; a missing field is skipped.
void appendKeyTree(TreeNode* parent, const RowSet& rows, const std::function<qint64(const Row&)>& keyOf,
                   const QString& displayFields, const KeyFormat& format);

} // namespace kovra

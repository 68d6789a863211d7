#include "platform/widgets/key_tree.h"

#include "platform/data/error.h"
#include "platform/data/text.h"
#include "platform/widgets/look.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMetaMethod>

namespace kovra {
namespace {

constexpr int kKeyRole = Qt::UserRole;
constexpr int kSecondValueRole = Qt::UserRole + 1;

/// A node that may still receive children.
struct OpenParent
{
    TreeNode* node;
    qint64 key;
    qint64 divisor;

    bool takes(qint64 childKey, qint64 childDivisor) const
    {
        return key != 0 && childDivisor < divisor && childKey % key == childKey % divisor;
    }
};

} // namespace

TreeView::TreeView(const QString& name)
{
    setObjectName(name);
    setHeaderHidden(true);
    setUniformRowHeights(true);
    setIndentation(em(1.2));
    setHorizontalScrollMode(ScrollPerPixel);
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    connect(this, &QTreeWidget::itemDoubleClicked, this, &TreeView::nodeActivated);
}

void TreeView::selectNode(TreeNode* node)
{
    setCurrentItem(node);
    if (node)
        scrollToItem(node);
    else
        clearSelection();
}

QSize TreeView::sizeHint() const
{
    return {em(23), em(18)};
}

void TreeView::keyPressEvent(QKeyEvent* event)
{
    const bool isEnter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (isEnter && isSignalConnected(QMetaMethod::fromSignal(&TreeView::nodeActivated)))
        emit nodeActivated();
    else
        QTreeWidget::keyPressEvent(event);
}

TreeNode* addNode(TreeNode* parent, const QString& text, qint64 key)
{
    auto* node = new TreeNode({text});
    node->setData(0, kKeyRole, key);
    parent->addChild(node);
    return node;
}

void removeChildren(TreeNode* parent)
{
    qDeleteAll(parent->takeChildren());
}

qint64 nodeKey(const TreeNode* node)
{
    return node ? node->data(0, kKeyRole).toLongLong() : kNoKey;
}

TreeNode* addNode(TreeNode* parent, const QString& text, qint64 key, const QVariant& second)
{
    TreeNode* node = addNode(parent, text, key);
    node->setData(0, kSecondValueRole, second);
    return node;
}

QVariant nodeSecondValue(const TreeNode* node)
{
    return node ? node->data(0, kSecondValueRole) : QVariant();
}

QList<TreeNode*> nodesBelow(const TreeNode* parent)
{
    QList<TreeNode*> nodes;
    for (int i = 0; i < parent->childCount(); ++i)
        nodes << parent->child(i) << nodesBelow(parent->child(i));
    return nodes;
}

TreeNode* findNode(const TreeNode* parent, qint64 key)
{
    if (!parent || key < 0)
        return nullptr;
    const QList<TreeNode*> nodes = nodesBelow(parent);
    const auto found = std::ranges::find(nodes, key, nodeKey);
    return found == nodes.end() ? nullptr : *found;
}

KeyFormat::KeyFormat(const QString& digits, int maxWidth)
    : digits_(digits)
{
    int width = 0;
    for (const QChar digit : digits) {
        if (digit < u'0' || digit > u'9')
            throw Error("提供的主键格式不合法！");
        width += digit.digitValue();
    }
    if (width > maxWidth)
        throw Error("主键格式规定的主键长度过长！");
    if (width == 0)
        throw Error("主键格式规定的主键长度过短！");
}

qint64 KeyFormat::zeroTailDivisor(qint64 key) const
{
    qint64 power = 1;
    qint64 divisor = 0;
    for (auto digit = digits_.crbegin(); digit != digits_.crend(); ++digit) {
        for (int i = 0; i < digit->digitValue(); ++i)
            power *= 10;
        if (key % power != 0)
            break;
        divisor = power;
    }
    return divisor;
}

void appendKeyTree(TreeNode* parent, const RowSet& rows, const std::function<qint64(const Row&)>& keyOf,
                   const QString& displayFields, const KeyFormat& format)
{
    QStringList shown = fromCommaText(displayFields);
    shown.removeIf([&](const QString& field) { return !rows.fields().contains(field); });

    TreeNode detached; // Built apart from the view, which would otherwise react to every node.
    std::vector<OpenParent> open;
    for (const Row& row : rows) {
        const qint64 key = keyOf(row);
        const qint64 divisor = format.zeroTailDivisor(key);
        QStringList texts;
        for (const QString& field : shown)
            texts.append(row.text(field));

        while (!open.empty() && !open.back().takes(key, divisor))
            open.pop_back();
        TreeNode* node = addNode(open.empty() ? &detached : open.back().node, texts.join('.'), key);
        if (divisor > 0)
            open.push_back({node, key, divisor});
    }
    parent->addChildren(detached.takeChildren());
}

} // namespace kovra

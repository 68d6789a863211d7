#include "modules/common/majors.h"

namespace kovra {
namespace {

QString levelName(const Row& major)
{
    static const QHash<int, QString> names{{1101, "博士研究生"}, {1111, "硕士研究生"},  {1121, "研班"},
                                           {1125, "双学位"},     {1131, "本科生"},      {1141, "专科生"},
                                           {1161, "高职"},       {1171, "中等职业教育"}};
    return names.value(major.integer("bxcc_h"), major.text("bxcc_mc"));
}

/// A major is a node two below the top, whose name is its text up to the first "[".
bool isMajorNamed(const TreeNode* node, const QString& part)
{
    const bool isMajor = node->parent() && node->parent()->parent() && !node->parent()->parent()->parent();
    return isMajor && node->text(0).section('[', 0, 0).contains(part);
}

} // namespace

void fillMajorTree(TreeCombo* combo, const RowSet& majors)
{
    removeChildren(combo->GetTreeNodes());
    tools::makeTreeFromTable(combo->GetTreeNodes(), majors, "yxzy_h", "yxzy_mc", "224");
}

void fillRegionTree(TreeCombo* combo)
{
    tools::makeTreeFromTable(combo->GetTreeNodes(), svr->getDataCache()->cachedData("c_dq"), "dq_h", "dq_mc",
                             "222");
}

void BuildGovernedMajorTree(TreeNode* root, const RowSet& majors, const MajorSummary& summary)
{
    removeChildren(root);
    for (int next = 0; next < majors.size();) {
        const RowSet ofLevel = majors.where("bxcc_h", majors[next].value("bxcc_h"));
        TreeNode* level = addNode(
            root, concat(levelName(ofLevel[0]), "(", ofLevel.size(), "个专业，", summary(ofLevel), ")"));
        for (const Row& major : ofLevel) {
            const QString figures = summary(ofLevel.where("yxzy_h", major.value("yxzy_h")));
            addNode(level, concat(major.text("yxzy_mc"), majorDetails(major), "(", figures, ")"),
                    major.integer("yxzy_h"));
        }
        level->setExpanded(true);
        next += ofLevel.size();
    }
    root->setExpanded(true);
}

MajorFinder::MajorFinder(TreeView* tree)
    : tree_(tree)
{
    layout::Line{
        "查找专业      ",
        text_,
        arrowButton("BitBtn2", Qt::DownArrow, "查找下一个", [this] { FindMajorInTree(Direction::Forwards); }),
        arrowButton("BitBtn1", Qt::UpArrow, "查找上一个", [this] { FindMajorInTree(Direction::Backwards); }),
    }
        .fill(this);
    connect(text_, &QLineEdit::textChanged, this, [this] { findFromStart_ = true; });
}

void MajorFinder::FindMajorInTree(Direction direction)
{
    const QString part = trim(text_->text());
    if (part.isEmpty())
        return showWarning("请输入要查找的专业名称！");

    QList<TreeNode*> nodes = nodesBelow(tree_->nodes());
    const bool fromStart = direction == Direction::Forwards && std::exchange(findFromStart_, false);
    if (direction == Direction::Backwards)
        std::ranges::reverse(nodes);
    const auto start = fromStart ? nodes.begin() : std::ranges::find(nodes, tree_->selectedNode());
    const auto found = std::find_if(
        start, nodes.end(), [&](const TreeNode* node) { return node != *start && isMajorNamed(node, part); });
    if (found == nodes.end())
        showWarning("找不到专业：" + part);
    else
        tree_->selectNode(*found);
    tree_->setFocus();
}

} // namespace kovra

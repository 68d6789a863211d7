/*
 * Builds a tree with one root under a search box, and steps through the root's children to find a
 * major whose name contains the typed text. Enter and the down arrow search forward, the up arrow
 * backward. majorTitle() puts the name before the first bracket, which is where the search cuts a
 * node's text.
 */
#include "modules/planning/major_panel.h"

namespace kovra::planning {

MajorPanel::MajorPanel(const Names& names, QWidget* header)
    : box_(new LineEdit(names.box))
    , tree_(new TreeView(names.tree))
{
    setObjectName(names.panel);
    addNode(tree_->nodes(), "管辖专业");
    onEnter(box_, [this] { FindMajorInTree(1); });

    using namespace layout;
    const Column finder{
        Line{"查找专业", grow(box_),
             arrowButton(names.next, Qt::DownArrow, "查找下一个", [this] { FindMajorInTree(1); }),
             arrowButton(names.previous, Qt::UpArrow, "查找上一个", [this] { FindMajorInTree(-1); })},
        grow(tree_),
    };
    (header ? Column{header, grow(finder)} : finder).fill(this);
}

void MajorPanel::FindMajorInTree(int step)
{
    const QString wanted = trim(box_->text());
    if (wanted.isEmpty())
        return showWarning("未输入要查找的专业名称！");
    tree_->setFocus();

    int index = 0;
    if (TreeNode* selected = tree_->selectedNode(); selected && selected != root()) {
        // From a major the walk starts at its neighbour, so that a repeated search moves on: from
        // index 4 with step -1 it starts at 3. From a node below a major it starts at that major
        // itself, and without a selection at 0.
        index = selected->parent() == root() ? root()->indexOfChild(selected) + step
                                             : root()->indexOfChild(selected->parent());
    }
    // The walk ends when child() gives null beyond either end; it does not wrap around.
    for (; TreeNode* major = root()->child(index); index += step) {
        // Text in the brackets, such as the level, is left out of the comparison.
        if (major->text(0).section('[', 0, 0).contains(wanted))
            return tree_->selectNode(major);
    }
    showInfo(concat("未找到专业：", wanted, "！"));
}

QString majorTitle(const Row& major, const QStringList& furtherFields)
{
    QString title = concat(major.text("yxzy_mc"), "[", major.text("bxcc_mc"), "][", major.text("xz"), "年]");
    for (const QString& field : furtherFields) {
        if (!major.text(field).isEmpty())
            title += concat("[", major.text(field), "]");
    }
    return title;
}

} // namespace kovra::planning

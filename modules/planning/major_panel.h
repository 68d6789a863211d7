#pragma once

#include "framework/module.h"

namespace kovra::planning {

/// A tree with one root and the majors below it, under a box that finds a major by its name.
class MajorPanel : public QWidget
{
public:
    struct Names
    {
        QString panel, box, next, previous, tree;
    };

    /// `header`, if any, stands at the top.
    explicit MajorPanel(const Names& names, QWidget* header = nullptr);

    TreeView* tree() const { return tree_; }
    TreeNode* root() const { return tree_->topLevelItem(0); }

private:
    /// `step` is 1 to walk forward, -1 to walk backward.
    void FindMajorInTree(int step);

    LineEdit* const box_;
    TreeView* const tree_;
};

/// "name[level][4年]", then each of `furtherFields` that is not empty, in brackets too.
QString majorTitle(const Row& major, const QStringList& furtherFields);

} // namespace kovra::planning

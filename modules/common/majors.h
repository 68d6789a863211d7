#pragma once

#include "framework/module.h"
#include "modules/common/major_queries.h"

/// The majors that a user governs, and their tree.
namespace kovra {

/// Fills a tree combo from one of the cache's lists of majors.
void fillMajorTree(TreeCombo* combo, const RowSet& majors);
/// Fills a tree combo from the cached regions.
void fillRegionTree(TreeCombo* combo);

/// Words the figures of some majors, for the end of a node's text.
using MajorSummary = std::function<QString(const RowSet& majors)>;

/// Replaces the nodes below `root` by one for each education level, and below each level one for each
/// major, which has the major's key. `majors` are those of governedMajors().
void BuildGovernedMajorTree(TreeNode* root, const RowSet& majors, const MajorSummary& summary);

/// The box and the two buttons that find a major by part of its name, in a tree of levels and majors.
class MajorFinder : public QWidget
{
public:
    explicit MajorFinder(TreeView* tree);

private:
    enum class Direction { Forwards, Backwards };
    void FindMajorInTree(Direction direction);

    TreeView* const tree_;
    LineEdit* const text_ = new LineEdit("AdvEdit2");
    bool findFromStart_ = true;
};

} // namespace kovra

#pragma once

#include "modules/common/majors.h"

/// The panel of governed majors that list screens show on their left: a box that finds a major by part
/// of its name, and a tree of the majors with their figures. What differs between screens is a profile.
namespace kovra {

/// How a major is found by part of its name. A major's name is its node's text before the first "[".
struct MajorFinderProfile
{
    QString blankWarning;
    /// Shown with the text that was searched for, which stands for "%1".
    QString notFound;
    bool notFoundIsWarning = false;
    /// A walk from the root, or from no selection, begins at the first major in either direction.
    /// Otherwise a backward walk from the root finds nothing and no selection finds nothing.
    bool rootStartsAtFirst = false;
    /// The first forward walk after the text changed begins at the root, wherever the selection is.
    bool restartsWhenEdited = false;
    bool findsOnEnter = false;
};

/// The student register's: a changed text searches from the top.
extern const MajorFinderProfile kRegisterMajorFinder;
/// The plan forms'.
extern const MajorFinderProfile kPlanMajorFinder;

/// The majors that a tree shows and the rows of its count queries, which name their major in `yxzy_h1`.
struct MajorFigures
{
    RowSet majors;
    QList<RowSet> counts;
    /// The key field of `majors`.
    QString key = "yxzy_h";

    /// The rows of count query `query` that belong to these majors.
    RowSet rowsOf(const RowSet& ofMajors, int query = 0) const;
    /// The sum of a count over those rows; null counts as 0.
    qint64 sum(const RowSet& ofMajors, const QString& count, int query = 0) const;
};

struct MajorTreeProfile
{
    /// Object names: the panel (may be empty), the find box, the two find buttons and the tree.
    struct Names
    {
        QString panel, box, next, previous, tree;
    };
    Names names;
    /// None for a tree without a finder.
    const MajorFinderProfile* finder = &kPlanMajorFinder;
    /// Whether the majors stand below a node per education level, or right below the root.
    bool byLevel = false;

    /// The governed majors, or majors with figures of their own; `key` names their key field.
    std::function<Sql()> majors;
    /// Queries whose rows name their major in `yxzy_h1`, asked after the majors.
    QList<std::function<Sql()>> counts;
    /// What a failure of the majors' query shows over its reason, and that of any count query.
    QString majorsFailure = "查询失败！";
    QString countsFailure = "查询失败！";
    QString key = "yxzy_h";

    /// What follows a major's name in its node, before its figures.
    MajorTitle title;
    /// The figures of some majors, which end the node of a major ("(60人)") and of a level.
    std::function<QString(const MajorFigures&, const RowSet& majors)> figures;
    /// Whether a major (the one row of `major`) has a node; all have one when this is empty.
    std::function<bool(const MajorFigures&, const RowSet& major)> shows;
    /// Adds the nodes below a major's node.
    std::function<void(TreeNode* node, const RowSet& major, const MajorFigures&)> belowMajor;
    /// Adds nodes after the majors.
    std::function<void(TreeNode* root, const MajorFigures&)> afterMajors;
    /// The root's text once the tree is filled.
    std::function<QString(const MajorFigures&)> rootText;
    /// Whether the root shows its nodes once it is filled.
    bool opensRoot = true;
};

/// The box and the two buttons that find a major in a tree.
class MajorFinder : public QWidget
{
public:
    /// The majors stand `depth` below the root.
    MajorFinder(TreeView* tree, int depth, const MajorFinderProfile& profile,
                const MajorTreeProfile::Names& names);

    enum class Direction { Forwards, Backwards };
    void FindMajorInTree(Direction direction);

private:
    /// The majors that the walk tries, in its order.
    QList<TreeNode*> candidates(Direction direction);

    TreeView* const tree_;
    const int depth_;
    const MajorFinderProfile& profile_;
    LineEdit* const box_;
    bool findFromStart_ = true;
};

/// The finder above the tree of majors, under an optional header.
class MajorTree : public QWidget
{
public:
    explicit MajorTree(MajorTreeProfile profile, QWidget* header = nullptr);

    TreeView* tree() const { return tree_; }
    TreeNode* root() const { return tree_->topLevelItem(0); }
    /// The majors and figures of the last load that succeeded; nothing before.
    const std::optional<MajorFigures>& figures() const { return figures_; }

    /// Loads the majors and their figures and shows them. A failure, which it reports, leaves the tree
    /// and the figures as they were.
    bool refresh();

    /// Runs `load`, which lists the rows of the selected node and says whether it did. When it fails the
    /// selection goes back to the node whose rows are still listed, or to none.
    bool listSelected(const std::function<bool()>& load);
    /// The list now holds rows that no node stands for.
    void listedElsewhere() { listed_.reset(); }

private:
    void fill(const MajorFigures& figures);
    int majorDepth() const { return profile_.byLevel ? 2 : 1; }

    /// A node by the key of its major and its place below that major's node.
    struct Place
    {
        qint64 key = kNoKey;
        int below = -1;
    };
    /// Nothing for a node of no major, such as the root or a level.
    std::optional<Place> placeOf(TreeNode* node) const;
    TreeNode* nodeAt(const Place& place) const;

    const MajorTreeProfile profile_;
    TreeView* const tree_;
    std::optional<MajorFigures> figures_;
    std::optional<Place> listed_;
};

} // namespace kovra

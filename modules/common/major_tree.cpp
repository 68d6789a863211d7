/*
 * Shows the governed majors as a tree with figures and finds majors in it by name. refresh() loads
 * the majors and then the counts into a fresh MajorFigures, and fill() rebuilds the nodes below
 * the root from it with the profile's functions. listSelected() ties the selection to the rows
 * that a screen lists: it remembers the node of the last successful load by key, and returns there
 * when a load fails. The finder relies on the depth at which fill() puts the majors: 2 with level
 * nodes, otherwise 1.
 */
#include "modules/common/major_tree.h"

namespace kovra {
namespace {

QString levelName(const Row& major)
{
    static const QHash<int, QString> names{{1101, "博士研究生"}, {1111, "硕士研究生"},  {1121, "研班"},
                                           {1125, "双学位"},     {1131, "本科生"},      {1141, "专科生"},
                                           {1161, "高职"},       {1171, "中等职业教育"}};
    // A code that is not in the table falls back on the name that came with the row.
    return names.value(major.integer("bxcc_h"), major.text("bxcc_mc"));
}

/// 0 for a top-level node.
int depthOf(const TreeNode* node)
{
    // A null node gives 0 as well, so callers rule it out first.
    int depth = 0;
    for (; node && node->parent(); node = node->parent())
        ++depth;
    return depth;
}

TreeNode* ancestorAt(TreeNode* node, int depth)
{
    // A node at or above `depth` comes back unchanged.
    while (node && depthOf(node) > depth)
        node = node->parent();
    return node;
}

} // namespace

const MajorFinderProfile kRegisterMajorFinder{
    .blankWarning = "请输入要查找的专业名称！",
    .notFound = "找不到专业：%1",
    .notFoundIsWarning = true,
    .restartsWhenEdited = true,
};

const MajorFinderProfile kPlanMajorFinder{
    .blankWarning = "未输入要查找的专业名称！",
    .notFound = "未找到专业：%1！",
    .rootStartsAtFirst = true,
    .findsOnEnter = true,
};

RowSet MajorFigures::rowsOf(const RowSet& ofMajors, int query) const
{
    const QStringList keys = ofMajors.texts(key);
    // An index without a count query yields an empty set, and so a sum of 0, instead of failing.
    return counts.value(query).where([&](const Row& row) { return keys.contains(row.text("yxzy_h1")); });
}

qint64 MajorFigures::sum(const RowSet& ofMajors, const QString& count, int query) const
{
    return rowsOf(ofMajors, query).sum(count);
}

// `profile` is kept by reference, so it must outlive the widget, as the constants above do.
MajorFinder::MajorFinder(TreeView* tree, int depth, const MajorFinderProfile& profile,
                         const MajorTreeProfile::Names& names)
    : tree_(tree)
    , depth_(depth)
    , profile_(profile)
    , box_(new LineEdit(names.box))
{
    using namespace layout;
    Line{
        "查找专业",
        grow(box_),
        arrowButton(names.next, Qt::DownArrow, "查找下一个",
                    [this] { FindMajorInTree(Direction::Forwards); }),
        arrowButton(names.previous, Qt::UpArrow, "查找上一个",
                    [this] { FindMajorInTree(Direction::Backwards); }),
    }
        .fill(this);
    connect(box_, &QLineEdit::textChanged, this, [this] { findFromStart_ = true; });
    if (profile.findsOnEnter)
        onEnter(box_, [this] { FindMajorInTree(Direction::Forwards); });
}

void MajorFinder::FindMajorInTree(Direction direction)
{
    const QString part = trim(box_->text());
    if (part.isEmpty())
        return showWarning(profile_.blankWarning);
    const QList<TreeNode*> walk = candidates(direction);
    tree_->setFocus();
    // Cutting at "[" keeps lengths and figures out of the search: "60" does not find
    // "数学[4年](60人)".
    const auto found = std::ranges::find_if(
        walk, [&](const TreeNode* node) { return node->text(0).section('[', 0, 0).contains(part); });
    if (found != walk.end())
        tree_->selectNode(*found);
    else if (profile_.notFoundIsWarning)
        showWarning(profile_.notFound.arg(part));
    else
        showInfo(profile_.notFound.arg(part));
    tree_->setFocus();
}

QList<TreeNode*> MajorFinder::candidates(Direction direction)
{
    const bool forwards = direction == Direction::Forwards;
    TreeNode* root = tree_->topLevelItem(0);
    TreeNode* from = tree_->selectedNode();
    // The flag is tested last, so a backward walk does not use it up: after an edit it stays set
    // until the next forward walk.
    if (profile_.restartsWhenEdited && forwards && std::exchange(findFromStart_, false))
        from = root;
    if (!from && profile_.rootStartsAtFirst)
        from = root;
    if (!from || !root)
        return {};

    // A node below a major starts at that major itself; a major at its neighbour; a node above the majors
    // at the first major after it, and backwards at the last before it. Where the root starts at the first
    // major, a backward walk from it tries that major alone.
    bool inclusive = true;
    // With majors A, B, C and B selected, forwards tries C and backwards A. With a node below B
    // selected, forwards tries B, C and backwards B, A.
    if (depthOf(from) >= depth_) {
        inclusive = depthOf(from) > depth_;
        from = ancestorAt(from, depth_);
    }
    const bool fromTop = from == root && profile_.rootStartsAtFirst;
    const bool downwards = forwards || fromTop;
    const QList<TreeNode*> nodes = nodesBelow(tree_->nodes());
    const qsizetype at = nodes.indexOf(from);
    QList<TreeNode*> walk;
    for (qsizetype position = 0; position < nodes.size(); ++position) {
        const bool ahead = downwards ? position > at : position < at;
        if (depthOf(nodes[position]) == depth_ && (ahead || (inclusive && position == at)))
            walk.append(nodes[position]);
    }
    // Reversed so that the nearest major before the start is tried first.
    if (!downwards)
        std::ranges::reverse(walk);
    return fromTop && !forwards ? walk.mid(0, 1) : walk;
}

MajorTree::MajorTree(MajorTreeProfile profile, QWidget* header)
    : profile_(std::move(profile))
    , tree_(new TreeView(profile_.names.tree))
{
    setObjectName(profile_.names.panel);
    // root() is this first top-level item. It must exist before the first refresh(), which
    // replaces its children but never the node itself.
    addNode(tree_->nodes(), "管辖专业");
    using namespace layout;
    if (!profile_.finder) {
        (header ? Column{header, grow(tree_)} : Column{grow(tree_)}).fill(this);
        return;
    }
    const Column panel{new MajorFinder(tree_, majorDepth(), *profile_.finder, profile_.names), grow(tree_)};
    (header ? Column{header, grow(panel)} : panel).fill(this);
}

bool MajorTree::refresh()
{
    // Everything is gathered here first, so a count query that fails after the majors have come
    // leaves the tree and `figures_` untouched.
    MajorFigures loaded;
    loaded.key = profile_.key;
    if (!attempt(profile_.majorsFailure, [&] { loaded.majors = svr->execQuery(profile_.majors()); })
        || !attempt(profile_.countsFailure, [&] {
               for (const std::function<Sql()>& query : profile_.counts)
                   loaded.counts.append(svr->execQuery(query()));
           }))
        return false;
    fill(loaded);
    // Stored after fill(), so during the filling figures() still returns the earlier data; the
    // profile's functions have to use the figures passed to them.
    figures_ = std::move(loaded);
    return true;
}

void MajorTree::fill(const MajorFigures& figures)
{
    removeChildren(root());
    const auto addMajors = [&](TreeNode* parent, const RowSet& majors) {
        for (const Row& major : majors) {
            const RowSet one = majors.where(profile_.key, major.value(profile_.key));
            // A set of one major lets the same `figures` function serve a major here and a whole
            // level below.
            if (profile_.shows && !profile_.shows(figures, one))
                continue;
            TreeNode* node = addNode(
                parent, concat(majorTitle(major, profile_.title), "(", profile_.figures(figures, one), ")"),
                major.integer(profile_.key));
            if (profile_.belowMajor)
                profile_.belowMajor(node, one, figures);
        }
    };
    const RowSet& majors = figures.majors;
    if (majorDepth() == 1) {
        addMajors(root(), majors);
    } else {
        // Steps over a whole level at a time, so `majors` must come sorted by `bxcc_h`, as
        // governedMajors() does by default. Levels 1131, 1131, 1141 move `next` from 0 to 2 to 3;
        // in the order 1131, 1141, 1131 it would reach 1131 twice and miss 1141.
        for (int next = 0; next < majors.size();) {
            const RowSet ofLevel = majors.where("bxcc_h", majors[next].value("bxcc_h"));
            TreeNode* level = addNode(root(), concat(levelName(ofLevel[0]), "(", ofLevel.size(), "个专业，",
                                                     profile_.figures(figures, ofLevel), ")"));
            addMajors(level, ofLevel);
            level->setExpanded(true);
            next += ofLevel.size();
        }
    }
    if (profile_.afterMajors)
        profile_.afterMajors(root(), figures);
    root()->setText(0, profile_.rootText(figures));
    if (profile_.opensRoot)
        root()->setExpanded(true);
}

bool MajorTree::listSelected(const std::function<bool()>& load)
{
    // Kept as a key and an index, not as a pointer, because refresh() replaces the nodes.
    const std::optional<Place> chosen = placeOf(tree_->selectedNode());
    if (load()) {
        listed_ = chosen;
        return true;
    }
    // Selects nothing when no node was listed, or when its major has left the tree since.
    tree_->selectNode(listed_ ? nodeAt(*listed_) : nullptr);
    return false;
}

std::optional<MajorTree::Place> MajorTree::placeOf(TreeNode* node) const
{
    TreeNode* below = nullptr;
    // Ends as the major's direct child on the path. The second child of major 12, and anything
    // under it, gives {12, 1}; the major itself gives {12, -1}.
    for (; node && depthOf(node) > majorDepth(); node = node->parent())
        below = node;
    if (!node || nodeKey(node) == kNoKey)
        return std::nullopt;
    return Place{nodeKey(node), below ? node->indexOfChild(below) : -1};
}

TreeNode* MajorTree::nodeAt(const Place& place) const
{
    for (TreeNode* node : nodesBelow(root())) {
        // The depth test passes over nodes below a major, whose keys may equal that of another
        // major.
        if (nodeKey(node) == place.key && depthOf(node) <= majorDepth())
            return place.below < 0 ? node : node->child(place.below);
    }
    return nullptr;
}

} // namespace kovra

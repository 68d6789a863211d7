/*
 * Configures two trees of governed majors for the shared major tree. governedTree() supplies what
 * both have in common, and registerMajors() and requestMajors() add their counts query, captions
 * and root text. The callbacks run when the tree calls them, and those that make captions add up
 * count columns of the loaded figures over the majors they are given.
 */
#include "modules/modstudents/governed_majors.h"

#include "modules/modstudents/review_queries.h"
#include "modules/modstudents/student_list_queries.h"

namespace kovra::students {
namespace {

/// With this many waiting requests there is no node for all of them.
constexpr int kAllRequestsLimit = 200;

/// "60人，通过校验50人，绑定30人", or "0人" for none.
QString studentFigures(qint64 records, qint64 passed, qint64 bound)
{
    if (records < 1)
        return concat(records, "人");
    return concat(records, "人，", tools::constStr(tools::kArchiveStateNames, 10), passed, "人，绑定", bound,
                  "人");
}

// The callbacks here and in the two functions below keep `scope` by reference, so the Scope must
// outlive the profile; a changed year or user takes effect at the next call.
MajorTreeProfile governedTree(const Scope& scope, const QString& countsFailure)
{
    return {
        .names = {.box = "AdvEdit2", .next = "BitBtn2", .previous = "BitBtn1", .tree = "TreeView1"},
        .majors = [&scope] { return governedMajors(scope); },
        .majorsFailure = "获取管辖专业失败！",
        .countsFailure = countsFailure,
    };
}

} // namespace

MajorTreeProfile registerMajors(const Scope& scope)
{
    MajorTreeProfile profile = governedTree(scope, "获取学生信息失败！");
    profile.finder = &kRegisterMajorFinder;
    profile.byLevel = true;
    profile.counts = {[&scope] { return studentCounts(scope); }};
    profile.title = {.places = {"xq_x", "x"}};
    profile.figures = [](const MajorFigures& figures, const RowSet& majors) {
        // The order is that of studentFigures(): records from cnt, passed from cnt2, bound from
        // cnt1. Swapping the last two would still compile and show wrong figures.
        return studentFigures(figures.sum(majors, "cnt"), figures.sum(majors, "cnt2"),
                              figures.sum(majors, "cnt1"));
    };
    // Copies profile.figures, so that has to be set first. The copy stays usable once the local
    // profile is gone.
    profile.rootText = [&scope, figures = profile.figures](const MajorFigures& loaded) {
        if (loaded.majors.isEmpty())
            return concat(scope.year, "年管辖专业(0个专业)");
        return concat(scope.year, "年管辖专业(", loaded.majors.size(), "个专业，",
                      figures(loaded, loaded.majors), ")");
    };
    return profile;
}

MajorTreeProfile requestMajors(const Scope& scope)
{
    MajorTreeProfile profile = governedTree(scope, "获取申请学生信息失败！");
    profile.names.panel = "TePanel1";
    profile.finder = nullptr;
    profile.counts = {[&scope] { return waitingRequestCounts(scope); }};
    profile.title = {.level = true, .places = {"xq_x", "x"}};
    profile.figures = [](const MajorFigures& figures, const RowSet& majors) {
        return concat(figures.sum(majors, "cnt"), "人");
    };
    // Tells by the count whether a major has waiting requests: a sum of 0 gives false.
    profile.shows = [](const MajorFigures& figures, const RowSet& major) {
        return figures.sum(major, "cnt") > 0;
    };
    profile.afterMajors = [](TreeNode* root, const MajorFigures& figures) {
        // A total of 1 to 199 gets the node; at 0 it would list nothing, and from 200 on it is
        // left out.
        if (const qint64 total = figures.sum(figures.majors, "cnt"); total > 0 && total < kAllRequestsLimit)
            addNode(root, "所有申请学生", kAllRequests);
    };
    profile.rootText = [&scope](const MajorFigures& figures) {
        return concat(scope.year, "年管辖专业(申请修改档案", figures.sum(figures.majors, "cnt"), "人)");
    };
    return profile;
}

} // namespace kovra::students

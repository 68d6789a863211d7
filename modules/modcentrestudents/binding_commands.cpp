/*
 * Runs three commands on the ticked or current rows of the student list: taking back passed
 * reviews, moving a binding between two records and releasing one. Each checks the rows, sends one
 * request through `attempt` and judges the reply code before it touches dazt_h or bdzt in the
 * list, so a refused request leaves the rows as they were. The two binding commands share `done`,
 * for which 0 is success; the review command reads its code as a number of records instead.
 */
#include "modules/modcentrestudents/binding_commands.h"

#include "framework/core/values.h"
#include "modules/common/actions.h"
#include "modules/common/list_screen.h"

namespace kovra::centre {
namespace {

// The lowest dazt_h that counts as passed: a ticked row with 9 stays out of the request, one with
// 10 goes in.
constexpr int kReviewPassed = 10;
/// What a record whose review was taken back shows.
constexpr int kRevoked = 1;

const ReplyWords kMoveRefusals{{10, "转移目标学生已绑定，或不是该学校的学生！"},
                               {20, "源学生未绑定，或不是该学校的学生！"}};
const ReplyWords kCancelRefusals{
    {100, "学生档案不存在！"}, {200, "此学生未绑定，不需要解除！"}, {10000, "执行语句错误！"}};

/// Shows the refusal of a reply; true when the action did what was asked.
bool done(const std::optional<int>& reply, const ReplyWords& refusals)
{
    if (!reply)
        return false;
    if (const std::optional<QString> refusal = refusalOf(*reply, refusals)) {
        showFailure(*refusal);
        return false;
    }
    return *reply == 0; // Another code is passed over in silence.
}

} // namespace

void revokeReview(ListRows& list)
{
    if (!list.hasRows())
        return;
    // Every key is read before anything is sent: one that is no key of a record stops the whole request.
    const std::optional<QList<int>> keys = attempt("提交失败！", [&] {
        QList<int> passed;
        for (const Row& row : list.ticked()) {
            if (row.integer("dazt_h") >= kReviewPassed)
                passed.append(row.integer("xsda_h"));
        }
        return passed;
    });
    if (!keys)
        return;
    if (keys->isEmpty())
        return showInfo("选择（打勾）的且通过校验的记录数为0！");
    // The number of keys goes in before the indexed keys: for 7 and 9 that is a count of 2, then
    // item 0 with 7 and item 1 with 9.
    RequestFields fields;
    fields.addCount("xsda_h", keys->size());
    for (int i = 0; i < keys->size(); ++i)
        fields.addItem("xsda_h", i, (*keys)[i]);
    const std::optional<int> revoked =
        attempt("提交失败！", [&] { return svr->execServlet("xsyhgl/xszgsc_cx", fields).code(); });
    if (!revoked)
        return;
    // Below zero the code is an error; otherwise it is how many records were taken back. With
    // three keys sent, a 2 is reported to the user but marks no row.
    if (*revoked < 0)
        return showFailure("操作失败！", tools::rvToString(*revoked));
    // Only when the server took back as many as were sent does the list know which.
    if (*revoked == keys->size()) {
        for (const int key : *keys)
            list.updateWhere("xsda_h", key, {{"dazt_h", kRevoked}});
    }
    showInfo(concat("操作成功 ", *revoked, "个！"));
}

void moveBinding(ListRows& list)
{
    if (!list.hasRows())
        return;
    // Kept in a local, because `first`, `second`, `source` and `target` refer into it until the
    // last update of the list.
    const RowSet ticked = list.ticked();
    if (ticked.size() != 2)
        return showInfo("请选择要转移绑定关系的学生记录（2条）！");
    const Row& first = ticked[0];
    const Row& second = ticked[1];
    if (first.text("yx_h1") != second.text("yx_h1"))
        return showInfo("请选择要转移绑定关系的学生记录！", "必须是同一学校的2条学生记录！");
    if (first.integer("bdzt") == second.integer("bdzt"))
        return showInfo("请选择要转移绑定关系的学生记录！", "必须是一条已绑定，一条未绑定！");
    // The bound record gives its member away: with bdzt 0 and 1, the second row is the source and
    // the first the target.
    const Row& source = first.integer("bdzt") == 1 ? first : second;
    const Row& target = first.integer("bdzt") == 1 ? second : first;
    const std::optional<int> reply = attempt("提交失败！", [&] {
        return svr
            ->execServlet("xsyhgl/del_movebind", {{"xsda_todel", source.text("xsda_h")},
                                                  {"xsda_tobind", target.text("xsda_h")},
                                                  {"yx_h", source.text("yx_h1")}})
            .code();
    });
    if (!done(reply, kMoveRefusals))
        return;
    showInfo("转移成功！");
    list.updateWhere("xsda_h", source.text("xsda_h"), {{"bdzt", 0}});
    list.updateWhere("xsda_h", target.text("xsda_h"), {{"bdzt", 1}});
}

void cancelBinding(ListRows& list)
{
    if (!list.hasRows())
        return;
    const Row row = list.current();
    // Compared as text, so an empty bdzt is refused as well.
    if (row.text("bdzt") != "1")
        return showFailure("该学生档案未绑定！");
    const std::optional<int> reply = attempt("取消绑定失败！", [&] {
        return svr->execServlet("xsyhgl/bindcancel", {{"xsda_h", row.text("xsda_h")}}).code();
    });
    if (!done(reply, kCancelRefusals))
        return;
    showInfo("取消绑定成功！");
    list.updateWhere("xsda_h", row.text("xsda_h"), {{"bdzt", 0}});
}

} // namespace kovra::centre

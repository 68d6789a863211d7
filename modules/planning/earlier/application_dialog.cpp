#include "modules/planning/earlier/application_dialog.h"

#include "modules/planning/dialog_frame.h"
#include "modules/planning/earlier/application_pages.h"
#include "modules/planning/earlier/report_queries.h"

namespace kovra::planning::earlier {
namespace {

const Columns kHistoryColumns{
    {"dwxz_mc", "单位性质"},
    {"zgdw_mc", "主管单位"},
    {"jtdwmc", "具体单位名称"},
    {"tjjtdw", "就业率统计具体单位"},
    {"dq_mc", "单位所在地"},
    {"syyt_mc", "使用意图"},
    {"sqsj_xs", "二级用户申请时间"},
    {"sqsj", "向中心申请时间"},
    {"dwlxr", "单位联系人"},
    {"dwlxdh", "单位联系电话"},
    {"jtlxdz", "家庭联系地址"},
    {"jtyzbm", "家庭邮政编码"},
    {"jtlxdh", "家庭联系电话"},
    {"qysj", "签约时间", dateOnly},
    {"bdz_comm", "备注"},
    {"daqx", "档案去向"},
    {"daqxyjdz", "档案去向邮寄地址"},
    {"daqxyzbm", "档案去向邮政编码"},
};

class ApplicationDialog : public DialogFrame
{
public:
    ApplicationDialog(QWidget* owner, Side side)
        : DialogFrame(owner, side == Side::Office ? "pqzh_pqsh_yForm" : "pqzh_pqshForm", side, "提交")
    {
        build(pages_,
              {kHistoryColumns, pastApplications, [this](const Row& past) { pages_->takeOver(past); }});
        pages_->buildTrees();
    }

private:
    Opening openOn(const Row& student, OpenMode, PlanKind kind) override
    {
        opened_ = student;
        const Locks locks = locksOf(side(), kind, student);
        pages_->open(student, kind, locks);
        return {locks.state, locks.isEditable};
    }

    void submit() override
    {
        const Application application = pages_->application();
        if (const QString fault = firstFault(application, pages_->natures()); !fault.isEmpty())
            return showWarning(fault);
        if (differsFrom(application, opened_) || wantsToSendUnchanged())
            send(isOffice() ? "pqzh/sq" : "pqzh/sq_x", requestOf(application), enteredValues(application));
    }

    ApplicationPages* const pages_ = new ApplicationPages;
    Row opened_;
};

} // namespace

PlanEditor* makeApplicationDialog(QWidget* owner, Side side)
{
    return attempt("构建树失败！", [=] { return new ApplicationDialog(owner, side); }).value_or(nullptr);
}

} // namespace kovra::planning::earlier

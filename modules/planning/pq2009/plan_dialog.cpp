#include "modules/planning/pq2009/plan_dialog.h"

#include "framework/core/home_region.h"
#include "modules/common/words.h"
#include "modules/planning/history_page.h"
#include "modules/planning/plan_reply.h"
#include "modules/planning/pq2009/check_rules.h"
#include "modules/planning/pq2009/plan_pages.h"
#include "modules/planning/pq2009/plan_queries.h"
#include "modules/planning/pq2009/record_rules.h"

namespace kovra::planning::pq2009 {
namespace {

const Columns kHistoryColumns{
    {"yrdw_mc", "单位类型"},
    {"zgdw_mc", "主管单位"},
    {"jtdwmc", "具体单位名称"},
    {"tjjtdw", "就业率统计具体单位"},
    {"dq_mc", "单位所在地"},
    {"syyt_mc", "使用意图"},
    {"sqsj_xs", "二级用户申请时间"},
    {"sqsj", "向中心申请时间"},
    {"dwlxr", "单位联系人"},
    {"dwlxdh", "单位联系电话"},
    {"qysj", "签约时间"},
    {"bdz_comm", "备注"},
    {"daqx", "档案去向"},
    {"daqxyjdz", "档案去向邮寄地址"},
    {"daqxyzbm", "档案去向邮政编码"},
    {"pqxz_mc", "派遣性质"},
    {"pqhy_mc", "单位所属行业"},
    {"jyl_dq_mc", "单位所属地区"},
    {"zylx_mc", "职业类型"},
    {"xc", "薪酬"},
};

/// From this employer type on, the student's record says why it was changed.
constexpr int kFirstTypeWithReason = 90000;

/// The buttons are captioned as the question names them.
bool wantsToOmit(const QStringList& missing)
{
    const Prompt question{Prompt::Kind::Information,
                          missingItemsQuestion(missing),
                          {},
                          {{Answer::Yes, "是(&Yes)"}, {Answer::No, "否(&NO)"}}};
    return desktop().show(question) == Answer::Yes;
}

bool wantsToSendUnchanged()
{
    const Prompt question{Prompt::Kind::Warning,
                          "该学生就业方案未做任何修改！您确定要提交吗？",
                          {},
                          {{Answer::Yes}, {Answer::No}}};
    return desktop().show(question) == Answer::Yes;
}

class PlanDialog : public PlanEditor
{
public:
    PlanDialog(QWidget* owner, Side side, const Lookups& lookups);

    bool edit(MemTable& list, OpenMode mode, PlanKind kind) override;

private:
    bool isOffice() const { return plan_.side == Side::Office; }
    layout::Item studentFacts();
    QString action() const;
    void submit();

    PlanCase plan_;
    OpenMode mode_ = OpenMode::Report;
    const QDate serverDate_;
    /// What the server has accepted.
    FieldValues accepted_;

    Binding facts_;
    QLabel* const status_;
    QLabel* const kind_;
    QList<QLabel*> reason_;
    QTabWidget* studentTabs_ = nullptr;
    HistoryPage* history_ = nullptr;
    PlanPages* const pages_;
    QPushButton* const submit_;
    QPushButton* const leave_;
};

PlanDialog::PlanDialog(QWidget* owner, Side side, const Lookups& lookups)
    : PlanEditor(owner, side == Side::Office ? "pqzh_fa_yForm" : "pqzh_fa_pqshForm", "学生就业方案")
    , plan_{side}
    , serverDate_(lookups.serverDate)
    , status_(alertLabel({}, "Label2"))
    , kind_(label({}, isOffice() ? "Label22" : "Label14"))
    , pages_(new PlanPages(side, lookups))
    , submit_(button("TeButton1", "提交(&S)", [this] { submit(); }))
    , leave_(cancelButton(this, "TeButton2", "退出"))
{
    using namespace layout;
    status_->setWordWrap(true);
    setTextColour(kind_, colours::accent);
    if (isOffice()) {
        studentTabs_ = new QTabWidget;
        history_ =
            new HistoryPage(kHistoryColumns, historyQuery, [this](const Row& past) { pages_->copy(past); });
    }
    Column{
        isOffice()
            ? Group{"学生相关信息",
                    Tabs{studentTabs_, {{"学生基本信息", studentFacts()}, {"学生上报历史记录", history_}}}}
            : Group{"学生基本信息", studentFacts()},
        Group{"上报就业方案详细信息", pages_},
        Buttons{submit_, leave_},
    }
        .attachTo(this);
    setMinimumWidth(em(58));
}

layout::Item PlanDialog::studentFacts()
{
    using namespace layout;
    const auto fact = [this](const char* field, const char* name, Binding::Display display = {}) {
        return facts_.label(field, name, std::move(display));
    };
    reason_ = {label("修改原因：", isOffice() ? "Label26" : "Label19"),
               fact("KZFIELD7", isOffice() ? "DBText13" : "DBText12")};
    QList<QList<Item>> lines{
        {"姓名：", fact("xm", "DBText2"), "学号：", fact("xh", "DBText3"), "身份证号：",
         fact("sfz_h", "DBText6")},
        {"性别：", fact("xb", "TeDBRadioGroup2", sexName), "师范生：",
         fact("sfs", "TeDBRadioGroup1", yesNoName), "生源地：", fact("dq_syd_hz", "DBText4")},
        {"培养方式：", fact("pyfs_hz", "DBText5"), "学制：", fact("x_z", "DBText8"), "专业名称：",
         fact("yxzy_mc", "DBText7")},
        {"校区：", fact("xq_x", "DBText10"), "系：", fact("x", isOffice() ? "DBText11" : "DBText9")},
        {"就业方案类型：", wide(kind_)},
        {"状态：", wide(status_)},
        {reason_[0], wide(reason_[1])},
    };
    if (!isOffice())
        lines[3] += {"档案号：", fact("xsda_h", "DBText1")};
    return Column{Form(lines), stretch};
}

bool PlanDialog::edit(MemTable& list, OpenMode mode, PlanKind kind)
{
    list.post();
    mode_ = mode;
    plan_.kind = kind;
    plan_.student = list.current();
    const Locks locks = locksFor(plan_);

    facts_.setTable(&list);
    status_->setText(locks.status);
    kind_->setText(kindLine(plan_.student));
    for (QLabel* label : reason_)
        label->setVisible(plan_.student.integer("yrdw_h1") >= kFirstTypeWithReason);
    if (history_) {
        history_->reset(plan_.student.integer("xsda_h"), kind);
        studentTabs_->setCurrentIndex(0);
    }
    pages_->open(plan_, locks);
    submit_->setEnabled(locks.canSubmit);
    leave_->setFocus();

    const bool submitted = runModal(*this);
    facts_.setTable(nullptr);
    if (submitted && mode == OpenMode::Review)
        list.remove();
    else if (submitted)
        list.update(accepted_ + submittedState(plan_));
    return submitted;
}

QString PlanDialog::action() const
{
    const char* verb = !isOffice() ? "sq_x" : mode_ == OpenMode::Review ? "sh" : "sq";
    return concat("pqzh/pq2009/", verb, plan_.kind == Rate ? "_jyl" : "_fa");
}

void PlanDialog::submit()
{
    submit_->setFocus(); // Its shortcut leaves the focus where it was, and an editor settles when it is left.
    const PlanEntry entry = pages_->entry();
    const auto [refusal, missing] = checkPlan(plan_, entry, serverDate_, kHomeCapital.text());
    if (!refusal.isEmpty())
        return showWarning(refusal);
    if (!missing.isEmpty() && !wantsToOmit(missing))
        return;

    const FieldValues values = enteredValues(plan_, entry, missing.isEmpty());
    Row entered = plan_.student;
    entered.set(values);
    if (!isChanged(plan_, entered, entry.signedAt.date()) && !wantsToSendUnchanged())
        return;

    RequestFields fields = planRecord(plan_, entered);
    if (mode_ == OpenMode::Review)
        fields.add({{"sq_h0", entered.text("sq_h")}, {"sq_hCnt", 1}, {"agree0", 10}, {"agreeCnt", 1}});
    const auto reply = postPlanAction(action(), fields);
    if (!reply)
        return;
    showWarning(reply->text(concat("提交成功：", reply->count)));
    if (reply->count == 1) {
        accepted_ = values;
        accept();
    }
}

} // namespace

PlanEditor* makePlanDialog(QWidget* owner, Side side)
{
    const auto lookups = attempt("构建树失败！", Lookups::fetch);
    return lookups ? new PlanDialog(owner, side, *lookups) : nullptr;
}

} // namespace kovra::planning::pq2009

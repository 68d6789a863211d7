#include "modules/planning/dialog_frame.h"

#include "modules/common/words.h"
#include "modules/planning/plan_reply.h"

namespace kovra::planning {

using namespace layout;

DialogFrame::DialogFrame(QWidget* owner, const QString& name, Side side, const QString& submitCaption)
    : PlanEditor(owner, name, "学生就业方案")
    , side_(side)
    , status_(alertLabel({}, "Label2"))
    , kind_(label({}, isOffice() ? "Label22" : "Label14"))
    , submit_(button("TeButton1", submitCaption,
                     [this] {
                         // A shortcut leaves the focus where it was, and an editor settles when it is left.
                         submit_->setFocus();
                         submit();
                     }))
    , leave_(cancelButton(this, "TeButton2", "退出"))
{
    status_->setWordWrap(true);
    setTextColour(kind_, colours::accent);
}

void DialogFrame::build(QWidget* pages, const History& history, const QList<Item>& lastFacts)
{
    const Item facts = studentFacts(lastFacts);
    if (isOffice()) {
        studentTabs_ = new QTabWidget;
        history_ =
            new HistoryPage(history.columns, history.query, [this, copy = history.copy](const Row& past) {
                copy(past);
                leave_->setFocus();
            });
    }
    const Group student =
        isOffice() ? Group{"学生相关信息",
                           Tabs{studentTabs_, {{"学生基本信息", facts}, {"学生上报历史记录", history_}}}}
                   : Group{"学生基本信息", facts};
    Column{
        student,
        Group{"上报就业方案详细信息", pages},
        Buttons{submit_, leave_},
    }
        .attachTo(this);
    setMinimumWidth(std::max(em(58), minimumSizeHint().width()));
}

QLabel* DialogFrame::fact(const QString& field, const QString& name, Binding::Display display)
{
    return facts_.label(field, name, std::move(display));
}

Item DialogFrame::studentFacts(const QList<Item>& lastFacts)
{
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
        lastFacts,
    };
    if (!isOffice())
        lines[3] += {"档案号：", fact("xsda_h", "DBText1")};
    return Column{Form(lines), stretch};
}

bool DialogFrame::edit(MemTable& list, OpenMode mode, PlanKind kind)
{
    list.post();
    const Row student = list.current();
    const auto [status, canSubmit] = openOn(student, mode, kind);
    facts_.setTable(&list);
    status_->setText(status);
    kind_->setText(kindLine(student));
    if (history_) {
        history_->reset(student.integer("xsda_h"), kind);
        studentTabs_->setCurrentIndex(0);
    }
    submit_->setEnabled(canSubmit);
    leave_->setFocus();

    const bool submitted = runModal(*this);
    facts_.setTable(nullptr);
    if (submitted && mode == OpenMode::Review)
        list.remove();
    else if (submitted)
        list.update(accepted_ + submittedState(side_, kind));
    return submitted;
}

bool DialogFrame::wantsToSendUnchanged()
{
    const Prompt question{Prompt::Kind::Warning,
                          "该学生就业方案未做任何修改！您确定要提交吗？",
                          {},
                          {{Answer::Yes}, {Answer::No}}};
    return desktop().show(question) == Answer::Yes;
}

void DialogFrame::send(const QString& action, const RequestFields& fields, const FieldValues& values)
{
    const auto reply = postPlanAction(action, fields);
    if (!reply)
        return;
    desktop().show(
        {Prompt::Kind::Warning, reply->text(concat("提交成功：", reply->count)), {}, {{Answer::Yes}}});
    if (reply->count == 1) {
        accepted_ = values;
        accept();
    }
}

} // namespace kovra::planning

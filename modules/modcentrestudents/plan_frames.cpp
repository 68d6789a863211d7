/*
 * Shows and submits one student's employment plan, and prints the registration certificate.
 * PlanFrame loads a plan by key, checks the entries against planFields() and sends them, then
 * leaves the server's code in submitResult_ for the owner's onSubmitted to read. CertificateFrame
 * takes the print time, has the server record the print and puts the number it returns on the
 * sheet. TimeDialog hosts that frame, so a caller runs ask() first and then hands frame() to
 * printForLevel, which picks the layout.
 */
#include "modules/modcentrestudents/plan_frames.h"

#include "framework/core/values.h"
#include "modules/common/actions.h"
#include "modules/common/majors.h"
#include "modules/common/words.h"
#include "modules/modcentrestudents/record_rules.h"
#include "modules/planning/plan_editors.h"
#include "platform/report/output.h"
#include "platform/report/report.h"
#include "platform/widgets/binding.h"

#include <QDateTimeEdit>

namespace kovra::centre {

// Built from planFields(), the same list that showStudent, firstFault and requestOf go through, so
// a field added there reaches all of them.
class PlanFrame::Editors : public FieldEditors
{
public:
    Editors()
        : FieldEditors(planFields(), [](const QString& name) { return new TKvAdvTreeCombo(name); })
    {}
};

PlanFrame::PlanFrame(QWidget* owner)
    : QWidget(owner)
    , editors_(std::make_unique<Editors>())
    , student_(label({}, "StudentLabel"))
    , submit_(button("PlanSubmit", "提交", [this] { submit(); }))
{
    setObjectName("FMjyfa");
    using namespace layout;
    QList<QList<Item>> lines;
    for (const RecordField& field : planFields())
        lines.append(editors_->line({field.editor}));
    Column{
        student_,
        Group("上报就业方案详细信息", Form(lines)),
        stretch,
        Buttons{submit_},
    }
        .fill(this);
    // As in the institution's plan dialogs, an emptied region names none.
    planning::clearWhenEmptied(editors_->editor<TreeCombo>("dq_dwszd"));
}

// Defined here because unique_ptr needs the complete Editors type to destroy it, and the header
// only declares that type.
PlanFrame::~PlanFrame() = default;

void PlanFrame::clear()
{
    // The missing key is what makes submit() do nothing; the disabled button only shows it.
    key_.reset();
    submit_->setEnabled(false);
    editors_->load(Row());
    student_->clear();
}

void PlanFrame::showStudent(int key, const QString& identifier)
{
    clear(); // The student shown before must not stay for this one.
    const RowSet found = svr->execQuery(
        {"select xm,sfz_h,jtdwmc,dwxz_h,pqhy_h,dq_dwszd,zgdw_h,pqxz_h,bdz_comm from p_pq where xsda_h=?",
         {key}});
    if (found.isEmpty())
        throw Error("该学生记录不存在！");
    // The choices come from the cache, so only the first student costs requests.
    for (const RecordField& field : planFields()) {
        if (field.input == Input::Tree) {
            auto* tree = editors_->editor<TreeCombo>(field.name);
            // Filled once: a tree that already has nodes is kept for the next student.
            if (!tree->GetTreeNodes()->childCount())
                fillRegionTree(tree);
        } else if (field.input == Input::List) {
            auto* list = editors_->editor<LookupCombo>(field.name);
            if (list->count() > 0)
                continue;
            // The industries have key and name columns of their own in c_hy_pq; the other lists
            // are found by the name of their choices.
            if (field.choices == "industries")
                list->setChoices(choicesOf(svr->getDataCache()->cachedData("c_hy_pq"), "pqhy_h", "pqhy_mc"));
            else
                list->setChoices(cachedCodes(field.choices));
        }
    }
    // Loaded after the choices are filled, so that the boxes can show the names that belong to the
    // row's codes.
    editors_->load(found[0]);
    student_->setText(concat("学生：", found[0].text("xm"), "  身份证：", found[0].text("sfz_h")));
    // Set last, once everything above has succeeded. A throw on the way leaves key_ empty and the
    // button disabled, as clear() left them.
    key_ = key;
    identifier_ = identifier;
    submit_->setEnabled(true);
}

void PlanFrame::submit()
{
    if (!key_)
        return;
    const Entries entries = editors_->entries();
    if (const std::optional<FieldFault> fault = firstFault(planFields(), entries)) {
        showWarning(fault->message);
        return editors_->reveal(fault->field);
    }
    RequestFields fields{{"xsda_h", *key_}, {"sbh", identifier_}};
    for (const auto& [name, value] : requestOf(planFields(), entries))
        fields.add(name, value.toString());
    const std::optional<int> reply =
        attempt("提交失败", [&] { return svr->execServlet(kSubmitPlan, fields, 1).code(); });
    // Without a reply the call failed: submitResult_ keeps its earlier value and onSubmitted does
    // not run. A reply that refuses the plan does reach onSubmitted, so the owner must look at the
    // code.
    if (!reply)
        return;
    submitResult_ = *reply;
    if (onSubmitted)
        onSubmitted();
}

CertificateFrame::CertificateFrame(QWidget* owner)
    : QWidget(owner)
    , time_(named<QDateTimeEdit>("DateTimePicker1"))
{
    setObjectName("FMpqz");
    time_->setDisplayFormat("yyyy-MM-dd HH:mm");
    time_->setCalendarPopup(true);
    using namespace layout;
    Form{{"打印时间", time_}}.fill(this);
    resetTime();
}

void CertificateFrame::resetTime()
{
    time_->setDateTime(desktop().now());
}

void CertificateFrame::printUndergraduate(int key)
{
    print(key, ":/modcentrestudents/undergraduate.fr3");
}

void CertificateFrame::printPostgraduate(int key)
{
    print(key, ":/modcentrestudents/postgraduate.fr3");
}

void CertificateFrame::print(int key, const QString& layout)
{
    // Read once, so that the time recorded on the server and the date on the sheet agree.
    const QDateTime printed = time_->dateTime();
    RowSet student = svr->execQuery(
        {"select p.xm,p.sfz_h,y.yx_mc,z.yxzy_mc,b.bxcc_mc,p.jtdwmc,d.dq_mc dwszd_mc,p.bdz_comm,p.bdz_h"
         " from p_pq p join y_yx y on y.yx_h=p.yx_h1"
         " join y_yxzy z on z.yx_h=p.yx_h1 and z.yxzy_h=p.yxzy_h1 and z.yxzy_nf=p.yxzy_nf1"
         " left join c_bxcc b on b.bxcc_h=z.bxcc_h left join c_dq d on d.dq_h=p.dq_dwszd where p.xsda_h=?",
         {key}});
    if (student.isEmpty())
        throw Error("该学生记录不存在！");
    report::Report certificate(layout, this);
    // The print is recorded first: it issues the certificate's number that the sheet carries.
    const ValueList reply = svr->execServlet(
        kPrintCertificate, {{"xsda_h", key}, {"dysj", printed.toString(kDateTimeFormat)}}, 2);
    // Any code but 0 stops before a sheet is printed: a negative one is worded by the shared
    // table, a positive one means the plan is not agreed.
    if (const int code = reply.code(); code != 0)
        throw Error(code < 0 ? tools::rvToString(code) : "中心未审核该学生就业方案，不能打印报到证！");
    Row row = student[0];
    // The row was read before the print was recorded, so its bdz_h may be out of date; the second
    // value of the reply replaces it in a copy that the report prints.
    row.set("bdz_h", reply.text(1));
    RowSet printedRows(student.fields());
    printedRows.append(row);
    certificate.data = {.datasets{{"student", printedRows}},
                        .variables{{"dysj", printed.toString("yyyy年M月d日")}}};
    report::print(report::paginate(certificate.design, certificate.data));
}

TimeDialog::TimeDialog(QWidget* owner)
    : TbaseDialogForm(owner, "zxxszl_timeForm", "输入时间")
    , frame_(new CertificateFrame(this))
{
    using namespace layout;
    Column{frame_, stretch,
           Buttons{defaultButton("Button1", "确定", [this] { accept(); }), cancelButton(this, "Button2")}}
        .attachTo(this);
    resize(312, 203);
}

bool TimeDialog::ask()
{
    // The dialog is kept between prints, so without this it would offer the time of the last one.
    frame_->resetTime();
    return runModal(*this);
}

bool printForLevel(CertificateFrame& frame, int key, int level)
{
    // Only the last two digits count: 131 gives 31 and the undergraduate layout, 121 gives 21 and
    // the postgraduate one, and 123 gives 23, which prints nothing and returns false.
    const int band = level % 100;
    if (band >= 25)
        frame.printUndergraduate(key);
    else if (band <= 21)
        frame.printPostgraduate(key);
    else
        return false;
    return true;
}

} // namespace kovra::centre

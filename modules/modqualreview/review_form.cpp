/*
 * Shows for each major how many students are unreviewed, refused or passed, submits the ticked
 * majors for review and lists the students behind a count. Three tables hold the results of
 * separate queries, which all take their limits from the Reviewer that FormCreate fills, so it has
 * to run before them. Each listing replaces the student table and records whether it shows refused
 * students, which decides whether remarks can be edited. A fully successful submission reloads the
 * summary; the student list stays as it was until the next listing.
 */
#include "modules/modqualreview/review_form.h"

#include "framework/module.h"
#include "modules/common/export.h"
#include "modules/common/scope.h"
#include "modules/modqualreview/review_queries.h"
#include "modules/modqualreview/review_rules.h"
#include "platform/widgets/grid_totals.h"

#include <QComboBox>
#include <QSplitter>

namespace kovra::qualreview {
namespace {

const Columns kSummaryColumns{
    tickColumn("xz", "选择"), {"yxzy_mc", "专业"}, {"wsh", "未审查"}, {"wtg", "未通过"}, {"ytg", "通过"},
    {"zrs", "总人数"},        {"bxcc_mc", "学历"}, {"xzh", "学制"},   {"x", "系"},       {"xq_x", "校区"}};

Columns studentColumns()
{
    Columns columns;
    // Each title serves as field name too, so it must equal the column alias in studentsIn.
    for (const char* title :
         {"备注",         "备注2",        "档案号",       "姓名",     "性别",     "身份证号",
          "入学时间",     "准考证号",     "学号",         "专业名称", "学历",     "学制",
          "校区",         "系",           "生源地",       "民族",     "政治面貌", "培养方式",
          "家庭联系地址", "家庭邮政编码", "家庭联系电话", "师范生",   "手机",     "邮箱"})
        columns.append(GridColumn{title, title});
    // Display functions are attached by position counted from 0: 4 is 性别 and 21 is 师范生, so adding
    // or moving a title before them means changing these numbers. The sex arrives as a code when
    // all majors are listed, but already as a word for a single major.
    columns[4].display = words({{1, "男"}, {2, "女"}});
    // Any value other than "1", an empty one included, reads as 否.
    columns[21].display = [](const QString& text) { return text == "1" ? "是" : "否"; };
    return columns;
}

/// A remark on a refused student.
class RemarkDialog : public TbaseDialogForm
{
public:
    RemarkDialog(QWidget* owner, QString student, const QString& name, const QString& remark)
        : TbaseDialogForm(owner, "xszgsc_list", "填写备注   学生姓名：" + name)
        , student_(std::move(student))
    {
        memo_->setValue(remark);
        using namespace layout;
        Column{
            grow(memo_), alertLabel("（字数限定100以内）"),
            Buttons{defaultButton("TeButton1", "确定", [this] { store(); }), cancelButton(this, "TeButton2")}}
            .attachTo(this);
    }

    // Trimmed just as remarkRequest trims it, so the grid shows the text that was sent.
    QString remark() const { return trim(memo_->text()); }

private:
    // Accepts the dialog only after the reply has passed every check; each earlier return leaves
    // it open with the typed text, so the user can correct it or try again.
    void store()
    {
        if (isBlank(memo_->text()))
            return showFailure("备注内容为空！");
        const std::optional<int> reply = attempt("提交失败！", [this] {
            return svr->execServlet("xszl/zgscyy", remarkRequest(student_, memo_->text())).code();
        });
        if (!reply)
            return;
        // Negative codes end here, so of remarkRefusal's two messages only the one for reply 10
        // can come up below.
        if (*reply < 0)
            return showFailure("提交失败！", tools::rvToString(*reply));
        if (const std::optional<QString> refusal = remarkRefusal(*reply))
            return showFailure(*refusal);
        accept();
    }

    QString student_;
    MemoEdit* const memo_ = new MemoEdit("Memo1", 200, 5); // As its column holds.
};

class ReviewForm : public TbaseModuleForm
{
public:
    ReviewForm();
    void FormCreate() override;

private:
    void refresh();
    void submit();
    void listOne(int column);
    void list(ReviewState state, const QString& major);
    void editRemark();
    void exportEnrolment();

    Reviewer who_;
    // Whether the last listing asked for refused students; the remark menu depends on it.
    bool listsRefused_ = false;
    // Members are initialised in the order of declaration: the tables must precede the grids built
    // on them, and summaryGrid_ must precede totals_, which dereferences it.
    MemTable summary_{"kbmMemTable1"};
    MemTable students_{"kbmMemTable2"};
    MemTable enrolment_{"kbmMemTable3"};
    Grid* const summaryGrid_ = new Grid("DBAdvStringGrid1", summary_, kSummaryColumns);
    Grid* const studentGrid_ = new Grid("DBAdvStringGrid2", students_, studentColumns());
    GridTotals* const totals_ =
        new GridTotals("summaryTotals", *summaryGrid_, "yxzy_mc", {"wsh", "wtg", "ytg", "zrs"});
    QPushButton* const enrolmentButton_ =
        button("TeButton8", "导出初始学籍数据", [this] { exportEnrolment(); });
    QComboBox* const sex_ = named<QComboBox>("ComboBox1");
};

ReviewForm::ReviewForm()
{
    setWindowTitle("资格审查");
    // The order is part of the queries' contract: currentIndex is passed on as the sex, where 0
    // adds no condition and 1 or 2 is compared with the stored code.
    sex_->addItems({"全部", "男", "女"});
    summaryGrid_->sortOnTitleClick();
    studentGrid_->sortOnTitleClick();

    using namespace layout;
    Splitter{
        grow(Column{
            grow(summaryGrid_),
            totals_,
            Line{button("TeButton1", "全选", [this] { summaryGrid_->SetAllTicks(true); }),
                 button("TeButton2", "全否", [this] { summaryGrid_->SetAllTicks(false); }),
                 button("TeButton3", "提交审查", [this] { submit(); }),
                 button("TeButton5", "刷新", [this] { refresh(); }), stretch},
            Line{button("TeButton4", "查询所有审查不通过学生", [this] { list(ReviewState::Refused, {}); }),
                 button("TeButton7", "查询所有未审查学生", [this] { list(ReviewState::NotReviewed, {}); }),
                 stretch},
            Line{enrolmentButton_, sex_, stretch},
            alertLabel("提交审查：提交数据范围（未审查和未通过），"),
            alertLabel("可多次对未通过的数据修改后再提交。"),
        }),
        grow(Column{grow(studentGrid_), Line{stretch, button("TeButton6", "导出当前列表",
                                                             [this] { exportRows(this, students_); })}},
             2),
    }
        .attachTo(this);

    // Offered only while the student table holds refused students, since editRemark works on the
    // current row.
    popupMenu(studentGrid_, "PopupMenu1",
              {{"N1", "修改备注", [this] { editRemark(); },
                [this] { return listsRefused_ && !students_.isEmpty(); }}});
    on(summaryGrid_, &QTableView::doubleClicked, this, [this](const QModelIndex& cell) {
        if (cell.isValid() && !summary_.isEmpty())
            listOne(cell.column());
    });
}

void ReviewForm::FormCreate()
{
    attempt("获取缓存失败！", [this] {
        const pub::context& context = *svr->getContext();
        who_ = {context.getAttribute("login.yx_h"), QString::number(univCache().getCurrentYear()),
                context.getAttribute("login.yx_uid")};
        enrolmentButton_->setText(enrolmentCaption(who_.year));
    });
    refresh();
    listsRefused_ = false;
}

// A failed query returns before the totals and column widths are touched. The totals are updated
// after the load because they sum the grid's rows.
void ReviewForm::refresh()
{
    if (!attempt("查询失败！", [this] { svr->execQuery(reviewSummary(who_), summary_); }))
        return;
    totals_->update();
    summaryGrid_->fitColumns();
    summaryGrid_->setFocus();
}

void ReviewForm::submit()
{
    if (summary_.isEmpty())
        return;
    // Filtering can move the current record, so its number is kept and restored once the filter is
    // gone.
    const int kept = summary_.recNo();
    // Takes ticked majors that still have someone to review: with wsh 0, wtg 2 a major is sent,
    // with wsh 0, wtg 0, ytg 30 it is left out even if ticked. The rows must be read before the
    // filter is cleared.
    summary_.setFilter("xz=1 AND (wsh>0 OR wtg>0)");
    const RowSet chosen = summary_.rows();
    summary_.clearFilter();
    summary_.setRecNo(kept);
    if (chosen.isEmpty())
        return showInfo("没有需要提交审查的数据！");
    // The counts only feed the headline; the request itself carries just the major codes.
    const Submission submission{chosen.texts("yxzy_h"), chosen.sum("wsh"), chosen.sum("wtg")};
    const QString headline = submissionHeadline(submission);
    const std::optional<int> reply = attempt(
        "提交失败！", [&] { return svr->execServlet("xszl/zgsc", submissionRequest(submission)).code(); });
    if (!reply)
        return;
    const Outcome outcome = submissionOutcome(*reply);
    if (outcome.isError)
        showFailure(headline + outcome.headlineSuffix, outcome.detail);
    else
        showInfo(headline, outcome.detail);
    // Reloading also clears the ticks, as the summary query selects 0 for xz. After any other
    // reply the loaded rows stay and are merely repainted.
    if (*reply == 0)
        refresh();
    else
        summaryGrid_->viewport()->update();
}

// Turns the clicked column into a state: column 3 is wtg and lists the refused students of the
// current major. Columns without a state, such as the name or zrs, do nothing. The major's code is
// read from the row although no grid column shows it.
void ReviewForm::listOne(int column)
{
    const QString field = kSummaryColumns.value(column).field;
    const QString major = summary_.current().text("yxzy_h");
    if (field == "wsh")
        list(ReviewState::NotReviewed, major);
    else if (field == "wtg")
        list(ReviewState::Refused, major);
    else if (field == "ytg")
        list(ReviewState::Passed, major);
}

// An empty major lists the students of all the user's majors, as the two query buttons do.
void ReviewForm::list(ReviewState state, const QString& major)
{
    listsRefused_ = state == ReviewState::Refused;
    attempt("查询失败！", [&] { svr->execQuery(studentsIn(who_, state, major), students_); });
    studentGrid_->fitColumns();
    studentGrid_->setFocus();
}

void ReviewForm::editRemark()
{
    const Row student = students_.current();
    RemarkDialog dialog(this, student.text("档案号"), student.text("姓名"), student.text("备注"));
    // Writes the accepted remark into the loaded row instead of running the query again.
    if (runModal(dialog))
        students_.update({{"备注", dialog.remark()}});
    studentGrid_->fitColumns();
}

void ReviewForm::exportEnrolment()
{
    // Both queries share one attempt and the same sex, so a failure of either stops the export,
    // and the second finds problem codes among the very rows being exported.
    const std::optional<RowSet> noNumbers = attempt("查询失败！", [this] {
        svr->execQuery(enrolmentData(who_, sex_->currentIndex()), enrolment_);
        return svr->execQuery(enrolmentCodesNoNumber(who_, sex_->currentIndex()));
    });
    // The order of the conditions matters: exportRows runs only if the queries succeeded, and the
    // warning follows only if it returned true and some codes are not numeric.
    if (noNumbers && exportRows(this, enrolment_) && !noNumbers->isEmpty())
        showWarning(codesNoNumberHeadline(noNumbers->size()), codesNoNumberDetail(*noNumbers));
}

} // namespace

QWidget* newReviewForm()
{
    return new ReviewForm;
}

} // namespace kovra::qualreview

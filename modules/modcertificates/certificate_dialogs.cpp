/*
 * Provides three windows on employment certificates: a student look-up, receipt counts by major
 * with their students, and issue counts with totals. Each constructor reads the current scope once
 * into scope_, and the later queries of that window use this copy. A click builds a query from the
 * scope and the user's choice, runs it into a MemTable and lets the bound grid show it. Errors
 * pass through attempt, which reports them and lets the handler stop early. The factory functions
 * at the end return the windows without showing them.
 */
#include "modules/modcertificates/certificate_dialogs.h"

#include "framework/module.h"
#include "modules/common/export.h"
#include "modules/modcertificates/certificate_queries.h"
#include "modules/modcertificates/certificate_rules.h"
#include "platform/widgets/grid_totals.h"

#include <QComboBox>

namespace kovra::certificates {
namespace {

// Shared by the look-up and by the student list of a major. The names must be columns of both
// studentStates and studentsOfMajor.
const Columns kPlaceColumns{{"xm", "姓名"},        {"xh", "学号"},          {"xb", "性别"},
                            {"bdz_h", "报到证号"}, {"xq_x", "校区"},        {"x", "系"},
                            {"yxbj_mc", "班级"},   {"zgdw_mc", "主管单位"}, {"jtdwmc", "具体单位名称"},
                            {"comm", "备注"},      {"yxzy_mc", "专业名称"}, {"yxzy_nf1", "年份"},
                            {"yx_mc", "院校名称"}, {"bxcc_mc", "学历"},     {"xz", "修学年限"},
                            {"dq_mc", "报到地址"}};

// Adds the two fields that studentStates returns and studentsOfMajor does not, which is why they
// are not in the shared list. holderWords turns the number in bdzff into words.
Columns stateColumns()
{
    Columns columns{{"bdzff", "状态", holderWords}};
    columns += kPlaceColumns;
    columns.append(GridColumn{"dwxz_mc", "单位性质"});
    return columns;
}

class StateDialog : public TbaseDialogForm
{
public:
    explicit StateDialog(QWidget* owner)
        : TbaseDialogForm(owner, "xszt_frm", "查看学生状态")
    {
        using namespace layout;
        Column{Line{"学生姓名：", sized(name_, 10), "报到证号：", sized(number_, 14),
                    button("Button1", "查看", [this] { lookUp(); }), stretch},
               grow(grid_)}
            .attachTo(this);
        resize(900, 420);
        // Read once on opening: a scope that changes later does not reach an open window.
        attempt("获取缓存失败！", [this] { scope_ = Scope::current(); });
    }

private:
    void lookUp()
    {
        const QString name = name_->text().trimmed();
        const QString number = number_->text().trimmed();
        // studentStates adds a condition only for a text that is not empty. Without this test, two
        // empty boxes would list all students of the scope with a printed certificate.
        if (name.isEmpty() && number.isEmpty())
            return tellYes("学生姓名和报到证号两者至少提供一个！");
        if (!attempt("查询失败！", [&] { svr->execQuery(studentStates(scope_, name, number), students_); }))
            return;
        // The query succeeded but found nothing. The message names two causes because
        // studentStates also leaves out students whose certificate is not printed.
        if (students_.isEmpty())
            return tellYes("该学生不存在或未打印报到证！");
        grid_->fitColumns();
    }

    Scope scope_;
    MemTable students_{"xs_table", this};
    LineEdit* const name_ = new LineEdit("xm_edt");
    LineEdit* const number_ = new LineEdit("bdzh_edt");
    // The initialiser uses students_, and members are initialised in the order of declaration, so
    // the table must stay declared before the grid.
    Grid* const grid_ = new Grid("xs_grid", students_, stateColumns());
};

// The left grid counts confirmed and unconfirmed students per major; a double click on one of the
// two counts lists the students behind it on the right.
class ReceiptCounts : public TbaseDialogForm
{
public:
    explicit ReceiptCounts(QWidget* owner)
        : TbaseDialogForm(owner, "Mytjsdqk_frm", "统计收到情况")
    {
        caption_->setStyleSheet("font-weight: bold;");
        using namespace layout;
        Splitter{
            Column{grow(majorsGrid_), note("双击\"确认\"列查询已确认收到学生"),
                   note("双击\"未确认\"列查询未确认收到学生")},
            grow(Column{caption_, grow(studentsGrid_), count_}),
        }
            .attachTo(this);
        resize(1000, 480);
        // Refreshing reloads the majors only; the student list stays until the next double click.
        popupMenu(majorsGrid_, "PopupMenu1", {{"N4", "刷新", [this] { load(); }}});
        // The column is recognised by its title, so these words must equal the titles given to
        // majorsGrid_. value() returns an empty column for an index out of range, and a double
        // click elsewhere does nothing.
        on(majorsGrid_, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
            const QString title = majorsGrid_->columns().value(index.column()).title;
            if (title == "确认" || title == "未确认")
                list(title == "确认");
        });
        // Without a scope the first query would have no institution or year to ask for, so it is
        // skipped.
        if (attempt("获取缓存失败！", [this] { scope_ = Scope::current(); }))
            load();
    }

private:
    void load()
    {
        attempt("查询失败！", [this] { svr->execQuery(receiptCountsByMajor(scope_), majors_); });
    }

    void list(bool confirmed)
    {
        // Nothing to list if the counts were not loaded or the scope has no majors.
        if (!majors_.isOpen() || majors_.isEmpty())
            return;
        // The major comes from the table's current row, not from the clicked index.
        const Row major = majors_.current();
        caption_->setText(major.text("yxzy_mc") + (confirmed ? " 确认收到学生" : " 未确认收到学生"));
        if (!attempt("查询失败！", [&] {
                svr->execQuery(studentsOfMajor(scope_, major.text("yxzy_h1"), confirmed), students_);
            }))
            return;
        count_->setText(concat("人数：", students_.recordCount()));
        studentsGrid_->fitColumns();
    }

    Scope scope_;
    MemTable majors_{"zy_tab", this};
    MemTable students_{"xs_table", this};
    Grid* const majorsGrid_ = new Grid("DBAdvStringGrid2", majors_,
                                       {{"yxzy_mc", "专业名称"},
                                        {"cnt_qr", "确认"},
                                        {"cnt_wqr", "未确认"},
                                        {"xz", "学制"},
                                        {"x", "系"},
                                        {"xq_x", "校区"}});
    QLabel* const caption_ = label("", "Panel2");
    Grid* const studentsGrid_ = new Grid("DBAdvStringGrid1", students_, kPlaceColumns);
    QLabel* const count_ = label("", "Panel3");
};

// The grid gets no column list, because issueCounts returns different columns for each grouping.
class IssueCounts : public TbaseDialogForm
{
public:
    explicit IssueCounts(QWidget* owner)
        : TbaseDialogForm(owner, "bdz_yxff_tj_frm", "统计发放情况")
    {
        // These words are passed unchanged to issueCounts and are the keys of its table. A word
        // known only here would be counted by campus.
        grouping_->addItems({"校区", "系", "专业", "班级"});
        using namespace layout;
        Column{Line{"统计方式：", grouping_, button("Button1", "统计", [this] { count(); }),
                    button("Button2", "导出", [this] { exportRows(this, counts_); }), stretch},
               grow(grid_), footer_}
            .attachTo(this);
        resize(640, 420);
        attempt("获取缓存失败！", [this] { scope_ = Scope::current(); });
    }

private:
    void count()
    {
        // Read once, so that the query and the totals below use the same grouping.
        const QString grouping = grouping_->currentText();
        if (!attempt("查询失败！", [&] { svr->execQuery(issueCounts(scope_, grouping), counts_); }))
            return;
        grid_->fitColumns();
        // The totals are made anew after each count because the grid's columns change with the
        // grouping. The label column must be the first one of the result, which for majors is the
        // number, not the name. The four sums are named by the titles that issueCounts gives them.
        auto* totals = new GridTotals("tj_totals", *grid_, grouping == "专业" ? "专业号" : grouping,
                                      {"应收到", "院校收到", "发放学生", "回收"});
        // Precision zero: a sum of 12 is shown as 12, without decimals.
        totals->setNumberFormat("%.f");
        QPalette teal = totals->palette();
        teal.setColor(QPalette::Window, QColor(0x80, 0xe0, 0xe0));
        totals->setPalette(teal);
        footer_->layout()->addWidget(totals);
        // Stores the new totals and deletes the previous ones, which also takes them out of the
        // footer. On the first count the old pointer is null, and deleting null does nothing.
        // After a failed query this line is not reached, so the old totals stay with the old rows.
        delete std::exchange(totals_, totals);
    }

    Scope scope_;
    MemTable counts_{"tj_table", this};
    QComboBox* const grouping_ = named<QComboBox>("fs_cbx");
    Grid* const grid_ = new Grid("tj_grid", counts_);
    QWidget* const footer_ = layout::Column{}.toWidget("footer");
    GridTotals* totals_ = nullptr;
};

} // namespace

QDialog* newStateDialog(QWidget* owner)
{
    return new StateDialog(owner);
}

// The first query has already run when this returns, so an error message can appear before the
// window is shown.
QDialog* newReceiptCounts(QWidget* owner)
{
    return new ReceiptCounts(owner);
}

// The window opens without counts; they come with the first press of the button.
QDialog* newIssueCounts(QWidget* owner)
{
    return new IssueCounts(owner);
}

} // namespace kovra::certificates

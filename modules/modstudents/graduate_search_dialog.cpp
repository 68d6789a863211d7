/*
 * Lets the user describe a search for earlier graduates and returns it as SQL conditions, without
 * running it. searchGraduates() runs the dialog; entering the major box calls loadMajors(), which
 * fetches the governed majors of the chosen year, and submit() turns the inputs into conditions_.
 * The year has to be chosen first, since both the major list and the conditions depend on it.
 */
#include "modules/modstudents/graduate_search_dialog.h"

#include "framework/module.h"
#include "modules/common/scope.h"
namespace kovra::students {
namespace {

// The test on uz.yx_uid drops the majors for which the left join found no user row, so only those
// assigned to the user remain. A label reads "name[level][4年]", with xq_x in a further pair of
// brackets when it has a value.
Sql majorsOfYear(const Scope& scope, const QString& year)
{
    return {"select z.yxzy_h,z.yxzy_mc||'['||nvl(bx.bxcc_mc,'')||']['||nvl(z.xz,'')||'年]'||"
            "case when z.xq_x is null then '' else '['||z.xq_x||']' end yxzy_mc"
            " from y_yxzy z left join c_bxcc bx on bx.bxcc_h=z.bxcc_h"
            " left join y_user_zy uz on uz.yx_h=z.yx_h and uz.yxzy_nf=z.yxzy_nf and uz.yxzy_h=z.yxzy_h"
            " where z.yx_h=? and z.yxzy_nf=? and uz.yx_uid=? order by z.bxcc_h,z.xq_x,z.x,z.yxzy_mc",
            {scope.institution, year, scope.user}};
}

/// Finds the students of one of the two years before the working year, by major, name or student number.
class GraduateSearchDialog : public TbaseDialogForm
{
public:
    GraduateSearchDialog(QWidget* owner, const Scope& scope);

    /// The conditions on the records `p`, once accepted.
    const Sql& conditions() const { return conditions_; }

private:
    void loadMajors();
    void submit();

    const Scope scope_;
    // The position in year_ whose majors were last asked for; -1 before the first load.
    int loadedYearIndex_ = -1;
    Sql conditions_;
    QComboBox* const year_ = named<QComboBox>("ComboBox1");
    TKvAdvTreeCombo* const major_ = new TKvAdvTreeCombo("KvAdvTreeCombo1");
    LineEdit* const name_ = new LineEdit("AdvEdit1", 30);
    LineEdit* const number_ = new LineEdit("AdvEdit2", 30);
};

GraduateSearchDialog::GraduateSearchDialog(QWidget* owner, const Scope& scope)
    : TbaseDialogForm(owner, "xszl_zhuan1Form", "搜索往年毕业生")
    , scope_(scope)
{
    // For the working year 2024 the box offers 2023 and 2022.
    year_->addItems({QString::number(scope.year - 1), QString::number(scope.year - 2)});
    // No year is preselected: index -1 tells loadMajors() and submit() that the user has yet to
    // choose.
    year_->setCurrentIndex(-1);
    using namespace layout;
    Column{
        Form{{"毕业年份", sized(year_, 10)},
             {"专业", sized(major_, 30)},
             {"姓名", sized(name_, 16)},
             {"学号", sized(number_, 16)}},
        note("（毕业年份必选，专业、姓名、学号三个条件至少选择一个）"),
        Buttons{defaultButton("TeButton1", "确定", [this] { submit(); }), cancelButton(this, "TeButton2")},
    }
        .attachTo(this);
    on(major_, &TreeCombo::entered, this, [this] { loadMajors(); });
}

void GraduateSearchDialog::loadMajors()
{
    if (year_->currentIndex() < 0) {
        showWarning("请选择毕业年份！");
        return year_->setFocus();
    }
    // Entering the box again for the same year keeps its nodes and the selection, and saves a
    // query.
    if (year_->currentIndex() == loadedYearIndex_)
        return;
    loadedYearIndex_ = year_->currentIndex();
    attempt("链接数据库失败！", [this] {
        const RowSet majors = svr->execQuery(majorsOfYear(scope_, year_->currentText()));
        // Drops the shown node before the nodes are removed, so that the box does not hold on to
        // one that is gone.
        major_->showNode(nullptr);
        removeChildren(major_->GetTreeNodes());
        tools::makeTreeFromTable(major_->GetTreeNodes(), majors, "yxzy_h", "yxzy_mc", "224");
    });
}

void GraduateSearchDialog::submit()
{
    if (year_->currentIndex() < 0) {
        showWarning("请选择毕业年份！");
        return year_->setFocus();
    }
    // The list starts with the year, so a size of 1 further down means that neither major, name
    // nor number was given.
    QList<Sql> conditions{{"p.yxzy_nf1=?", {year_->currentText()}}};
    // A node counts only while the box shows text: once the text is cleared, the major is no
    // condition even if its node is still selected.
    if (const qint64 major = nodeKey(major_->selectedNode()); major > 0 && !trim(major_->text()).isEmpty())
        conditions.append(Sql("p.yxzy_h1=?", {major}));
    if (const QString name = trim(name_->text()); !name.isEmpty())
        conditions.append(Sql("p.xm=?", {name}));
    if (const QString number = trim(number_->text()); !number.isEmpty())
        conditions.append(Sql("p.xh=?", {number}));
    if (conditions.size() == 1)
        return showWarning("专业、姓名、学号请至少选择一个！");
    // A year and a name give "p.yxzy_nf1=? and p.xm=?", with the values in the same order.
    conditions_ = Sql::join(conditions, " and ");
    accept();
}

} // namespace

std::optional<Sql> searchGraduates(QWidget* owner, const Scope& scope)
{
    GraduateSearchDialog search(owner, scope);
    if (!runModal(search))
        return std::nullopt;
    return search.conditions();
}

} // namespace kovra::students

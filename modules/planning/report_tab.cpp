#include "modules/planning/report_tab.h"

#include "modules/planning/plan_list.h"
#include "modules/planning/state_tree.h"

#include <QButtonGroup>
#include <QRadioButton>

namespace kovra::planning {
namespace {

struct NumberBox
{
    const char* name;
    const char* label;
    const char* whenEmpty;
    const char* field;
};
constexpr NumberBox kCertificateNumber{"bdzh_aedt", "报到证号：", "报到证号为空！", "p.bdz_h"};
constexpr NumberBox kAgreementNumber{"xysbh_aedt", "协议书编号：", "协议书编号为空！", "p.jyxys_tm"};
constexpr NumberBox kStudentNumber{"xh_aedt", "学号：", "学号为空！", "p.xh"};

constexpr std::pair<const char*, const char*> kBatchFields[]{
    {"姓名", "p.xm"}, {"身份证号", "p.sfz_h"}, {"准考证号", "p.zkz_h"}, {"报到证号", "p.bdz_h"}};

RowSet withStateTexts(Side side, const RowSet& students)
{
    RowSet result(students.fields());
    const FieldRef stateField = students.fields().indexOf("zt");
    for (Row student : students) {
        student.set(stateField, stateText(side, student));
        result.append(std::move(student));
    }
    return result;
}

/// The state tree beside the student list with its searches: the office's first tab, and the whole of a
/// department's form.
class ReportTab : public QWidget
{
public:
    /// `header`, if any, stands above the tree.
    explicit ReportTab(PlanDesk& desk, QWidget* header = nullptr);

    bool refreshTree() { return tree_->refresh(); }

private:
    layout::Item numberBoxes();
    QWidget* batchPanel();
    void attachMenus();

    void listNode();
    bool search(const Sql& condition, ListSource source = ListSource::Search);
    void searchByName();
    void searchByNumber(const QString& whenEmpty, const QString& field, const QString& number);
    void searchByConditions();
    void searchBatch(const QString& field, const QString& values);
    void editIfAlone();
    void edit() { desk_.edit(list_.table, OpenMode::Report); }
    void exportAgreedPlans();

    PlanDesk& desk_;
    const ReportProfile& profile_;
    StateTree* const tree_;
    LineEdit* const name_;
    PlanList list_;
};

ReportTab::ReportTab(PlanDesk& desk, QWidget* header)
    : desk_(desk)
    , profile_(desk.profile.report)
    , tree_(new StateTree(desk, header))
    , name_(new LineEdit(desk.profile.side == Side::Office ? "Edit3" : "Edit2"))
    , list_({"kbmMemTable2", "DBAdvStringGrid2", "Label2"}, profile_.columns, "人数：")
{
    const Side side = desk.profile.side;
    list_.keepsFilter = profile_.keepsFilter;
    list_.prepare = [side](RowSet& students) { students = withStateTexts(side, students); };

    QWidget* batch = batchPanel();
    QPushButton* batchToggle =
        button("TeButton_bl", "显示批量查询", [batch] { batch->setVisible(batch->isHidden()); });
    on(batchToggle, &QPushButton::clicked, this,
       [=] { batchToggle->setText(batch->isHidden() ? "显示批量查询" : "隐藏批量查询"); });

    using namespace layout;
    Splitter{
        tree_,
        grow(Column{
            Line{"姓名：", sized(name_, 10),
                 button(side == Side::Office ? "TeButton23" : "TeButton21", "搜索",
                        [this] { searchByName(); }),
                 button("TeButton10", "高级搜索", [this] { searchByConditions(); }), batchToggle, stretch,
                 list_.count},
            numberBoxes(),
            batch,
            grow(list_.grid),
        }),
    }
        .fill(this);
    batch->hide();
    if (!profile_.hasFurtherSearches)
        batchToggle->hide();

    attachMenus();
    on(tree_->tree(), &TreeView::nodeActivated, this, [this] { listNode(); });
    on(list_.grid, &Grid::rowActivated, this, [this] { edit(); });
    onEnter(name_, [this] {
        searchByName();
        if (profile_.hasFurtherSearches)
            editIfAlone();
    });
}

layout::Item ReportTab::numberBoxes()
{
    using namespace layout;
    const auto numberBox = [this](const NumberBox& number) {
        auto* box = new LineEdit(number.name, 12);
        box->setValue("0");
        box->setCleaner([](QString text) { return text.remove(QRegularExpression("[^0-9]")); });
        onEnter(box, [=, this] { searchByNumber(number.whenEmpty, number.field, box->text()); });
        return Line{number.label, sized(box, 9)};
    };
    if (!profile_.hasFurtherSearches)
        return Line{numberBox(kCertificateNumber), numberBox(kAgreementNumber), stretch};
    return Line{numberBox(kCertificateNumber), numberBox(kAgreementNumber), numberBox(kStudentNumber),
                stretch};
}

QWidget* ReportTab::batchPanel()
{
    auto* values = new MemoEdit("Memo1", 0, 6);
    auto* fields = new QButtonGroup(this);
    const auto choice = [fields](int index) {
        auto* radio = named<QRadioButton>(concat("RadioButton", index + 1), kBatchFields[index].first);
        radio->setChecked(index == 0);
        fields->addButton(radio, index);
        return radio;
    };
    const auto run = [=, this] { searchBatch(kBatchFields[fields->checkedId()].second, values->text()); };

    using namespace layout;
    return Line{
        grow(values),
        grow(Column{
            Line{choice(0), choice(1), choice(2), choice(3), stretch},
            note("注意：请保持查询内容一行只有一条需查询的记录"),
            Line{button("TeButton_pl", "批量查询", run), stretch},
        }),
    }
        .toWidget("Panel6");
}

void ReportTab::attachMenus()
{
    attachMenu(tree_->tree(), "PopupMenu1", profile_.treeMenu,
               {
                   {Action::Refresh, [this] { tree_->refresh(); }},
                   {Action::View, [this] { listNode(); }},
                   {Action::HideTree, [this] { tree_->hide(); }},
               });
    attachMenu(list_.grid, "PopupMenu2", profile_.listMenu,
               {
                   {Action::Edit, [this] { edit(); }},
                   {Action::History, [this] { desk_.showHistory(list_.table); }},
                   {Action::Search, [this] { searchByConditions(); }},
                   {Action::Filter, [this] { list_.filter(*desk_.studentSearcher); }},
                   {Action::ShowTree, [this] { tree_->show(); }},
                   {Action::Refresh, [this] { list_.reload(); }},
                   {Action::ListUnprinted, [this] { search(" and p.sfdy_bdz is null "); }},
                   {Action::ListPrinted, [this] { search(" and p.sfdy_bdz>=1 "); }},
                   {Action::ExportAgreed, [this] { exportAgreedPlans(); }},
                   {Action::Export, [this] { desk_.exportRows(list_.table); }},
               });
}

void ReportTab::listNode()
{
    if (const auto conditions = tree_->selectedConditions()) {
        tree_->listSelected(
            [&] { return list_.load(profile_.students(desk_.scope, ListSource::Tree) + *conditions); });
    }
}

bool ReportTab::search(const Sql& condition, ListSource source)
{
    const PlanScope& scope = desk_.scope;
    if (!list_.load(
            profile_.students(scope, source)
            + Sql(" where p.yx_h1=? and p.yxzy_nf1=? and p.dazt_h>10", {scope.institution, scope.year})
            + condition))
        return false;
    tree_->listedElsewhere();
    return true;
}

void ReportTab::searchByName()
{
    if (const auto condition = nameCondition("p.xm", *name_))
        search(*condition);
}

void ReportTab::searchByNumber(const QString& whenEmpty, const QString& field, const QString& number)
{
    if (isBlank(number))
        return showWarning(whenEmpty);
    if (!search({concat(" and ", field, "=?"), {trim(number)}}, ListSource::Number))
        return;
    if (profile_.hasFurtherSearches)
        editIfAlone();
    else
        edit();
}

void ReportTab::searchByConditions()
{
    if (const auto conditions = desk_.studentSearcher->search(kSearchTitle))
        search(Sql(" and ") + *conditions);
}

void ReportTab::searchBatch(const QString& field, const QString& values)
{
    if (isBlank(values))
        return showWarning("内容为空！");
    QStringList lines = splitLines(values);
    lines.removeAll(QString());
    search(Sql(" and ") + Sql::in(field, lines));
}

void ReportTab::editIfAlone()
{
    if (list_.table.recordCount() == 1)
        edit();
}

void ReportTab::exportAgreedPlans()
{
    MemTable plans("kbmMemTable6");
    if (attempt("查询失败！", [&] { svr->execQuery(profile_.agreedPlans(desk_.scope), plans); }))
        desk_.exportTable(plans);
}

} // namespace

PlanTab newReportTab(PlanDesk& desk, QWidget* header)
{
    auto* tab = new ReportTab(desk, header);
    return {tab, [tab] { return tab->refreshTree(); }};
}

} // namespace kovra::planning

#include "modules/modstudents/student_list_form.h"

#include "modules/common/actions.h"
#include "modules/common/export.h"
#include "modules/common/list_screen.h"
#include "modules/common/words.h"
#include "modules/modstudents/batch_dialog.h"
#include "modules/modstudents/batch_rules.h"
#include "modules/modstudents/duplicate_dialog.h"
#include "modules/modstudents/governed_majors.h"
#include "modules/modstudents/graduate_search_dialog.h"
#include "modules/modstudents/graduates_dialog.h"
#include "modules/modstudents/list_rules.h"
#include "modules/modstudents/member_bindings.h"
#include "modules/modstudents/student_dialog.h"
#include "modules/modstudents/student_list_queries.h"
#include "modules/modstudents/student_rules.h"

#include <ranges>

namespace kovra::students {
namespace {

const QString kDeleteStudent = "xszl/deletepqxs";
const ReplyWords kDeleteRefusals{{0, "该学生档案状态已被他人改变或已绑定，不能删除！"}};

/// The list's columns, the ten extension fields last.
Columns studentColumns()
{
    Columns columns{
        tickColumn("st", "选择"),
        {"dazt_h", "资格审查状态", archiveStateName},
        {"bdzt", "绑定状态"},
        {"xm", "姓名"},
        {"yxzy_mc", "专业"},
        {"byzk_mc", "毕业状况"},
        {"sfz_h", "身份证号"},
        {"xb", "性别", sexName},
        {"mz_mc", "民族"},
        {"dq_mc", "生源地"},
        {"zzmm_mc", "政治面貌"},
        {"pyfs_mc", "培养方式"},
        {"rxnfmc", "入学年份"},
        {"sfs", "师范毕业生", yesNoName},
        {"yxbys", "优秀毕业生", yesNoName},
        {"xh", "学号"},
        {"zkz_h", "准考证号"},
        {"bdz_h", "报到证号"},
        {"yxzy_mc2", "第二专业"},
        {"jsjsp_mc", "计算机水平"},
        {"wyyz_mc", "外语语种"},
        {"wysp_mc", "外语水平"},
        {"yxpy", "学校评语"},
        {"jcqk", "奖惩情况"},
        {"zxcdrzw", "在校曾担任职务"},
        {"comm", "备注"},
        {"yxbj_mc", "院校班级"},
        {"jtlxdz", "家庭联系地址"},
        {"jtyzbm", "家庭邮政编码"},
        {"jtlxdh", "家庭联系电话"},
        {"mobile", "移动电话"},
        {"email", "电子邮箱"},
        {"qq", "QQ"},
        {"knslb_mc", "困难生类别"},
    };
    for (int field = 1; field <= 10; ++field)
        columns.append(GridColumn{concat("kzfield", field), concat("扩展字段", field)});
    return columns;
}

const Columns kStudentColumns = studentColumns();

/// What "导出查询数据" tells of each field of the list, in the order of its query.
const QStringList kListDescriptions{
    "选择",           "资格审查状态", "绑定状态",       "档案号",       "姓名",       "专业号",
    "专业",           "学历",         "学制",           "校区",         "系",         "毕业状态号",
    "毕业状态",       "身份证号",     "性别",           "生源地代码",   "生源地",     "民族代码",
    "民族",           "政治面貌代码", "政治面貌",       "培养方式代码", "培养方式",   "入学年份",
    "师范毕业生",     "优秀毕业生",   "学号",           "准考证号",     "第二专业号", "第二专业",
    "计算机水平号",   "计算机水平",   "外语语种号",     "外语语种",     "外语水平号", "外语水平",
    "院校评语",       "奖惩情况",     "在校曾担任职位", "备注",         "班级号",     "班级",
    "家庭通信地址",   "家庭邮政编码", "家庭联系电话",   "移动电话",     "电子邮箱",   "QQ",
    "扩展字段1",      "扩展字段2",    "扩展字段3",      "扩展字段4",    "扩展字段5",  "扩展字段6",
    "扩展字段7",      "扩展字段8",    "扩展字段9",      "扩展字段10",   "报到证发放", "困难生类别号",
    "困难生类别名称", "报到证号",
};

constexpr int kNamedStates[]{0, 1, 10, 20, 22, 24, 30, 31, 32, 34};

QList<TSearchItem> searchItems(const RowSet& states)
{
    QList<TSearchItem> items{
        textItem("姓名", "z.xm"),
        codeItem("性别", "z.xb", kSexes),
        textItem("身份证", "z.sfz_h"),
        textItem("生源地", "d.dq_mc"),
        textItem("专业", "zy.yxzy_mc"),
        textItem("校区", "zy.xq_x"),
        textItem("系", "zy.x"),
        textItem("学号", "z.xh"),
        codeItem("师范生", "z.sfs", {{1, "是"}, {0, "否"}}),
    };
    for (int field = 1; field <= 7; ++field)
        items.append(textItem(concat("扩展字段", field), concat("z.kzfield", field)));
    TSearchItem state{"派遣状态", "z.dazt_h", opEqual};
    state.AssignValues(states, "mc", "dazt_h");
    items.append(state);
    return items;
}

/// The list's menu: each entry is offered as list_rules says; `filter` rules "筛选记录".
QList<ListEntry> menuEntries(std::function<bool(const ListState&)> filter)
{
    const auto rule = [](const char* name) {
        return [name](const ListState& state) { return !withheldEntries(state).contains(name); };
    };
    const auto entry = [&](const char* name, const QString& text, ListAction action = ListAction::Own) {
        return ListEntry{name, text, action, rule(name)};
    };
    const auto always = [](const char* name, const QString& text) { return ListEntry{name, text}; };
    const ListEntry separator;
    return {
        entry("N2", "增加"),
        entry("N3", "修改"),
        entry("N4", "删除"),
        entry("N6", "批量修改"),
        entry("N7", "批量删除"),
        separator,
        entry("N5", "绑定学生档案"),
        always("N8", "取消绑定"),
        always("N26", "批量取消绑定"),
        {"N17", "审查学生资料修改申请", ListAction::Own, [](const ListState&) { return false; }},
        entry("N27", "查询绑定档案的学生会员登录名"),
        separator,
        always("N25", "搜索重复学生数据"),
        entry("N22", "转移往年推迟毕业学生档案至今年"),
        separator,
        entry("N15", "导出查询数据"),
        entry("N16", "导出管辖专业的学生数据"),
        always("N20", "导出暂缓就业学生名单"),
        separator,
        entry("N9", "全选", ListAction::TickAll),
        entry("N10", "全部取消", ListAction::UntickAll),
        entry("N11", "选择", ListAction::TickSelected),
        entry("N12", "取消选择", ListAction::UntickSelected),
        separator,
        entry("N14", "搜索记录", ListAction::Search),
        {"N24", "筛选记录", ListAction::Filter, std::move(filter)},
    };
}

/// The institution's register of graduating students: the governed majors with their figures, and the
/// students of one major or of a search, with the commands on them in the grid's menu.
class StudentListForm : public ListScreen
{
public:
    StudentListForm();
    void FormCreate() override;
    void FormPaint() override;

private:
    static ListProfile profile(StudentListForm* form);

    void add();
    void modify();
    void remove();
    void modifyTicked();
    void removeTicked();

    /// What the list shows of a major: its level, length, campus and department.
    FieldValues majorFields(qint64 major) const;

    void exportList();
    void exportFetched(const Sql& query);
    void searchDuplicates();
    void transferEarlierGraduates();

    int workStage_ = 0;
    bool canAddStudents_ = false;
    int regionPrefix_ = 0;
    bool filterOffered_ = false;

    MemTable exported_{"kbmMemTable4"};
    MemTable states_{"kbmMemTable7"};
};

ListProfile StudentListForm::profile(StudentListForm* form)
{
    return {
        .majors = registerMajors,
        .treeHint = "双击专业查看数据",
        .names = {.table = "kbmMemTable1",
                  .grid = "DBAdvStringGrid1",
                  .nameBox = "AdvEdit1",
                  .search = "Button1",
                  .count = "TeLabel1",
                  .treeMenu = "PopupMenu1",
                  .listMenu = "PopupMenu2"},
        .gridHint = "右键弹出菜单。在\"选择\"列打勾，进行批量操作。双击修改学生信息。",
        .columns = kStudentColumns,
        .count = "当前学生记录：%1条",
        .queries = {
            .empty = [](const Scope&) { return emptyList(); },
            .ofMajor = [](const Scope& scope, qint64 major) { return studentsOfMajor(scope, int(major)); },
            .named = studentsNamed,
            .where = studentsWhere},
        .searchItems = [form] { return searchItems(form->states_.rows()); },
        // Once offered, "筛选记录" stays offered.
        .menu = menuEntries([form](const ListState& state) {
            form->filterOffered_ = form->filterOffered_ || !withheldEntries(state).contains("N24");
            return form->filterOffered_;
        }),
    };
}

} // namespace

StudentListForm::StudentListForm()
    : ListScreen(profile(this), {
                                    {"N2", [this] { add(); }},
                                    {"N3", [this] { modify(); }},
                                    {"N4", [this] { remove(); }},
                                    {"N6", [this] { modifyTicked(); }},
                                    {"N7", [this] { removeTicked(); }},
                                    {"N5", [this] { MemberBindings(*this).bind(); }},
                                    {"N8", [this] { MemberBindings(*this).cancel(); }},
                                    {"N26", [this] { MemberBindings(*this).cancelTicked(); }},
                                    {"N27", [this] { MemberBindings(*this).showMemberLogin(); }},
                                    {"N25", [this] { searchDuplicates(); }},
                                    {"N22", [this] { transferEarlierGraduates(); }},
                                    {"N15", [this] { exportList(); }},
                                    {"N16", [this] { exportFetched(governedStudentsExport(scope_)); }},
                                    {"N20", [this] { exportFetched(deferredStudentsExport(scope_)); }},
                                })
{
    on(grid_, &Grid::rowActivated, this, [this] {
        if (roleMode_ < 2) // The binding staff may change no record.
            modify();
    });
    QMenu& menu = listMenu();
    menu.findChild<QAction*>("N17")->setVisible(false);
    on(&menu, &QMenu::aboutToShow, this, [this, &menu] {
        const std::optional<GridColumn> column = grid_->menuColumn();
        const bool named =
            column && column->field != "st" && column->field != "dazt_h" && column->field != "bdzt";
        menu.findChild<QAction*>("N6")->setText(named ? "批量修改" + column->title : "批量修改");
    });
}

void StudentListForm::FormCreate()
{
    if (!attempt("获取缓存失败！", [this] {
            scope_ = Scope::current();
            roleMode_ = students::roleMode(svr->getContext()->getAttribute("login.yxjs_id"));
            workStage_ = univCache().getWorkJd();
            RowSet states({{"dazt_h", FieldType::Integer}, {"mc", FieldType::String, 20}});
            for (const int state : kNamedStates | std::views::reverse)
                states.append(
                    Row(states.fields(),
                        {{"dazt_h", state}, {"mc", tools::constStr(tools::kArchiveStateNames, state)}}));
            states_.load(states);
        }))
        return;
    scopeKnown_ = scope_.institution != 0 && scope_.year != 0 && scope_.user != 0;
    FormPaint();
    RowSet region;
    if (!attempt("链接数据库失败！", [&] {
            svr->execQuery(profile_.queries.empty(scope_), rows_);
            region = svr->execQuery(authorityRegion(scope_));
        }))
        return;
    regionPrefix_ = region.first().integer("dq_h") / 10000;
    refreshTree();
}

void StudentListForm::FormPaint()
{
    canAddStudents_ = (workStage_ & 1) != 0;
}

void StudentListForm::add()
{
    if (!rows_.isOpen())
        return;
    if (!canAddStudents_)
        return showWarning("数据准备阶段已过，不能增加，请与中心联系！");
    if (const std::optional<StoredStudent> stored = addStudent(this, regionPrefix_)) {
        rows_.append(FieldValues{{"dazt_h", 0}, {"bdzt", "未绑定"}} + stored->row
                     + majorFields(stored->major));
        showCount();
    }
    grid_->setFocus();
}

void StudentListForm::modify()
{
    if (rows_.isEmpty())
        return;
    const Row row = rows_.current();
    const std::optional<bool> editable = attempt("查询失败！", [&] {
        return !svr->execQuery(certificateNotPrinted(row.integer("xsda_h"))).isEmpty();
    });
    if (!editable)
        return;
    if (const std::optional<StoredStudent> stored = modifyStudent(this, row, *editable, regionPrefix_))
        rows_.update(stored->row + majorFields(stored->major));
    grid_->setFocus();
}

FieldValues StudentListForm::majorFields(qint64 major) const
{
    const std::optional<MajorFigures>& loaded = majors_->figures();
    if (!loaded)
        return {};
    const Row found = loaded->majors.find("yxzy_h", major).value_or(Row(loaded->majors.fields()));
    return {{"xl", found.value("bxcc_mc")},
            {"xz", found.value("xz")},
            {"xq_x", found.value("xq_x")},
            {"x", found.value("x")}};
}

void StudentListForm::remove()
{
    if (rows_.isEmpty())
        return;
    const Row row = rows_.current();
    if (row.integer("dazt_h") >= kReviewPassed)
        return showInfo("该学生数据已通过资格审查，不能删除！");
    if (!confirm("确定要删除该记录吗？", "提示"))
        return;
    const std::optional<int> reply =
        replyCode("删除失败！", kDeleteStudent, {{"xsda_h", row.text("xsda_h")}});
    if (const std::optional<QString> refusal = reply ? refusalOf(*reply, kDeleteRefusals) : std::nullopt) {
        showFailure(*refusal);
    } else if (reply) {
        rows_.remove();
        showInfo("删除成功！");
        showCount();
    }
    grid_->setFocus();
}

void StudentListForm::modifyTicked()
{
    const std::optional<GridColumn> column = grid_->menuColumn();
    const std::optional<int> kind = column ? batchKindOfColumn(column->field) : std::nullopt;
    if (rows_.isEmpty() || !kind || !isBatchField(column->field))
        return;
    QList<int> keys;
    for (const Row& row : ticked())
        keys.append(row.integer("xsda_h"));
    if (keys.isEmpty())
        return showInfo("选择的记录（打勾的记录）数为0！");
    if (const std::optional<BatchChange> change =
            changeTicked(this, *kind, keys, scope_.institution, scope_.year)) {
        const FieldValues values =
            change->row + (change->major ? majorFields(*change->major) : FieldValues());
        for (const int key : change->changed)
            rows_.updateWhere(fieldEquals("xsda_h", key), values);
    }
    grid_->setFocus();
}

void StudentListForm::removeTicked()
{
    if (rows_.isEmpty())
        return;
    const RowSet chosen = ticked();
    if (chosen.isEmpty())
        return showInfo("选择的记录（打勾的记录）数为0！");
    if (!confirm("确定要删除选中的学生吗？", "提示"))
        return;
    QStringList deleted; // The keys as they came, which the rows are found by.
    for (const Row& row : chosen) {
        if (row.integer("dazt_h") >= kReviewPassed)
            continue;
        failureOf([&] { // Counted among the failures.
            if (perform(kDeleteStudent, {{"xsda_h", row.text("xsda_h")}}) > 0)
                deleted.append(row.text("xsda_h"));
        });
    }
    rows_.removeWhere([&](const Row& row) { return deleted.contains(row.text("xsda_h")); });
    showCount();
    const qsizetype failed = chosen.size() - deleted.size();
    if (failed == 0)
        showInfo(concat("成功删除", deleted.size(), "个学生！"));
    else
        showInfo(concat("成功删除", deleted.size(), "个学生,删除失败", failed, "个学生！"));
}

void StudentListForm::exportList()
{
    exportRows(this, rows_, {.descriptions = kListDescriptions});
}

void StudentListForm::exportFetched(const Sql& query)
{
    if (!attempt("连接数据库失败！", [&] { svr->execQuery(query, exported_); }))
        return;
    if (exported_.isEmpty())
        return showFailure("没有数据可导出！");
    exportRows(this, exported_, {.done = "导出完毕！", .evenWhenEmpty = true});
    exported_.close();
}

void StudentListForm::searchDuplicates()
{
    if (const std::optional<QStringList> extraFields = askDuplicateFields(this))
        loadList(duplicateStudents(scope_, *extraFields));
}

void StudentListForm::transferEarlierGraduates()
{
    if (const std::optional<Sql> conditions = searchGraduates(this, scope_))
        showGraduates(this, *conditions + Sql(" and p.yx_h1=?", {scope_.institution}), scope_.year);
}

QWidget* newStudentList()
{
    return new StudentListForm;
}

} // namespace kovra::students

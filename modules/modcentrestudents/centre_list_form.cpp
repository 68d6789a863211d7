/*
 * Builds and runs the centre's list of student records: a condition row, a typed condition or a
 * caller's command fills `rows_`, and the grid's menu works on them. `startUp` has to succeed
 * first, since it reads the scope that `load` puts into its queries and creates the editor and the
 * plan commands. Queries, changes through `updateWhere` and batch changes raise `listChange_`;
 * `modify` compares that count with `held_` to decide whether the editor must load its record
 * anew.
 */
#include "modules/modcentrestudents/centre_list_form.h"

#include "framework/core/values.h"
#include "modules/common/actions.h"
#include "modules/common/export.h"
#include "modules/common/list_screen.h"
#include "modules/common/words.h"
#include "modules/modcentrestudents/batch_dialog.h"
#include "modules/modcentrestudents/binding_commands.h"
#include "modules/modcentrestudents/centre_queries.h"
#include "modules/modcentrestudents/centre_rules.h"
#include "modules/modcentrestudents/condition_bar.h"
#include "modules/modcentrestudents/plan_commands.h"
#include "modules/modcentrestudents/record_dialog.h"
#include "modules/modcentrestudents/record_dialogs.h"
#include "platform/data/files.h"
#include "platform/data/ini_file.h"

#include <QIntValidator>

namespace kovra::centre {
namespace {

/// The workstation's choice of columns, in the program folder whatever the working folder is.
QString settingsPath()
{
    return programFolder() + "INI/disp.ini";
}
// The name under which the address of `majors_` is lent to the server's context, from start-up
// until the destructor takes it back.
const QString kMajorsObject = "w_zx_yxzy";

// Picks the display by the field, not by the title. A field without a case here gets no
// conversion.
GridColumn columnOf(const QString& title, const QString& field)
{
    if (field == "xz")
        return tickColumn(field, title);
    if (field == "sfs" || field == "yxbys")
        return {field, title, yesNoName};
    if (field == "xb")
        return {field, title, sexName};
    if (field == "bdzt")
        return {field, title, words({{0, "未绑定"}, {1, "已绑定"}})};
    // A blank state is passed on as it is instead of being looked up among the state names.
    if (field == "dazt_h")
        return {field, title,
                [](const QString& state) { return trim(state).isEmpty() ? state : archiveStateName(state); }};
    return {field, title};
}

// The form is itself the `ListRows` handed to the binding commands, so what they change goes
// through `updateWhere` and is counted in `listChange_`.
class CentreListForm : public TbaseModuleForm, public ListRows
{
public:
    CentreListForm();
    ~CentreListForm() override;

    void FormCreate() override { startUp(); }
    int OnCall(const QString& command, void* data) override;

private:
    void startUp();
    bool readScope();
    void showColumns();
    void fillTitles();
    TitleChoices offeredFor(const QString& title) const;

    // The condition row and the typed condition.
    void apply();
    void runTyped();
    /// Loads the rows of the scope and `conditions`; a failure is shown and keeps the rows.
    bool load(const Sql& conditions, const QString& order, int rowLimit);
    std::optional<int> rowLimit();
    void listed();
    void refreshMajors();

    // The commands.
    bool canRun() const;
    QString batchField() const;
    void add();
    void modify();
    void remove();
    void modifyTicked();
    void searchDuplicates();
    void chooseColumns();
    void showCount();

    // ListRows: what the commands of other files see.
    QWidget* owner() override { return this; }
    bool hasRows() const override { return rows_.isOpen() && !rows_.isEmpty(); }
    Row current() const override { return rows_.current(); }
    /// Also those that a filter hides.
    RowSet ticked() const override { return grid_->allTickedRows(); }
    void updateWhere(const QString& field, const QVariant& value, const FieldValues& values) override;

    // Declared before `grid_`, because members are constructed in this order and the grid is built
    // on this table.
    MemTable rows_{"kbmMemTable1"};
    MemTable majors_{"kbmMemTable3"};
    RowSet levels_;
    RowSet ethnicities_, politics_, trainings_, graduations_;
    Grid* const grid_;
    LineEdit* const year_;
    LineEdit* const limit_;
    LineEdit* const identifier_;
    ConditionBar bar_;
    QPushButton* const search_;
    QLabel* const scopeLabel_;
    QLabel* const count_;
    QMenu* menu_ = nullptr;

    // Set once the scope has been read, whereas `startTried_` is set by the first attempt even if
    // that fails. After a failed start the form therefore stays open with its commands refused.
    bool started_ = false;
    bool startTried_ = false;
    int authority_ = 0;
    QString adminClass_;
    LevelBand band_ = LevelBand::None;
    int authorityRegion_ = 0;
    // The where clause for the authority and its level band, fixed at start-up; `load` appends
    // further conditions to it.
    Sql scope_;
    // Titles and fields belong together by index, so both lists must be changed in step.
    ListColumns columns_;
    QString majorsYear_;
    bool majorsPublished_ = false;
    /// Counts every query and every change of rows that the editor did not make itself.
    quint64 listChange_ = 0;
    // The key of the record last opened in the editor, with the value of `listChange_` at that
    // moment.
    HeldRecord held_;

    std::unique_ptr<RecordEditor> editor_;
    // Empty until `startUp` gets through, like `editor_`; the menu entries that use it are
    // conditional on `canRun`.
    std::optional<PlanCommands> plans_;
};

CentreListForm::CentreListForm()
    : grid_(new Grid("DBAdvStringGrid1", rows_))
    , year_(new LineEdit("AdvEdit3"))
    , limit_(new LineEdit("AdvEdit1"))
    , identifier_(new LineEdit("AdvEdit2"))
    , bar_(
          this, [this](const QString& title) { return offeredFor(title); }, [this] { runTyped(); })
    , search_(button("TeButton5", "查询(&S)", [this] { apply(); }))
    , scopeLabel_(label("操作对象：", "StaticText2"))
    , count_(label("当前学生记录数：", "StaticText3"))
{
    using namespace layout;
    // Stands until `readScope` puts in the year handed over or the current one. The length limit
    // of 4 caps typing at 9999, although the validator would go to 10000.
    year_->setText("2006");
    year_->setMaxLength(4);
    year_->setValidator(new QIntValidator(2006, 10000, year_));
    limit_->setText("0");
    limit_->setValidator(new QIntValidator(0, std::numeric_limits<int>::max(), limit_));

    Column{
        Line{label("查询条件", "StaticText4"), bar_.title, bar_.op, bar_.value, bar_.requery, bar_.filter,
             bar_.narrow, search_,
             button("TeButton6", "导出", [this] { exportRows(this, rows_, {.done = "导出完毕！"}); }),
             bar_.showHistory, bar_.showTyped, stretch},
        Line{label("操作年份：", "StaticText1"), sized(year_, 6), new UpDown("UpDown1", year_, 2006, 10000),
             "年", label("记录限制", "StaticText7"), sized(limit_, 8), "条", "（0不限制）",
             label("识别号", "StaticText10"), sized(identifier_, 10), stretch},
        bar_.history,
        bar_.typedBox,
        grow(grid_),
        Line{scopeLabel_, count_, stretch},
    }
        .attachTo(this);

    grid_->sortOnTitleClick();
    onEnter(bar_.value, [this] { apply(); });
    on(grid_, &Grid::rowActivated, this, [this] {
        if (canRun())
            modify();
    });

    // Three grades of readiness for the menu: the start succeeded, a year is also given, and there
    // are also rows. An entry that uses `editor_` or `plans_` needs at least the first, since
    // neither exists before.
    const auto whenStarted = [this] { return canRun(); };
    const auto whenYear = [this] { return canRun() && !trim(year_->text()).isEmpty(); };
    const auto whenRows = [this] {
        return canRun() && !trim(year_->text()).isEmpty() && rows_.isOpen() && !rows_.isEmpty();
    };
    on(grid_, &Grid::deletePressed, this, [this, whenRows] {
        if (whenRows())
            remove();
    });
    menu_ = popupMenu(
        grid_, "PopupMenu1",
        {
            {"N1", "增加", [this] { add(); }, whenYear},
            {"N2", "修改", [this] { modify(); }, whenRows},
            {"N7", "删除", [this] { remove(); }, whenRows},
            separator,
            {"N4", "批量修改", [this] { modifyTicked(); },
             [this, whenRows] { return whenRows() && isBatchField(batchField()); }},
            {"N11", "批量撤销审核状态",
             [this] {
                 rows_.clearFilter(); // As the earlier client did.
                 revokeReview(*this);
             },
             whenRows},
            {"N13", "转移绑定关系", [this] { moveBinding(*this); }, whenRows},
            {"N20", "取消绑定", [this] { cancelBinding(*this); }, whenStarted},
            separator,
            {"N17", "修改就业方案", [this] { plans_->openPlan(trim(identifier_->text())); }, whenStarted},
            {"N18", "打印报到证", [this] { plans_->printCertificate(); }, whenStarted},
            separator,
            {"N10", "查询学生轨迹", [this] { showTrajectory(this, rows_); }, whenRows},
            {"N12", "搜索重复学生记录", [this] { searchDuplicates(); }, whenStarted},
            {"N21", "资格审查协查", [this] { showCrossCheck(this, rows_); }, whenStarted},
            separator,
            {"N5", "设定显示字段", [this] { chooseColumns(); }, whenStarted},
            {"N6", "设定年份", [this] { refreshMajors(); }},
            {"N15", "全选", [this] { grid_->SetAllTicks(true); }, whenRows},
            {"N16", "全否", [this] { grid_->SetAllTicks(false); }, whenStarted},
        });
    // The entry stays out of sight; a search through `apply` refreshes the majors by itself.
    menu_->findChild<QAction*>("N6")->setVisible(false);
    on(menu_, &QMenu::aboutToShow, this, [this] {
        const QString field = batchField();
        const qsizetype column = columns_.fields.indexOf(field);
        // Above 0 leaves out both -1, for a column that is not in the list, and 0, the first
        // column. In those cases the entry keeps its plain caption.
        menu_->findChild<QAction*>("N4")->setText(column > 0 ? "批量修改" + columns_.titles[column]
                                                             : QString("批量修改"));
    });
}

CentreListForm::~CentreListForm()
{
    // The context holds a bare pointer to a member of this form, so it has to be withdrawn before
    // `majors_` is destroyed.
    if (majorsPublished_)
        guarded([] { svr->getContext()->removeObject(kMajorsObject); });
}

bool CentreListForm::canRun() const
{
    return started_;
}

QString CentreListForm::batchField() const
{
    // The grid selects whole rows, so the column is the one that the menu was opened on.
    const std::optional<GridColumn> column = grid_->menuColumn();
    return column ? column->field : QString();
}

void CentreListForm::startUp()
{
    // The main window's modal opening calls OnCall, which needs what the start-up reads, before the form
    // is shown; whichever comes first starts it, once.
    if (std::exchange(startTried_, true))
        return;
    const IniFile settings(settingsPath());
    const QString titles = settings.text("zx_list", "value");
    const QString fields = settings.text("zx_list", "key");
    // Today as six digits, so 7 March 2024 gives "240307". The user may change it; the editor and
    // the plan command receive it trimmed.
    identifier_->setText(today().toString("yyMMdd"));
    if (!readScope())
        return;
    started_ = true;
    // Needs `adminClass_`, which `readScope` has just filled.
    columns_ = shownColumns(titles, fields, adminClass_);
    showColumns();
    majorsYear_ = year_->text();
    scopeLabel_->setText(scopeLabel(band_));
    // The table is published after its query, so a failed query leaves nothing in the context and
    // nothing for the destructor to remove. The start goes on either way.
    if (attempt("获取缓存失败！", [this] {
            svr->execQuery(majorsOfYear(authority_, year_->text(), band_), majors_);
            svr->getContext()->addObject(kMajorsObject, &majors_);
        }))
        majorsPublished_ = true;
    fillTitles();

    // Comes after `readScope`, which fills the `levels_` passed here.
    editor_ = newRecordEditor(this, levels_);
    plans_.emplace(*this);
}

bool CentreListForm::readScope()
{
    // Everything runs inside one `attempt`: the first failing step skips the rest, and the false
    // result keeps `started_` unset.
    return attempt("获取缓存失败！", [this] {
        context& values = *svr->getContext();
        authority_ = values.getInteger("login.gxjg_h");
        adminClass_ = values.getAttribute("login.zxgly_h");
        authorityRegion_ = svr->execQuery(authorityRegion(authority_)).first().integer("dq_h");
        dataCache& cache = *svr->getDataCache();
        cache.cachedData("y_yx");
        levels_ = cache.cachedData("c_bxcc");
        cache.cachedData("c_dq");
        ethnicities_ = cache.cachedData("c_mz");
        politics_ = cache.cachedData("c_zzmm");
        trainings_ = cache.cachedData("c_pyfs");
        graduations_ = cache.cachedData("c_byzk");
        // Gives `rows_` its fields without any record, so the list is open before the first
        // search.
        svr->execQuery(emptyList(), rows_);
        band_ = bandOf(values.getAttribute("login.zxjs_id"));
        // A year handed over through the context is used once: it is removed as soon as it is
        // read, so the next form opened does not inherit it.
        const QString year = values.getAttribute("zx_xszl_setnf");
        values.removeAttribute("zx_xszl_setnf");
        svr->execQuery(hardshipCategories());
        auto* centre = dynamic_cast<dataCacheForCenter*>(&cache);
        // The handed-over year wins, then the current year of the centre's cache; a cache of
        // another type gives -1.
        year_->setText(!year.isEmpty() ? year : QString::number(centre ? centre->getCurrentYear() : -1));
        // Has to follow the reading of both `authority_` and `band_`, from which the clause is
        // built.
        scope_ = scopeWhere(authority_, band_);
    });
}

void CentreListForm::showColumns()
{
    Columns columns;
    for (qsizetype i = 0; i < columns_.titles.size(); ++i) {
        // A column with an empty title is not shown. `value(i)` yields an empty field where the
        // list of fields is shorter than that of titles, instead of reading past its end.
        if (!columns_.titles[i].isEmpty())
            columns.append(columnOf(columns_.titles[i], columns_.fields.value(i)));
    }
    grid_->setColumns(columns);
    grid_->fitColumns();
}

void CentreListForm::fillTitles()
{
    // `mid(1)` leaves the first column out of the titles offered for conditions.
    bar_.setTitles(columns_.titles.mid(1), band_ == LevelBand::Both);
}

TitleChoices CentreListForm::offeredFor(const QString& title) const
{
    QStringList states;
    for (const int state : namedStates())
        states.append(tools::constStr(tools::kArchiveStateNames, state));
    return choicesOf(title, band_, states,
                     {{"民族", ethnicities_.texts("mz_mc")},
                      {"政治面貌", politics_.texts("zzmm_mc")},
                      {"培养方式", trainings_.texts("pyfs_mc")},
                      {"毕业状况", graduations_.texts("byzk_mc")}});
}

void CentreListForm::apply()
{
    if (!canRun())
        return;
    const std::optional<ConditionStep> step = bar_.next(columns_, year_->text());
    if (!step)
        return;
    // A search replaces the rows through the server, while a filter works on those already loaded.
    // Leaving early on a bad limit or a failed query keeps the old rows, filter and count.
    if (step->kind == ConditionStep::Search) {
        const std::optional<int> limit = rowLimit();
        if (!limit || !load(Sql(" and ") + step->conditions, listOrder(), *limit))
            return;
        // The filter belonged to the previous rows and would hide some of the new ones. It goes
        // before the emptiness test that decides whether the result may be narrowed.
        rows_.clearFilter();
        bar_.allowNarrowing(!rows_.isEmpty());
        refreshMajors();
    } else if (step->kind == ConditionStep::Filter) {
        attempt("筛选失败！", [&] { rows_.setFilter(step->filter); });
    }
    grid_->setFocus();
    showCount();
}

std::optional<int> CentreListForm::rowLimit()
{
    // Parsed again despite the validator, which tolerates unfinished input while typing. Its upper
    // bound is the largest int, so the cast below keeps a typed number whole.
    const std::optional<qint64> limit = toInteger(trim(limit_->text()));
    if (!limit) {
        showFailure(concat("'", limit_->text(), "'不是有效的整数！"));
        return std::nullopt;
    }
    return int(*limit);
}

bool CentreListForm::load(const Sql& conditions, const QString& order, int rowLimit)
{
    // `scope_` begins with " where", so `conditions` must begin with " and ". The order comes last
    // and may be empty.
    const Sql query = Sql(listSelect()) + scope_ + conditions + Sql(order);
    if (!attempt("查询失败！", [&] { svr->execQuery(query, rows_, rowLimit); }))
        return false;
    // Counted after success alone: when the query fails the rows are unchanged, and the editor may
    // go on using the record it holds.
    ++listChange_;
    return true;
}

void CentreListForm::runTyped()
{
    if (!canRun())
        return;
    const QString typed = bar_.typed();
    if (trim(typed).isEmpty())
        return showWarning("where子句为空！");
    if (const std::optional<QString> fault = typedConditionFault(typed))
        return showWarning(*fault);
    const std::optional<int> limit = rowLimit();
    // The brackets keep an "or" inside the scope: "a or b" becomes "scope and (a or b)". Without
    // them, b would match records of other authorities too.
    if (!limit || !load(Sql(" and (" + typed + ")"), {}, *limit))
        return;
    showCount();
    grid_->fitColumns();
}

int CentreListForm::OnCall(const QString& command, void*)
{
    // Does nothing when the form has already tried to start.
    startUp();
    if (!canRun())
        return 0;
    if (!command.isEmpty()) {
        if (const std::optional<QString> fault = typedConditionFault(command)) {
            showWarning(*fault);
            return 0;
        }
        // A caller's condition is further limited to the year in the box and to 1000 rows,
        // whatever the limit box says.
        if (!load(Sql(" and p.yxzy_nf1=? and (" + command + ")", {year_->text()}), {}, 1000))
            return 0;
        // Done before `modify`, so that an earlier filter cannot hide the record just loaded. If
        // nothing was found, `modify` returns at once.
        rows_.clearFilter();
        modify();
    } else {
        // An empty command clears the list but keeps its fields, so it remains open for adding.
        rows_.load(RowSet(rows_.fields()));
        ++listChange_;
    }
    showCount();
    return 0;
}

void CentreListForm::refreshMajors()
{
    if (year_->text() == majorsYear_)
        return;
    // Refills the same `majors_` object whose address is in the context, so it need not be
    // published again. The year is noted on success alone, and a failed query is thus tried again
    // next time.
    if (attempt("查询数据失败！",
                [this] { svr->execQuery(majorsOfYear(authority_, year_->text(), band_), majors_); }))
        majorsYear_ = year_->text();
}

void CentreListForm::showCount()
{
    count_->setText(concat("当前学生记录数：", rows_.recordCount(), "条"));
}

void CentreListForm::updateWhere(const QString& field, const QVariant& value, const FieldValues& values)
{
    rows_.updateWhere(fieldEquals(field, value), values);
    // The editor may hold the old values of a changed row, so its next opening must load anew.
    ++listChange_;
}

void CentreListForm::add()
{
    if (!rows_.isOpen() && !attempt("链接数据库失败！", [this] { svr->execQuery(emptyList(), rows_); }))
        return;
    const std::optional<StoredRecord> stored = editor_->add(year_->text());
    // Noted even when the user stored nothing, because the editor's content has changed in either
    // case.
    held_ = {editor_->recordKey(), listChange_};
    if (!stored)
        return;
    // A new record starts unticked and unbound; these two fields are supplied here, ahead of what
    // the editor returns.
    rows_.append(FieldValues{{"xz", 0}, {"bdzt", 0}} + stored->row);
    showCount();
    grid_->setFocus();
}

void CentreListForm::modify()
{
    if (!rows_.isOpen() || rows_.isEmpty())
        return;
    const Row row = rows_.current();
    // If record 5 was opened at count 3, opening it again at 3 reuses the editor's content; after
    // a search has made the count 4, it is loaded again.
    const bool holds = editorStillHolds(held_, row.text("xsda_h"), listChange_);
    // An editor that could not take the row may hold part of it, so whatever opens next loads anew.
    held_ = {};
    const std::optional<StoredRecord> stored =
        editor_->modify(row, !holds, year_->text(), trim(identifier_->text()));
    held_ = {editor_->recordKey(), listChange_};
    // Not counted in `listChange_`: the values come from the editor itself, so what it holds still
    // agrees with the row.
    if (stored)
        rows_.update(stored->row);
    grid_->setFocus();
}

void CentreListForm::remove()
{
    if (!rows_.isOpen() || rows_.isEmpty() || !confirm("确定要删除该该学生记录吗？", "警告"))
        return;
    const QString key = rows_.current().text("xsda_h");
    const std::optional<int> reply = attempt("提交失败！", [&] {
        return svr->execServlet("xsyhgl/deletexszl", {{"xsda_h", key}}).code();
    });
    if (!reply)
        return;
    // Unlike the binding commands, 0 is a refusal here, negative codes are errors and a positive
    // code means deleted.
    if (*reply == 0)
        return showFailure("删除失败！", "该档案已被绑定，无法删除！");
    if (*reply < 0)
        return showFailure("删除失败！", tools::rvToString(*reply));
    showInfo("删除成功！");
    rows_.remove();
    showCount();
}

void CentreListForm::modifyTicked()
{
    const QString field = batchField();
    if (!rows_.isOpen() || rows_.isEmpty() || !isBatchField(field))
        return;
    rows_.clearFilter(); // As the earlier client did, the list is left unfiltered.
    // Taken after the filter is cleared, and kept as a set of its own, so updating `rows_` in the
    // loop does not disturb the iteration.
    const RowSet ticked = grid_->tickedRows();
    if (ticked.isEmpty())
        return showInfo("选择的记录（打勾的记录）数为0！");
    if (ticked.size() == 1)
        return showInfo("选择的记录（打勾的记录）数为1，", "请双击该记录进行修改！");
    const std::optional<BatchValue> value = askBatchValue(this, field, int(ticked.size()), authorityRegion_);
    if (!value)
        return;
    // The search button and the grid stay disabled until the report has been closed or shown, so
    // the rows are not replaced from there during the requests.
    search_->setEnabled(false);
    grid_->setEnabled(false);
    QStringList report;
    for (const Row& row : ticked) {
        const BatchOutcome outcome = modifyOne(row, *value);
        report += outcome.lines;
        if (outcome.changed)
            rows_.updateWhere(fieldEquals("xsda_h", row.text("xsda_h")), outcome.row); // The key as it came.
    }
    // One step is enough for the whole batch, since `modify` tests for equality with the noted
    // count, not for its size.
    ++listChange_;
    showReport(this, report);
    search_->setEnabled(true);
    grid_->setEnabled(true);
    grid_->setFocus();
}

void CentreListForm::searchDuplicates()
{
    const std::optional<int> limit = rowLimit();
    if (!limit)
        return;
    // Bypasses `load`, because this query brings its own where clause and order; the change
    // therefore has to be counted here.
    if (!attempt("查询失败！",
                 [&] { svr->execQuery(duplicateRecords(authority_, year_->text(), band_), rows_, *limit); }))
        return;
    ++listChange_;
    rows_.clearFilter();
    showCount();
    grid_->setFocus();
}

void CentreListForm::chooseColumns()
{
    const std::optional<ListColumns> chosen = chooseListColumns(this, columns_);
    if (!chosen)
        return;
    columns_ = *chosen;
    // Applied before saving, so if the settings cannot be written the choice still holds for this
    // form.
    showColumns();
    IniFile settings(settingsPath());
    settings.set("zx_list", "value", columns_.titles.join(','));
    settings.set("zx_list", "key", columns_.fields.join(','));
    attempt("保存设置失败！", [&] { settings.save(); });
    fillTitles();
}

} // namespace

QWidget* newCentreList()
{
    return new CentreListForm;
}

} // namespace kovra::centre

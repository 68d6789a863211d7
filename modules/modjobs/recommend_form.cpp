/*
 * Shows the institution's open positions beside its majors, lists the résumés of the major that
 * the user activates and sends the ticked ones to a position. FormCreate loads the majors and
 * positions and fills the requirement trees; after that, signals drive the form. A change of
 * position refreshes only the requirements, while activating a major loads résumés and fixes the
 * position they are meant for. recommend() uses that fixed position, which may differ from the one
 * now selected, and writes each outcome back into the résumé table.
 */
#include "modules/modjobs/recommend_form.h"

#include "modules/modjobs/criteria.h"
#include "modules/modjobs/position_queries.h"
#include "modules/modjobs/position_rules.h"
#include "platform/widgets/binding.h"
#include "platform/widgets/choice_editors.h"

#include <QGroupBox>

namespace kovra::jobs {
namespace {

/// The recommendation shows every criterion of a position but the major, which it shows by name.
bool isShown(const CodeTree& tree)
{
    return tree.criterion != "yxzy_h";
}

/// Rows whose `field` begins with the trimmed text, or all rows when it is blank.
RowFilter beginsWith(const QString& field, const QString& text)
{
    const QString prefix = trim(text);
    if (prefix.isEmpty())
        return {};
    // The field and prefix are captured by value because the table keeps using the filter after
    // this call and its arguments are gone.
    return [field, prefix](const Row& row) { return row.text(field).startsWith(prefix); };
}

/// The rows with a tick field "xz", "0" in each.
RowSet withTicks(const RowSet& rows)
{
    QList<Field> fields(rows.fields().begin(), rows.fields().end());
    fields.append({"xz"});
    RowSet ticked(fields);
    for (const Row& row : rows) {
        // Each row is rebuilt on the extended field list, since the rows of the source have no
        // place for "xz".
        Row copy(ticked.fields());
        for (const Field& field : rows.fields())
            copy.set(field.name, row.value(field.name));
        copy.set("xz", 0);
        ticked.append(copy);
    }
    return ticked;
}

// Members are initialised in the order of their declaration, so the tables must stay above the
// grids that are constructed on them.
class RecommendForm : public TbaseModuleForm
{
public:
    RecommendForm();
    void FormCreate() override;

private:
    bool buildTrees();
    void showRequirements();
    void listResumes();
    void recommend();
    // The table is not open until the first query has succeeded, so that is tested before asking
    // whether it is empty.
    bool hasPositions() const { return positions_.isOpen() && !positions_.isEmpty(); }

    Scope scope_;
    MemTable majors_{"kbmMemTable5"};
    MemTable positions_{"kbmMemTable1"};
    MemTable resumes_{"kbmMemTable2"};
    /// Where recommendations go: the position current when the résumés on show were loaded.
    std::optional<std::pair<QString, QString>> loadedPosition_;
    // Editors bound here show the current row of positions_; the criteria are not bound and need
    // showRequirements().
    Binding positionFields_;
    Grid* const positionGrid_;
    Grid* const majorGrid_;
    Grid* const resumeGrid_;
    LineEdit* const majorFinder_ = new LineEdit("AdvEdit2");
    LineEdit* const nameFinder_ = new LineEdit("AdvEdit4");
    QLabel* const heading_ = label({}, "TePanel6");
    QLabel* const count_ = label("人数：0", "Label1");
    // One picker for each shown criterion, keyed by the position's column. The constructor creates
    // them and buildTrees() fills them.
    std::map<QString, Criterion*> requirements_;
    // Kept out of requirements_ because its code is made from two columns, wyyz_h and wysp_h.
    Criterion* const language_ = new Criterion("AdvTreeComboBox8", "TeCheckBox9", true);
    Criterion* const salary_ = Criterion::salary();
    QCheckBox* const anyMajor_ = named<QCheckBox>("TeCheckBox5", "不限");
};

RecommendForm::RecommendForm()
    : positionGrid_(new Grid("DBAdvStringGrid1", positions_,
                             {{"zwmc", "职位名称"}, {"qy_mc", "企业名称"}, {"zprs", "招聘人数"}}))
    , majorGrid_(new Grid("DBAdvStringGrid4", majors_, {{"yxzy_mc", "专业名称"}}))
    , resumeGrid_(new Grid(
          "DBAdvStringGrid2", resumes_,
          {tickColumn("xz", "选择"),
           {"tj_h", "推荐号", [](const QString& key) { return key.isEmpty() ? QString() : "已推荐"; }},
           {"xsjl_h", "简历号"},
           {"xsjl_mc", "简历名称"},
           {"xm", "姓名"},
           {"lxdh", "联系电话"},
           {"mobile", "手机"},
           {"sfz_h", "身份证号"}}))
{
    // The major gets no entry, so looking it up with at() would throw; any loop over the trees has
    // to apply isShown first.
    for (const CodeTree& tree : kCodeTrees)
        if (isShown(tree))
            requirements_[tree.criterion] = new Criterion(tree.picker, tree.box, tree.boxShown);
    for (Grid* grid : {positionGrid_, resumeGrid_})
        grid->sortOnTitleClick();
    resumeGrid_->setSelectedTextColour(Qt::red);
    majorGrid_->showOneEmptyRow();
    // A résumé already recommended to the position stays as it is.
    resumeGrid_->setTickable([](const Row& row) { return row.text("tj_h").isEmpty(); });
    positionFields_.setTable(&positions_);

    using namespace layout;
    const auto requirement = [&](const char* column) { return requirements_.at(column); };
    auto* sex = positionFields_.bind(
        new RadioGroupEdit("TeDBRadioGroup1", "性别要求", {{"男", 1}, {"女", 2}, {"不限", -1}}, 3), "xb");
    QWidget* demands =
        Column{
            Form{
                {"职位类别", requirement("zwlb_h"), "职位性质", requirement("zwxz_h")},
                {"专业类别", requirement("zylb_h"), "面向专业",
                 Line{grow(positionFields_.label("yxzy_mc", "DBEdit1")), anyMajor_}},
                {"工作地点", requirement("dq_gzdd"), "生源所在地", requirement("dq_syd")},
                {"计算机水平", requirement("jsjsp_h"), "外语要求", language_},
                {"学历要求", requirement("bxcc_h"), "月薪", salary_},
            },
            sex,
            stretch,
        }
            .toWidget("TeTabSheet2");
    // Disabling the page disables every widget on it, so the requirements can be read but not
    // edited.
    demands->setEnabled(false);
    auto* benefits = positionFields_.bind(new MemoEdit("DBMemo1"), "fl");
    benefits->setEnabled(false);
    Splitter{
        Splitter{Qt::Vertical,
                 {grow(Tabs{named<QTabWidget>("TePageControl1"),
                            {{"职位列表", positionGrid_, "TeTabSheet1"},
                             {"要求", demands, "TeTabSheet2"},
                             {"福利", benefits, "TeTabSheet3"}}}),
                  grow(Column{Line{"查找专业", majorFinder_}, grow(majorGrid_)})}},
        grow(Column{heading_, Line{"输入姓名查找", sized(nameFinder_, 12), stretch}, grow(resumeGrid_),
                    Line{count_, stretch, button("TeButton2", "推荐简历", [this] { recommend(); })}}),
    }
        .attachTo(this);

    // The résumé list is left alone here, so it can still belong to the position that was current
    // earlier.
    on(&positions_, &MemTable::currentChanged, this, [this] { showRequirements(); });
    on(majorGrid_, &Grid::rowActivated, this, [this] { listResumes(); });
    on(majorFinder_, &LineEdit::edited, this,
       [this] { majors_.setFilter(beginsWith("yxzy_mc", majorFinder_->text())); });
    // The count is taken after the filter is set, so the two steps must keep this order.
    on(nameFinder_, &LineEdit::edited, this, [this] {
        resumes_.setFilter(beginsWith("xm", nameFinder_->text()));
        count_->setText(concat("人数：", resumes_.recordCount()));
    });
}

// Runs in stages and stops at the first that fails. The scope comes first because the query for
// positions needs the institution, and listResumes() later needs the year.
void RecommendForm::FormCreate()
{
    if (!attempt("获取当前年份失败！", [this] {
            const Scope current = Scope::current();
            scope_.institution = current.institution;
            scope_.year = current.year;
            scope_.user = current.user;
            majors_.load(univCache().getGxZyList());
        }))
        return;
    majorGrid_->fitColumns();
    if (!attempt("查询失败！", [this] { svr->execQuery(openPositions(scope_.institution), positions_); }))
        return;
    positionGrid_->fitColumns();
    if (!buildTrees())
        return;
    // Codes can be matched to nodes only once the trees are filled, so the current position is
    // shown after buildTrees().
    showRequirements();
    resumeGrid_->fitColumns();
}

// Each tree has its own failure message, and the first failure ends the building, leaving the
// later trees empty.
bool RecommendForm::buildTrees()
{
    for (const CodeTree& tree : kCodeTrees) {
        if (!isShown(tree))
            continue;
        if (!attempt(tree.failure, [&] {
                fillTree(requirements_.at(tree.criterion), svr->getDataCache()->cachedData(tree.table), tree);
            }))
            return false;
    }
    return attempt("构建外语要求树失败！", [this] { fillLanguageTree(language_, languageTable()); });
}

void RecommendForm::showRequirements()
{
    const Row row = positions_.current();
    for (const auto& [column, requirement] : requirements_)
        requirement->showCode(row.largeInteger(column));
    const qint64 language = row.largeInteger("wyyz_h");
    // Joins the two columns into the key used by the language tree: language 2 with level 3 shows
    // 1020003, and with level -1 shows 1020000, the language itself. No language gives 0.
    language_->showCode(language > 0 ? languageKey(language, row.largeInteger("wysp_h")) : 0);
    // Any major number below 1, such as -1, means that the position is open to all majors.
    anyMajor_->setChecked(row.largeInteger("yxzy_h") < 1);
    salary_->showCode(row.largeInteger("yxyq"));
}

// Loads the résumés of the current major, marking those already recommended to the current
// position. Without a position the list still loads, but recommend() then refuses to send.
void RecommendForm::listResumes()
{
    if (majors_.isEmpty())
        return showWarning("专业为空！");
    // The old name search is removed first, or it would hide rows of the new list.
    nameFinder_->clear();
    resumes_.clearFilter();
    const Row major = majors_.current();
    std::optional<std::pair<QString, QString>> position;
    if (hasPositions())
        position = {positions_.current().text("zpzw_h"), positions_.current().text("qyhy_h")};
    const std::optional<RowSet> found = attempt("查询失败！", [&] {
        return svr->execQuery(
            majorResumes(scope_, major.largeInteger("yxzy_h"),
                         position ? std::optional(position->first.toLongLong()) : std::nullopt));
    });
    // After a failed query the old rows, heading and loadedPosition_ stay together, so they still
    // agree.
    if (!found)
        return;
    // The keys change with the list, so that recommendations go to the position that the heading names.
    loadedPosition_ = position;
    resumes_.load(withTicks(*found));
    resumeGrid_->fitColumns();
    heading_->setText(position ? concat("职位名称：", positions_.current().text("zwmc"), "  专业名称：",
                                        major.text("yxzy_mc"))
                               : concat("专业名称：", major.text("yxzy_mc")));
    count_->setText(concat("人数：", resumes_.recordCount()));
}

void RecommendForm::recommend()
{
    if (!hasPositions())
        return showWarning("推荐职位为空！");
    if (!resumes_.isOpen() || resumes_.isEmpty())
        return showWarning("未选择推荐学生简历！");
    // With the filter off, résumés ticked under different name searches are all gathered,
    // including those that were hidden a moment ago.
    resumes_.clearFilter();
    const RowSet ticked = resumes_.allRows().where([](const Row& row) { return row.integer("xz") == 1; });
    // loadedPosition_ is empty when the list was loaded without a position, even if one is current
    // by now. The count is renewed because the filter has just been removed.
    if (ticked.isEmpty() || !loadedPosition_) {
        count_->setText(concat("人数：", resumes_.recordCount()));
        return showWarning("未选择推荐学生简历！");
    }
    QString summary;
    for (const Row& resume : ticked) {
        // Stays empty unless the server answers with zero or more, and that alone decides between
        // success and failure below.
        std::optional<int> key;
        // Each résumé is a request of its own, and its failure is reported in the summary instead
        // of a separate message.
        failureOf([&] {
            const int reply = svr->execServlet("xsqz/tj_jltozpzw", {{"zpzw_h", loadedPosition_->first},
                                                                    {"qyhy_h", loadedPosition_->second},
                                                                    {"xsjl_h", resume.text("xsjl_h")}})
                                  .code(0);
            if (reply >= 0)
                key = reply;
        });
        summary += concat("学生姓名：", resume.text("xm"), key ? "   提交成功！" : "   提交失败！", "\n");
        // The tick is cleared either way. On success the reply becomes tj_h, which shows the row
        // as recommended and stops it from being ticked again; a failed row can be ticked for
        // another try.
        FieldValues values{{"xz", 0}};
        if (key)
            values.append({"tj_h", QString::number(*key)});
        resumes_.updateWhere(fieldEquals("xsjl_h", resume.value("xsjl_h")), values);
    }
    count_->setText(concat("人数：", resumes_.recordCount()));
    showMessage(summary);
}

} // namespace

QWidget* newRecommendForm()
{
    // The caller takes over the new form and has to give it a parent or delete it.
    return new RecommendForm;
}

} // namespace kovra::jobs

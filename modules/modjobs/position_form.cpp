#include "modules/modjobs/position_form.h"

#include "modules/common/actions.h"
#include "modules/modjobs/criteria.h"
#include "modules/modjobs/position_queries.h"
#include "modules/modjobs/position_rules.h"
#include "platform/widgets/binding.h"
#include "platform/widgets/choice_editors.h"
#include "platform/widgets/containers.h"
#include "platform/widgets/navigator.h"

#include <QGroupBox>
#include <QStyle>

namespace kovra::jobs {
namespace {

using Nav = RecordNavigator;

const Columns kPositionColumns{
    {"zpzw_h", "职位号"},           {"zwmc", "职位名称"},           {"qyzwbm", "职位编码"},
    {"fbsj", "职位发布时间"},       {"dqsj", "职位到期时间"},       {"qy_mc", "企业名称"},
    {"qyhy_h", "企业会员号"},       {"qydqsj", "企业到期时间"},     {"active", "是否发布", flagText},
    {"sjjp", "是否急聘", flagText}, {"sfsx", "是否实习", flagText}, {"yxyq", "月薪要求", salaryText},
    {"zprs", "招聘人数"},
};

LineEdit* digitsEdit(const QString& name, int digits)
{
    auto* edit = new LineEdit(name, digits);
    edit->setCleaner([](QString text) { return text.remove(QRegularExpression("[^0-9]")); });
    return edit;
}

class PositionForm : public TbaseModuleForm
{
public:
    PositionForm();
    void FormCreate() override;

private:
    bool loadCodeTrees();
    void showPosition();
    void enablePages(bool first, bool last);
    PositionEntries entries() const;

    void insert();
    void edit();
    void cancel();
    void submit();

    Scope scope_;
    int user_ = 0;
    Snapshot snapshot_;
    bool postAllowed_ = false;

    MemTable companies_{"kbmMemTable1"};
    MemTable positions_{"kbmMemTable2"};
    Binding companyFields_;
    Binding positionFields_;
    Grid* const companyGrid_;
    Grid* const positionGrid_;
    GuardedTabs* const tabs_ = new GuardedTabs("TePageControl1");
    GuardedTabs* const pages_ = new GuardedTabs("AdvPageControl1");
    QList<QWidget*> editorPages_;
    Nav* const navigator_;
    QLabel* const record_ = label("当前记录：0", "TeLabel21");

    // The texts take no more bytes than their columns hold.
    LineEdit* const name_ = new LineEdit("DBAdvEdit1", 60);
    LineEdit* const number_ = digitsEdit("DBAdvEdit3", 8);
    LineEdit* const minimumAge_ = digitsEdit("DBAdvEdit4", 2);
    LineEdit* const maximumAge_ = digitsEdit("DBAdvEdit5", 2);
    LineEdit* const code_ = new LineEdit("DBAdvEdit2", 30);
    DateEdit* const expiry_ = new DateEdit("PlannerDatePicker1");
    MemoEdit* const description_ = new MemoEdit("DBMemo5", 3000, 12);
    MemoEdit* const requirements_ = new MemoEdit("DBMemo4", 3000, 12);
    MemoEdit* const application_ = new MemoEdit("DBMemo3", 3000, 12);
    MemoEdit* const benefits_ = new MemoEdit("DBMemo6", 200);
    RadioGroupEdit* const sex_ =
        new RadioGroupEdit("TeDBRadioGroup1", "性别要求", {{"男", 1}, {"女", 2}, {"不限", -1}}, 3);
    CheckEdit* const published_ = new CheckEdit("TeDBCheckBox1", "立即发布");
    CheckEdit* const urgent_ = new CheckEdit("TeDBCheckBox2", "是否急聘");
    CheckEdit* const internship_ = new CheckEdit("TeDBCheckBox3", "是否实习");
    std::map<QString, Criterion*> criteria_;
    Criterion* const language_ = new Criterion("AdvTreeComboBox8", "TeCheckBox9", true);
    Criterion* const salary_ = Criterion::salary();
};

PositionForm::PositionForm()
    : companyGrid_(new Grid("DBAdvStringGrid1", companies_, {{"qyhy_h", "会员号"}, {"qy_mc", "企业名称"}}))
    , positionGrid_(new Grid("DBAdvStringGrid2", positions_, kPositionColumns))
    , navigator_(new Nav(
          "DBAdvNavigator1", positions_,
          {Nav::First, Nav::Prior, Nav::Next, Nav::Last, Nav::Insert, Nav::Edit, Nav::Post, Nav::Cancel}))
{
    for (const CodeTree& tree : kCodeTrees) {
        criteria_[tree.criterion] = new Criterion(tree.picker, tree.box, tree.boxShown);
        criteria_[tree.criterion]->tree()->forbidTyping();
    }
    language_->tree()->forbidTyping();
    expiry_->pickFromCalendarOnly();
    for (Grid* grid : {companyGrid_, positionGrid_})
        grid->sortOnTitleClick();

    positionFields_.bind({
        {name_, "zwmc"},
        {number_, "zprs"},
        {minimumAge_, "zxnl"},
        {maximumAge_, "zdnl"},
        {code_, "qyzwbm"},
        {description_, "zwms"},
        {requirements_, "zwyq"},
        {application_, "ypyq"},
        {benefits_, "fl"},
        {sex_, "xb"},
        {published_, "active"},
        {urgent_, "sjjp"},
        {internship_, "sfsx"},
    });
    positionFields_.setTable(&positions_);
    companyFields_.setTable(&companies_);

    using namespace layout;
    const auto criterion = [&](const char* column) { return criteria_.at(column); };
    auto* firstPage =
        Column{
            Form{
                {"职位名称", name_, "招聘人数", number_},
                {"年龄要求", minimumAge_, "至", maximumAge_},
                {"职位类别", criterion("zwlb_h"), "职位性质", criterion("zwxz_h")},
                {"专业类别", criterion("zylb_h"), "工作地点", criterion("dq_gzdd")},
                {"学历要求", criterion("bxcc_h"), "有效期至", expiry_},
            },
            stretch,
        }
            .toWidget("AdvTabSheet1");
    const auto memoPage = [](const QString& name, const QString& title, MemoEdit* memo) {
        return Group(title, grow(memo)).toWidget(name);
    };
    auto* lastPage =
        Column{
            Form{
                {"月薪", salary_, "职位编码", code_},
                {"面向专业", criterion("yxzy_h"), "生源所在地", criterion("dq_syd")},
                {"计算机水平", criterion("jsjsp_h"), "外语要求", language_},
            },
            Line{sex_, published_, urgent_, internship_, stretch},
            grow(Group("福利(100字以内)", grow(benefits_))),
        }
            .toWidget("AdvTabSheet5");
    pages_->usePictureTabs();
    const std::pair<QWidget*, std::pair<QStyle::StandardPixmap, const char*>> pages[]{
        {firstPage, {QStyle::SP_FileDialogDetailedView, "基本信息"}},
        {memoPage("AdvTabSheet2", "职位描述（1500字以内）", description_), {QStyle::SP_FileIcon, "职位描述"}},
        {memoPage("AdvTabSheet3", "职位要求（1500字以内）", requirements_),
         {QStyle::SP_FileDialogInfoView, "职位要求"}},
        {memoPage("AdvTabSheet4", "应聘要求（1500字以内）", application_),
         {QStyle::SP_FileDialogContentsView, "应聘要求"}},
        {lastPage, {QStyle::SP_DirIcon, "其他要求"}},
    };
    for (const auto& [page, look] : pages) {
        pages_->addPictureTab(page, style()->standardIcon(look.first), look.second);
        editorPages_.append(page);
    }

    auto* details =
        Form{
            {"联系人", companyFields_.label("lxr")},    {"联系电话", companyFields_.label("lxdh")},
            {"联系地址", companyFields_.label("lxdz")}, {"主页", companyFields_.label("http")},
            {"到期时间", companyFields_.label("dqsj")}, {"邮件地址", companyFields_.label("email")},
        }
            .toWidget("TePanel2");
    tabs_->addTab(Column{grow(positionGrid_)}.toWidget("TeTabSheet1"), "已发布职位");
    tabs_->addTab(Column{grow(pages_)}.toWidget("TeTabSheet2"), "新建修改职位");
    tabs_->setChangeGuard([this](int) { return !positions_.isEditing(); });
    QWidget* companies =
        Column{label("      授权单位："), grow(Splitter{Qt::Vertical, {grow(companyGrid_), details}})}
            .toWidget("TePanel1");
    companies->setMaximumWidth(companies->fontMetrics().averageCharWidth() * 48);
    Line{companies, grow(Column{grow(tabs_), Line{navigator_, record_, stretch}})}.attachTo(this);

    navigator_->setHandler(Nav::Insert, [this] { insert(); });
    navigator_->setHandler(Nav::Edit, [this] { edit(); });
    navigator_->setHandler(Nav::Post, [this] { submit(); });
    navigator_->setHandler(Nav::Cancel, [this] { cancel(); });
    positions_.setBeforePost([this] {
        if (!std::exchange(postAllowed_, false))
            refusePost();
    });
    on(&positions_, &MemTable::currentChanged, this, [this] {
        if (!positions_.isEditing())
            showPosition();
    });
    on(positionGrid_, &Grid::rowActivated, this, [this] { tabs_->setCurrentIndex(1); });
    enablePages(false, false);
}

void PositionForm::FormCreate()
{
    if (!attempt("查询失败！", [this] {
            user_ = svr->getContext()->getInteger("login.yx_uid");
            svr->execQuery(authorisingCompanies(user_), companies_);
        }))
        return;
    companyGrid_->fitColumns();
    if (!attempt("获取当前年份失败！", [this] { scope_ = Scope::current(); })
        || !attempt("查询失败！", [this] { svr->execQuery(publishedPositions(user_), positions_); }))
        return;
    positionGrid_->fitColumns();
    if (!loadCodeTrees())
        return;
    showPosition();
}

bool PositionForm::loadCodeTrees()
{
    QMap<QString, RowSet> tables;
    if (!attempt("获取码表失败！", [&] {
            for (const CodeTree& tree : kCodeTrees)
                tables[tree.criterion] = tree.table.isEmpty() ? univCache().getZyList()
                                                              : svr->getDataCache()->cachedData(tree.table);
        }))
        return false;
    for (const CodeTree& tree : kCodeTrees)
        if (!attempt(tree.failure,
                     [&] { fillTree(criteria_.at(tree.criterion), tables[tree.criterion], tree); }))
            return false;
    return attempt("构建外语要求树失败！", [this] { fillLanguageTree(language_, languageTable()); });
}

/// The current position in the editor, which only shows it.
void PositionForm::showPosition()
{
    record_->setText(concat("当前记录：", positions_.recNo(), "/", positions_.recordCount()));
    const Row row = positions_.current();
    for (const CodeTree& tree : kCodeTrees)
        criteria_.at(tree.criterion)->showCode(row.largeInteger(tree.criterion));
    const qint64 language = row.largeInteger("wyyz_h");
    language_->showCode(language > 0 ? languageKey(language, row.largeInteger("wysp_h")) : 0);
    if (!row.isNull("dqsj"))
        expiry_->setValue(row.value("dqsj"));
    salary_->showCode(row.largeInteger("yxyq"));
    enablePages(false, false);
    companyGrid_->setEnabled(true);
}

void PositionForm::enablePages(bool first, bool last)
{
    for (int i = 0; i < editorPages_.size(); ++i)
        editorPages_[i]->setEnabled(i < editorPages_.size() - 1 ? first : last);
}

PositionEntries PositionForm::entries() const
{
    PositionEntries e{
        .name = name_->text(),
        .number = number_->text(),
        .minimumAge = minimumAge_->text(),
        .maximumAge = maximumAge_->text(),
        .sex = sex_->value().toString(),
        .salary = salary_->value(),
        .negotiable = salary_->box()->isChecked(),
        .code = code_->text(),
        .expiry = expiry_->date(),
        .published = published_->isChecked(),
        .urgent = urgent_->isChecked(),
        .internship = internship_->isChecked(),
        .description = description_->text(),
        .requirements = requirements_->text(),
        .application = application_->text(),
        .benefits = benefits_->text(),
        .language = language_->value(),
    };
    for (const auto& [column, criterion] : criteria_)
        e.criteria.insert(column, criterion->value());
    return e;
}

void PositionForm::insert()
{
    if (!companies_.isOpen() || companies_.isEmpty())
        return showWarning("无授权企业可发布职位！");
    salary_->tick();
    for (const CodeTree& tree : kCodeTrees)
        criteria_.at(tree.criterion)->tick();
    language_->tick();
    enablePages(true, false);
    positions_.append();
    positions_.set("active", 1);
    positions_.set("xb", -1);
    positions_.set("sjjp", 0);
    positions_.set("sfsx", 0);
    companyGrid_->setEnabled(false);
    tabs_->setCurrentIndex(1);
}

void PositionForm::edit()
{
    if (!positions_.isOpen() || positions_.isEmpty())
        return showWarning("无已发布职位可修改！");
    tabs_->setCurrentIndex(1);
    snapshot_ = snapshotOf(entries());
    enablePages(true, true);
    positions_.edit();
    positions_.set("zwmc", name_->text());
}

void PositionForm::cancel()
{
    positions_.cancel();
    showPosition();
}

void PositionForm::submit()
{
    const bool inserting = positions_.state() == MemTable::State::Insert;
    const Row company = companies_.current();
    const QDateTime limit = inserting ? company.dateTime("dqsj") : positions_.current().dateTime("qydqsj");
    const PositionEntries now = entries();
    if (const std::optional<QString> fault = positionFault(now, limit))
        return showWarning(*fault);

    const RequestFields request =
        inserting ? addRequest(now, scope_.year, company.text("qyhy_h"))
                  : modifyRequest(now, snapshot_, positions_.current().text("zpzw_h"), scope_.year);
    const std::optional<int> reply =
        replyCode("提交失败！", inserting ? "xsqz/addzpzw" : "xsqz/modifyzpzw", request);
    if (!reply)
        return;
    if (*reply < 0)
        return showFailure(tools::rvToString(*reply));
    if (inserting) {
        positions_.set("zpzw_h", *reply);
        positions_.set("qyhy_h", company.value("qyhy_h"));
        positions_.set("qy_mc", company.value("qy_mc"));
        positions_.set("qydqsj", company.value("dqsj"));
    }
    showMessage("提交成功！");
    const QMap<QString, QString> sent = rowUpdateOf(request);
    for (auto field = sent.begin(); field != sent.end(); ++field)
        positions_.set(field.key(), field.value().toLongLong());
    positions_.set("dqsj", QDateTime(expiry_->date(), {}));
    postAllowed_ = true;
    positions_.post();
    enablePages(false, false);
    companyGrid_->setEnabled(true);
    showPosition();
}

} // namespace

QWidget* newPositionForm()
{
    return new PositionForm;
}

} // namespace kovra::jobs

#include "modules/modinternships/record_form.h"

#include "framework/module.h"
#include "modules/modinternships/record_queries.h"
#include "modules/modinternships/record_rules.h"
#include "platform/widgets/binding.h"
#include "platform/widgets/containers.h"
#include "platform/widgets/navigator.h"

#include <QPushButton>
#include <QScopedValueRollback>

namespace kovra::internships {
namespace {

using Nav = RecordNavigator;

constexpr char kBusyWarning[] = "当前处于编辑或插入状态，先取消或保存后再做此操作！";
constexpr int kRowHeight = 21;
constexpr int kCurrentRowHeight = 70;
/// What "fwzx/sxjg/del" answers for a record that a résumé uses.
constexpr int kUsedByResume = 100;

const Columns kColumns{
    {"grll_h", "履历号"},         {"xxgz", "履历类型", typeName}, {"dwmc", "单位名称"},
    {"zwmc", "职务名称"},         {"comm", "工作描述"},           {"kssj", "开始时间"},
    {"jssj", "结束时间"},         {"hy_mc", "行业名称 "},         {"ext_int1", "单位评价等级"},
    {"ext_int2", "学生评价等级"}, {"ext_char1", "用人单位评价"},  {"ext_char2", "学生评价"},
};

LineEdit* gradeEdit(const QString& name)
{
    auto* edit = new LineEdit(name, 3);
    edit->setCleaner([](QString text) { return text.remove(QRegularExpression("[^0-9]")); });
    return edit;
}

class RecordForm : public TbaseModuleForm
{
public:
    RecordForm();
    void FormCreate() override;

private:
    void logIn();
    void add();
    void modify();
    void post();
    void cancel();
    void remove();

    void followRow();
    void showDates();
    void showEvaluation();
    void setPanels(bool record, bool evaluation);
    RecordEntries entries() const;
    bool isInternship() const { return records_.current().integer("xxgz") == Internship; }

    int institution_ = 0;
    qint64 member_ = 0;
    Noted noted_;
    Changed changed_;
    bool postAllowed_ = false;
    bool showingDates_ = false;

    MemTable records_{"kbmMemTable1"};
    Binding fields_;
    LineEdit* const login_ = new LineEdit("AdvEdit1");
    LineEdit* const password_ = passwordEdit("AdvEdit2");
    QPushButton* const logInButton_;
    QLabel* const member_label_ = label("登录名：  会员号：", "TeLabel3");
    Grid* const grid_;
    GuardedTabs* const pages_ = new GuardedTabs("TePageControl1");
    Nav* const navigator_;
    LookupCombo* const type_ = new LookupCombo("TeDBLookupComboBox1", {{2, "兼职"}, {3, "实习"}});
    LookupCombo* const trade_ = new LookupCombo("TeDBLookupComboBox2");
    // The texts take no more bytes than their columns hold.
    LineEdit* const employer_ = new LineEdit("DBAdvEdit1", 100);
    LineEdit* const title_ = new LineEdit("DBAdvEdit2", 60);
    DateEdit* const start_ = new DateEdit("TeDateTimePicker1");
    DateEdit* const end_ = new DateEdit("TeDateTimePicker2");
    MemoEdit* const description_ = new MemoEdit("DBMemo1", 1000, 5);
    MemoEdit* const employerReview_ = new MemoEdit("DBMemo3", 500, 4);
    MemoEdit* const studentReview_ = new MemoEdit("DBMemo2", 500, 4);
    LineEdit* const employerGrade_ = gradeEdit("DBAdvEdit3");
    LineEdit* const studentGrade_ = gradeEdit("DBAdvEdit4");
    QWidget* recordPanel_ = nullptr;
    QWidget* evaluationPanel_ = nullptr;
};

RecordForm::RecordForm()
    : logInButton_(button("TeButton1", "登录", [this] { logIn(); }))
    , grid_(new Grid("DBAdvStringGrid1", records_, kColumns))
    , navigator_(new Nav("DBAdvNavigator1", records_,
                         {Nav::First, Nav::Prior, Nav::Next, Nav::Last, Nav::Insert, Nav::Delete, Nav::Edit,
                          Nav::Post, Nav::Cancel}))
{
    fields_.bind({
        {type_, "xxgz"},
        {trade_, "hy_h"},
        {employer_, "dwmc"},
        {title_, "zwmc"},
        {description_, "comm"},
        {employerGrade_, "ext_int1"},
        {studentGrade_, "ext_int2"},
        {employerReview_, "ext_char1"},
        {studentReview_, "ext_char2"},
    });
    fields_.setTable(&records_);
    grid_->setRowHeight(kRowHeight);
    grid_->setCurrentRowHeight(kCurrentRowHeight);

    using namespace layout;
    recordPanel_ =
        Form{
            {"履历类型：", type_, "行业名称：", trade_},
            {"单位名称：", employer_, "职务名称：", title_},
            {"开始时间：", start_, "结束时间：", end_},
            {"工作描述：", wide(description_)},
        }
            .toWidget("TePanel1");
    evaluationPanel_ =
        Form{
            {"单位评价等级：", employerGrade_, "学生评价等级：", studentGrade_},
            {"学生评价：", wide(studentReview_)},
            {"用人单位评价：", wide(employerReview_)},
        }
            .toWidget("TePanel2");
    pages_->addTab(Column{grow(grid_)}.toWidget("TeTabSheet1"), "履历列表");
    pages_->addTab(Column{recordPanel_, evaluationPanel_, stretch}.toWidget("TeTabSheet2"), "编辑履历");
    pages_->setChangeGuard([this](int) {
        showEvaluation();
        return !records_.isEditing();
    });
    Column{
        Line{"登录名：", sized(login_, 14), "密码：", sized(password_, 14), logInButton_, stretch},
        grow(pages_),
        Line{navigator_, member_label_, stretch},
    }
        .attachTo(this);
    setPanels(false, false);

    navigator_->setHandler(Nav::Insert, [this] { add(); });
    navigator_->setHandler(Nav::Edit, [this] { modify(); });
    navigator_->setHandler(Nav::Post, [this] { post(); });
    navigator_->setHandler(Nav::Cancel, [this] { cancel(); });
    navigator_->setHandler(Nav::Delete, [this] { remove(); });
    records_.setBeforePost([this] {
        if (!std::exchange(postAllowed_, false))
            refusePost(kBusyWarning);
    });
    for (LineEdit* box : {login_, password_})
        onEnter(box, [this] {
            logIn();
            logInButton_->setFocus();
        });
    on(&records_, &MemTable::currentChanged, this, [this] { followRow(); });
    on(grid_, &Grid::rowActivated, this, [this] { pages_->setCurrentIndex(1); });
    on(type_, &LookupCombo::edited, this, [this] { showEvaluation(); });
    on(description_, &MemoEdit::edited, this, [this] { changed_.description = true; });
    on(employerReview_, &MemoEdit::edited, this, [this] { changed_.employerReview = true; });
    on(studentReview_, &MemoEdit::edited, this, [this] { changed_.studentReview = true; });
    for (auto [picker, field] : {std::pair{start_, "kssj"}, std::pair{end_, "jssj"}})
        on(picker, &QDateEdit::dateChanged, this, [this, field](QDate date) {
            if (!showingDates_ && records_.isEditing())
                records_.set(field, QDateTime(date, {}));
        });
}

void RecordForm::FormCreate()
{
    if (!attempt("获取缓存失败！", [this] { institution_ = svr->getContext()->getInteger("login.yx_h"); }))
        return;
    attempt("获取码表失败！", [this] {
        trade_->setChoices(choicesOf(svr->getDataCache()->cachedData("c_hy"), "hy_h", "hy_mc"));
    });
}

void RecordForm::logIn()
{
    const QString login = trim(login_->text());
    const QString password = trim(password_->text());
    if (login.isEmpty())
        return showFailure("登录名为空！");
    if (password.isEmpty())
        return showFailure("密码为空！");
    member_label_->setText("登录名：  会员号：");
    records_.close();
    setPanels(false, false);
    const std::optional<RowSet> account =
        attempt("登录失败！", [&] { return svr->execQuery(memberAccount(login, password)); });
    if (!account)
        return;
    if (account->isEmpty() || account->first().integer("yx_h") != institution_)
        return showFailure("登录失败！");
    const qint64 member = account->first().largeInteger("xshy_h");
    if (!attempt("登录失败！", [&] { svr->execQuery(memberRecords(member), records_); }))
        return;
    member_ = member;
    showMessage("登录成功！");
    member_label_->setText(concat("登录名：", login, "  会员号：", member));
    grid_->fitColumns();
    followRow();
}

void RecordForm::followRow()
{
    showDates();
    showEvaluation();
}

void RecordForm::showDates()
{
    if (!records_.isOpen())
        return;
    const QScopedValueRollback showing(showingDates_, true);
    const Row row = records_.current();
    for (auto [picker, field] : {std::pair{start_, "kssj"}, std::pair{end_, "jssj"}})
        if (!row.isNull(field))
            picker->setDate(row.dateTime(field).date());
}

void RecordForm::showEvaluation()
{
    evaluationPanel_->setVisible(type_->key() != PartTime);
}

void RecordForm::setPanels(bool record, bool evaluation)
{
    recordPanel_->setEnabled(record);
    evaluationPanel_->setEnabled(evaluation);
}

RecordEntries RecordForm::entries() const
{
    return {.type = type_->key().value_or(0),
            .employer = employer_->text(),
            .title = title_->text(),
            .description = description_->text(),
            .start = QDateTime(start_->date(), {}),
            .end = QDateTime(end_->date(), {}),
            .trade = keyValue(trade_->key()),
            .employerGrade = employerGrade_->text(),
            .studentGrade = studentGrade_->text(),
            .employerReview = employerReview_->text(),
            .studentReview = studentReview_->text()};
}

void RecordForm::add()
{
    pages_->setCurrentIndex(1);
    records_.append();
    records_.set("grll_h", 0);
    type_->setEnabled(true);
    changed_ = {};
    setPanels(true, true);
    showEvaluation();
}

void RecordForm::modify()
{
    pages_->setCurrentIndex(1);
    records_.edit();
    type_->setEnabled(false);
    changed_ = {};
    noted_ = notedOf(entries());
    setPanels(true, isInternship());
}

void RecordForm::post()
{
    const bool adding = records_.state() == MemTable::State::Insert;
    logInButton_->setFocus();
    RecordEntries now = entries();
    if (const std::optional<QString> fault = recordFault(now, adding))
        return showFailure(*fault);
    std::optional<RequestFields> request;
    if (adding)
        request = addRequest(now, member_);
    else
        request = modifyRequest(now, noted_, changed_, records_.current().text("grll_h"));
    if (request) {
        const std::optional<ValueList> reply = attempt("提交失败！", [&] {
            return svr->execServlet(adding ? "fwzx/sxjg/add" : "fwzx/sxjg/modify", *request);
        });
        if (!reply)
            return;
        if (reply->code(0) < 0)
            return showFailure(tools::rvToString(reply->code(0)));
        if (adding)
            records_.set("grll_h", reply->code(0));
    }
    records_.set("hy_mc", trade_->currentText());
    records_.set("kssj", now.start);
    records_.set("jssj", now.end);
    postAllowed_ = true;
    records_.post();
    changed_ = {};
    setPanels(false, false);
    showMessage("提交成功！");
    grid_->fitColumns();
}

void RecordForm::cancel()
{
    logInButton_->setFocus();
    records_.cancel();
    showDates();
    setPanels(false, false);
}

void RecordForm::remove()
{
    if (records_.state() == MemTable::State::Insert)
        return showMessage("处于插入状态，不能删除！");
    if (!confirm("您确定删除该条记录？", "确认"))
        return;
    const std::optional<ValueList> reply = attempt("删除失败！", [&] {
        return svr->execServlet("fwzx/sxjg/del", {{"grll_h", records_.current().text("grll_h")}});
    });
    if (!reply)
        return;
    const int code = reply->code(0);
    if (code < 0)
        return showFailure(tools::rvToString(code));
    if (code == kUsedByResume)
        return showFailure("删除失败，学生已经将此履历添加到简历中，不能删除！");
    records_.remove();
    followRow();
}

} // namespace

QWidget* newRecordForm()
{
    return new RecordForm;
}

} // namespace kovra::internships

#include "modules/modteachers/teacher_form.h"

#include "framework/module.h"
#include "modules/modteachers/teacher_rules.h"
#include "platform/data/error.h"
#include "platform/widgets/binding.h"
#include "platform/widgets/choice_editors.h"
#include "platform/widgets/containers.h"
#include "platform/widgets/navigator.h"

namespace kovra::teachers {
namespace {

const Columns kColumns{{"teacher_h", "教师会员号"},
                       {"xm", "姓名"},
                       {"login", "登录名"},
                       {"xb", "性别", words({{1, "男"}, {2, "女"}})},
                       {"active", "是否活动", words({{1, "是"}, {0, "否"}})},
                       {"email", "邮件地址"},
                       {"lxdz", "联系地址"},
                       {"lxdh", "联系电话"},
                       {"sfz_h", "身份证号"},
                       {"zhzc", "最后职称"}};

class TeacherForm : public TbaseModuleForm
{
public:
    TeacherForm();
    void FormCreate() override;

private:
    void refresh();
    void create();
    void edit();
    void submit();
    void cancel();
    TeacherEntry entry() const;
    /// The boxes that the user may change now; the rest are disabled.
    void openBoxes(const QList<QWidget*>& boxes);

    QString institution_;
    MemTable teachers_{"kbmMemTable1"};
    Binding binding_;
    TeacherEntry before_;
    bool mayPost_ = false;
    Grid* const grid_ = new Grid("DBAdvStringGrid1", teachers_, kColumns);
    GuardedTabs* const tabs_ = new GuardedTabs("TePageControl1");
    LineEdit* const key_ = new LineEdit("DBAdvEdit1");
    LineEdit* const login_ = new LineEdit("DBAdvEdit2", 30);
    LineEdit* const name_ = new LineEdit("DBAdvEdit3", 30);
    LineEdit* const password_ = passwordEdit("AdvEdit1");
    LineEdit* const confirmation_ = passwordEdit("AdvEdit2");
    LineEdit* const phone_ = new LineEdit("DBAdvEdit4", 40);
    LineEdit* const address_ = new LineEdit("DBAdvEdit5", 100);
    LineEdit* const idNumber_ = new LineEdit("DBAdvEdit6");
    LineEdit* const email_ = new LineEdit("DBAdvEdit7", 60);
    LineEdit* const title_ = new LineEdit("DBAdvEdit8", 40);
    RadioGroupEdit* const sex_ = new RadioGroupEdit("TeDBRadioGroup1", "性别", {{"男", "1"}, {"女", "2"}}, 2);
    RadioGroupEdit* const active_ =
        new RadioGroupEdit("TeDBRadioGroup2", "是否活动", {{"是", "1"}, {"否", "0"}}, 2);
    RecordNavigator* const navigator_;
    QLabel* const count_ = label("当前记录：0", "TeLabel1");
};

TeacherForm::TeacherForm()
    : navigator_(new RecordNavigator("DBAdvNavigator1", teachers_,
                                     {RecordNavigator::First, RecordNavigator::Prior, RecordNavigator::Next,
                                      RecordNavigator::Last, RecordNavigator::Insert, RecordNavigator::Edit,
                                      RecordNavigator::Post, RecordNavigator::Cancel}))
{
    setWindowTitle("教师会员");
    idNumber_->setMaxLength(18);
    key_->setEnabled(false);
    binding_.bind({
        {key_, "teacher_h"},
        {login_, "login"},
        {name_, "xm"},
        {phone_, "lxdh"},
        {address_, "lxdz"},
        {idNumber_, "sfz_h"},
        {email_, "email"},
        {title_, "zhzc"},
        {sex_, "xb"},
        {active_, "active"},
    });
    binding_.setTable(&teachers_);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->sortOnTitleClick();

    using namespace layout;
    auto* editor = new QWidget;
    Column{Line{Form{{"教师号", sized(key_, 16), "登录名", sized(login_, 16)},
                     {"姓名", sized(name_, 16), "联系电话", sized(phone_, 16)},
                     {"密码", sized(password_, 16), "确认密码", sized(confirmation_, 16)},
                     {"联系地址", wide(sized(address_, 46))},
                     {"身份证号", sized(idNumber_, 16), "邮件地址", sized(email_, 16)},
                     {"最后职称", sized(title_, 16)}},
                stretch},
           Line{sex_, active_, stretch}, stretch}
        .attachTo(editor);
    tabs_->addTab(grid_, "教师会员信息");
    tabs_->addTab(editor, "编辑信息");
    tabs_->setChangeGuard([this](int) { return !teachers_.isEditing(); });
    Column{grow(tabs_), Line{navigator_, count_, stretch}.toWidget("TePanel1")}.attachTo(this);

    navigator_->setHandler(RecordNavigator::Insert, [this] { create(); });
    navigator_->setHandler(RecordNavigator::Edit, [this] { edit(); });
    navigator_->setHandler(RecordNavigator::Post, [this] { submit(); });
    navigator_->setHandler(RecordNavigator::Cancel, [this] { cancel(); });
    // Only a submission that the server accepted posts the row.
    teachers_.setBeforePost([this] {
        if (!std::exchange(mayPost_, false))
            throw Abort();
    });
    on(&teachers_, &MemTable::currentChanged, this, [this] {
        if (!teachers_.isEditing())
            refresh();
    });
    on(grid_, &Grid::rowActivated, this, [this] { tabs_->setCurrentIndex(1); });
}

void TeacherForm::FormCreate()
{
    institution_ = svr->getContext()->getAttribute("login.yx_h");
    attempt("查询失败！", [this] { svr->execQuery(teachersOf(institution_), teachers_); });
    refresh();
}

void TeacherForm::refresh()
{
    count_->setText(concat("当前记录：", teachers_.recNo(), "/", teachers_.recordCount()));
    password_->clear();
    confirmation_->clear();
    openBoxes({});
}

void TeacherForm::openBoxes(const QList<QWidget*>& boxes)
{
    for (QWidget* box : std::initializer_list<QWidget*>{login_, name_, password_, confirmation_, phone_,
                                                        address_, idNumber_, email_, title_, sex_, active_})
        box->setEnabled(boxes.contains(box));
}

void TeacherForm::create()
{
    if (teachers_.isEditing())
        teachers_.cancel();
    tabs_->setCurrentIndex(1);
    teachers_.append();
    teachers_.set("xb", 1);
    teachers_.set("active", 1);
    refresh();
    openBoxes({password_, confirmation_, login_, name_, phone_, address_, idNumber_, email_, title_, sex_,
               active_});
}

void TeacherForm::edit()
{
    if (teachers_.isEmpty())
        return showWarning("无信息可修改！");
    tabs_->setCurrentIndex(1);
    before_ = entry();
    teachers_.edit();
    openBoxes({password_, confirmation_, name_, phone_, address_, idNumber_, email_, title_, sex_, active_});
}

TeacherEntry TeacherForm::entry() const
{
    return {.key = key_->text(),
            .login = login_->text(),
            .name = name_->text(),
            .password = password_->text(),
            .confirmation = confirmation_->text(),
            .phone = phone_->text(),
            .address = address_->text(),
            .idNumber = idNumber_->text(),
            .email = email_->text(),
            .title = title_->text(),
            .sex = sex_->value().toString(),
            .active = active_->value().toString()};
}

void TeacherForm::submit()
{
    const bool isNew = teachers_.state() == MemTable::State::Insert;
    const TeacherEntry entered = entry();
    if (const QString faults = isNew ? newTeacherFaults(entered) : changedTeacherFaults(entered);
        !faults.isEmpty())
        return showWarning(faults);
    if (isNew) {
        const std::optional<int> reply = attempt("提交失败！", [&] {
            return svr->execServlet("teacher/addteacher", newTeacherRequest(entered, institution_)).code();
        });
        if (!reply)
            return;
        if (*reply < 0)
            return showFailure(tools::rvToString(*reply));
        teachers_.set("teacher_h", *reply);
        teachers_.set("login", institution_ + trim(entered.login));
        showMessage("提交成功！登录名：" + login_->text());
    } else {
        const TeacherChange change = teacherChange(entered, before_);
        if (!change.isEmpty) {
            const std::optional<int> reply = attempt("提交失败！", [&] {
                return svr->execServlet("teacher/modifyteacher", change.fields).code();
            });
            if (!reply)
                return;
            if (*reply < 0)
                return showFailure(tools::rvToString(*reply));
        }
        showMessage("提交成功！"); // Also when nothing had changed and nothing was sent.
    }
    mayPost_ = true;
    teachers_.post();
    refresh();
}

void TeacherForm::cancel()
{
    teachers_.cancel();
    refresh();
}

} // namespace

QWidget* newTeacherForm()
{
    return new TeacherForm;
}

} // namespace kovra::teachers

#include "framework/module.h"
#include "modules/common/actions.h"
#include "modules/common/scope.h"
#include "modules/modusers/user_book.h"
#include "modules/modusers/user_queries.h"
#include "platform/data/filter.h"
#include "platform/widgets/choice_editors.h"
#include "platform/widgets/containers.h"

#include <QCursor>
#include <QGroupBox>
#include <QPlainTextEdit>

namespace kovra::users {

QStringList UserBook::treeKeys() const
{
    QStringList keys;
    for (const TreeUser& user : treeUsers)
        keys.append(user.key);
    return keys;
}

bool UserBook::hasDependants(const QString& user) const
{
    for (const TreeUser& entry : treeUsers)
        if (entry.key == user)
            return entry.hasDependants;
    return false;
}

namespace {

// The key columns are there, hidden.
const Columns kRoleColumns{tickColumn("tick", "选择"),
                           {"yxjs_mc", "角色名称"},
                           {"yxjs_h", "角色号"},
                           {"gnlx", "功能类型"},
                           {"link", "具有该功能用户", {}, GridColumn::Kind::Text, {}, Qt::blue}};
const Columns kMajorColumns{tickColumn("tick", "选择"),
                            {"yxzy_mc", "专业名称"},
                            {"yxzy_h", "专业号"},
                            {"bxcc_h", "学历号"},
                            {"bxcc_mc", "学历名称"},
                            {"xz", "学制"},
                            {"xq_x", "校区"},
                            {"x", "系"},
                            {"link", "管辖专业用户", {}, GridColumn::Kind::Text, {}, Qt::blue}};

/// Who holds a role or manages a major, and what a role lets one do. It hides itself when left.
class HoldersPopUp : public PopUpPanel
{
public:
    HoldersPopUp()
        : PopUpPanel("userMngForm_js", nullptr)
    {
        for (QPlainTextEdit* memo : {functions_, holders_})
            memo->setReadOnly(true);
        using namespace layout;
        Column{functionsBox_, holdersBox_}.attachTo(this);
        Column{functions_}.attachTo(functionsBox_);
        Column{holders_}.attachTo(holdersBox_);
        resize(em(22), em(24));
    }

    void show(const QString& caption, const QStringList& holders, const std::optional<QStringList>& functions)
    {
        holdersBox_->setTitle(caption);
        holders_->setPlainText(holders.join('\n'));
        functionsBox_->setVisible(functions.has_value());
        functions_->setPlainText(functions.value_or(QStringList()).join('\n'));
        popUp(QCursor::pos());
    }

private:
    QGroupBox* const functionsBox_ = named<QGroupBox>("GroupBox1", "功能说明");
    QGroupBox* const holdersBox_ = named<QGroupBox>("GroupBox2");
    QPlainTextEdit* const functions_ = named<QPlainTextEdit>("Memo1");
    QPlainTextEdit* const holders_ = named<QPlainTextEdit>("Memo2");
};

class UserDialog : public TbaseDialogForm
{
public:
    UserDialog(QWidget* owner, UserBook& book, const std::optional<UserOriginal>& original);
    ~UserDialog() override;

private:
    void submit();
    void create(const UserEntry& entry);
    void modify(const UserEntry& entry);
    /// The ticked keys of every row, shown or not, in the grid's order; nothing when the question about
    /// no role was answered No.
    std::optional<QString> tickedRoles();
    QString tickedMajors() const;
    void tickBand(int band);
    void findMajors();
    void showHolders(Grid* grid, const QModelIndex& cell);
    /// The rows of one user: those of the ticked choices.
    void appendMembers(MemTable& members, const Row& user, MemTable& choices, const QString& key,
                       const QString& name);
    bool renewMembers(MemTable& members, const Row& user, MemTable& choices, const QString& key,
                      const QString& name, const Sql& reload, const QString& failure);
    UserEntry entry();

    UserBook& book_;
    std::optional<UserOriginal> original_;
    QLabel* const key_ = label({}, "DBText1");
    QLabel* const creator_ = label({}, "DBText2");
    QLabel* const logins_ = label({}, "DBText3");
    QLabel* const lastLogin_ = label({}, "DBText4");
    LineEdit* const login_ = new LineEdit("DBAdvEdit3", 30);
    LineEdit* const name_ = new LineEdit("DBAdvEdit2", 30);
    LineEdit* const password_ = passwordEdit("AdvEdit1");
    LineEdit* const confirmation_ = passwordEdit("AdvEdit2");
    RadioGroupEdit* const active_ =
        new RadioGroupEdit("TeDBRadioGroup1", "是否活动", {{"是", "1"}, {"否", "0"}}, 2);
    Grid* const roles_;
    Grid* const majors_;
    LineEdit* const majorName_ = new LineEdit("Edit1");
    QWidget* const finder_;
    HoldersPopUp* popUp_ = nullptr;
};

UserDialog::UserDialog(QWidget* owner, UserBook& book, const std::optional<UserOriginal>& original)
    : TbaseDialogForm(owner, "university_xtgl_userMngForm_yhxx", "用户信息")
    , book_(book)
    , original_(original)
    , roles_(new Grid("AdvStringGrid2", book.roleChoices, kRoleColumns))
    , majors_(new Grid("AdvStringGrid1", book.majorChoices, kMajorColumns))
    , finder_(layout::Line{"输入专业名称查找：", layout::sized(majorName_, 20),
                           button("Button3", "隐藏", [this] { finder_->hide(); }), layout::stretch}
                  .toWidget("Panel2"))
{
    using namespace layout;
    auto* tabs = named<QTabWidget>("PageControl1");
    Column{grow(Tabs{tabs,
                     {
                         {"基本信息", Column{Form{{"用户号：", key_},
                                                  {"父用户：", creator_},
                                                  {"登录名：", sized(login_, 20)},
                                                  {"姓名：", sized(name_, 20)},
                                                  {"密码：", Line{sized(password_, 20), "（长度不少于6位）"}},
                                                  {"确认密码：", sized(confirmation_, 20)},
                                                  {"登录次数：", logins_},
                                                  {"登录时间：", lastLogin_}},
                                             Line{active_, stretch}, stretch}},
                         {"功能权限", grow(roles_)},
                         {"管辖专业", Column{finder_, grow(majors_)}},
                     }}),
           Buttons{defaultButton("Button1", "提交", [this] { submit(); }), cancelButton(this, "Button2")}}
        .attachTo(this);
    // Read once the dialog owns its widgets: a row without one of these fields leaves none behind.
    const Row user = book.users.current();
    key_->setText(user.text("yx_uid"));
    creator_->setText(user.text("myowner"));
    logins_->setText(user.text("dlcs"));
    lastLogin_->setText(user.text("zhdlsj"));
    login_->setText(user.text("login"));
    login_->setEnabled(!original);
    name_->setText(user.text("xm"));
    active_->setValue(user.text("active"));
    tabs->setCurrentIndex(0);
    finder_->hide();
    roles_->setColumnHidden(2, true);
    majors_->setColumnHidden(2, true);
    majors_->setColumnHidden(3, true);

    popupMenu(roles_, "PopupMenu2",
              {{"N7", "全选", [this] { roles_->SetAllTicks(true); }},
               {"N8", "取消选择", [this] { roles_->SetAllTicks(false); }}});
    popupMenu(majors_, "PopupMenu1",
              {{"N1", "全选", [this] { majors_->SetAllTicks(true); }},
               {"N2", "取消选择", [this] { majors_->SetAllTicks(false); }},
               separator,
               {"N4", "选中本科以上", [this] { tickBand(0); }},
               {"N5", "选中本科", [this] { tickBand(1); }},
               {"N6", "选中本科以下", [this] { tickBand(2); }},
               separator,
               {"N10", "查找专业", [this] {
                    finder_->show();
                    majorName_->setFocus();
                }}});
    on(majorName_, &LineEdit::edited, this, [this] { findMajors(); });
    for (Grid* grid : {roles_, majors_})
        on(grid, &QTableView::pressed, this,
           [this, grid](const QModelIndex& cell) { showHolders(grid, cell); });
    resize(em(60), em(36));
}

UserDialog::~UserDialog()
{
    // Whatever was not submitted goes back to what is stored.
    if (book_.users.isEditing())
        book_.users.cancel();
    book_.majorChoices.setFilter("shown=1");
    delete popUp_;
}

UserEntry UserDialog::entry()
{
    return {.key = key_->text(),
            .name = name_->text(),
            .login = login_->text(),
            .password = password_->text(),
            .confirmation = confirmation_->text(),
            .active = active_->value().toString(),
            .roles = {},
            .majors = tickedMajors()};
}

std::optional<QString> UserDialog::tickedRoles()
{
    const QString roles = book_.roleChoices.allRows().where("tick", 1).texts("yxjs_h").join(',');
    const Prompt question{
        Prompt::Kind::Warning, "该用户未分配任何角色，您是否要提交？", {}, {{Answer::Yes}, {Answer::No}}};
    if (roles.isEmpty() && desktop().show(question) != Answer::Yes)
        return std::nullopt;
    return roles;
}

QString UserDialog::tickedMajors() const
{
    return book_.majorChoices.allRows().where("tick", 1).texts("yxzy_h").join(',');
}

void UserDialog::submit()
{
    UserEntry entered = entry();
    const QString faults = original_ ? changedUserFaults(entered) : newUserFaults(entered);
    if (!faults.isEmpty())
        return showWarning(faults);
    const std::optional<QString> roles = tickedRoles();
    if (!roles)
        return;
    entered.roles = *roles;
    original_ ? modify(entered) : create(entered);
}

void UserDialog::create(const UserEntry& entry)
{
    const std::optional<int> reply = attempt("提交失败！", [&] {
        return svr->execServlet("usermng/adduser", newUserRequest(entry, book_.institution)).code();
    });
    if (!reply)
        return;
    if (*reply < 0)
        return showFailure(tools::rvToString(*reply));

    MemTable& users = book_.users;
    login_->setText(loginPrefix(book_.institution) + entry.login);
    users.set("yx_uid", *reply);
    users.set("owner", book_.myUid);
    users.set("myowner", book_.myName);
    users.set("login", login_->text());
    users.set("xm", entry.name);
    users.set("active", entry.active);
    users.set("dlcs", 0);
    book_.treeUsers.append({QString::number(*reply), false});
    const Row user = users.current();
    appendMembers(book_.roleMembers, user, book_.roleChoices, "yxjs_h", "yxjs_mc");
    appendMembers(book_.majorMembers, user, book_.majorChoices, "yxzy_h", "yxzy_mc");
    showInfo("提交成功！登录名：" + login_->text());
    users.post();
    accept();
}

void UserDialog::modify(const UserEntry& entry)
{
    const bool isOneself = entry.key == book_.myUid;
    if (isOneself && !entry.roles.split(',').contains("2"))
        return showFailure("不能将自己的用户管理角色删除！");
    const UserChange change = userChange(entry, *original_, isOneself);
    if (change.activeRestored)
        active_->setValue("1");
    if (change.isEmpty)
        return showInfo("该用户信息未做修改！");
    const std::optional<int> reply =
        attempt("提交失败！", [&] { return svr->execServlet("usermng/modifyuser", change.fields).code(); });
    if (!reply)
        return;
    if (const std::optional<QString> refusal = modifyUserRefusal(*reply))
        return showFailure(*refusal);

    const Row user = book_.users.current();
    if (change.majorsSent) {
        if (isOneself)
            attempt("获取缓存失败！", [] { univCache().renewGxZyList(); });
        if (!renewMembers(book_.majorMembers, user, book_.majorChoices, "yxzy_h", "yxzy_mc",
                          majorMembers(book_.treeKeys(), book_.workYear),
                          "更新专业-用户表失败，请重新打开[用户管理]模块！"))
            return;
    }
    if (change.rolesSent
        && !renewMembers(book_.roleMembers, user, book_.roleChoices, "yxjs_h", "yxjs_mc",
                         roleMembers(book_.treeKeys()), "更新功能-用户表失败，请重新打开[用户管理]模块！"))
        return;
    showInfo(change.rolesSent && isOneself ? "提交成功！\n您修改自己角色，要重新登录才能看到效果！"
                                           : "提交成功！");
    book_.users.set("xm", entry.name);
    book_.users.set("active", active_->value());
    book_.users.post();
    accept();
}

void UserDialog::appendMembers(MemTable& members, const Row& user, MemTable& choices, const QString& key,
                               const QString& name)
{
    if (!members.isOpen())
        return;
    for (const Row& choice : choices.allRows().where("tick", 1))
        members.append({{"yx_uid", user.value("yx_uid")},
                        {"login", user.value("login")},
                        {key, choice.value(key)},
                        {name, choice.value(name)}});
}

/// A user without dependants has only their own rows replaced; otherwise the whole tree is read again, as
/// what lower users may hold follows.
bool UserDialog::renewMembers(MemTable& members, const Row& user, MemTable& choices, const QString& key,
                              const QString& name, const Sql& reload, const QString& failure)
{
    const QString uid = user.text("yx_uid");
    if (book_.hasDependants(uid))
        return attempt(failure, [&] { svr->execQuery(reload, members); });
    members.clearFilter();
    members.removeWhere(fieldEquals("yx_uid", uid));
    appendMembers(members, user, choices, key, name);
    return true;
}

void UserDialog::tickBand(int band)
{
    book_.majorChoices.updateAll([band](Row& row) {
        if (isInLevelBand(band, row.integer("bxcc_h")))
            row.set("tick", 1);
    });
}

void UserDialog::findMajors()
{
    const QString beginning = trim(majorName_->text());
    book_.majorChoices.setFilter(beginning.isEmpty() ? QString("shown=1")
                                                     : "shown=1 AND yxzy_mc=" + filterPrefix(beginning));
}

void UserDialog::showHolders(Grid* grid, const QModelIndex& cell)
{
    if (QGuiApplication::mouseButtons() != Qt::LeftButton || !cell.isValid()
        || grid->columns().value(cell.column()).field != "link")
        return;
    const bool isRole = grid == roles_;
    MemTable& choices = isRole ? book_.roleChoices : book_.majorChoices;
    const QString key = choices.record(cell.row() + 1).text(isRole ? "yxjs_h" : "yxzy_h");
    MemTable& members = isRole ? book_.roleMembers : book_.majorMembers;
    const QStringList holders = members.allRows().where(isRole ? "yxjs_h" : "yxzy_h", key).texts("login");
    if (!popUp_)
        popUp_ = new HoldersPopUp;
    if (isRole) {
        QStringList functions;
        for (const QString& line : book_.roleFunctions.value(key))
            functions.append(line.section('=', 1));
        popUp_->show("具有该功能用户", holders, functions);
    } else {
        popUp_->show("管辖该专业用户", holders, std::nullopt);
    }
}

} // namespace

bool runUserDialog(QWidget* owner, UserBook& book, const std::optional<UserOriginal>& original)
{
    UserDialog dialog(owner, book, original);
    return runModal(dialog);
}

} // namespace kovra::users

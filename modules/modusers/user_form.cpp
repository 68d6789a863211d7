#include "modules/modusers/user_form.h"

#include "framework/module.h"
#include "modules/common/export.h"
#include "modules/common/scope.h"
#include "modules/modusers/user_book.h"
#include "modules/modusers/user_queries.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QListWidget>

namespace kovra::users {
namespace {

constexpr auto kRight = Qt::AlignRight;
const Columns kColumns{{"yx_uid", "用户号", {}, GridColumn::Kind::Text, kRight},
                       {"xm", "姓名"},
                       {"login", "登录名"},
                       {"active", "是否活动", words({{1, "是"}, {0, "否"}})},
                       {"myowner", "父用户"},
                       {"dlcs", "登录次数", {}, GridColumn::Kind::Text, kRight},
                       {"zhdlsj", "最后登录时间", {}, GridColumn::Kind::Text, kRight}};

const Fields kRoleChoiceFields{{"tick"}, {"yxjs_mc"}, {"yxjs_h"}, {"gnlx"}, {"link"}, {"shown"}};
const Fields kMajorChoiceFields{{"tick"}, {"yxzy_mc"}, {"yxzy_h"}, {"bxcc_h"}, {"bxcc_mc"},
                                {"xz"},   {"xq_x"},    {"x"},      {"link"},   {"shown"}};
const QString kLink = "  点击查看";

/// The keys of `rows` in `field`, joined with ",".
QString keyList(const RowSet& rows, const QString& field)
{
    return rows.texts(field).join(',');
}

class UserForm : public TbaseModuleForm
{
public:
    UserForm();
    void FormCreate() override;

private:
    bool loadUserTree();
    bool loadOfferedRoles();
    bool loadOfferedMajors();
    bool loadRoleMembers();
    bool loadMajorMembers();
    bool loadRoleFunctions();
    /// False when the users' table is still being edited, which abandons the opening.
    bool prepareDialogTicks();
    void open();
    void create();
    void showCount();
    void note(const QString& line) { ownInfo_->addItem(line); }

    UserBook book_;
    bool isTopUser_ = false;
    Grid* const grid_ = new Grid("DBAdvStringGrid1", book_.users, kColumns);
    QCheckBox* const activeOnly_ = named<QCheckBox>("CheckBox1", "只显示活动用户");
    QGroupBox* const ownBox_ = named<QGroupBox>("GroupBox1", "当前登录用户信息");
    QListWidget* const ownInfo_ = named<QListWidget>("ListBox1");
    QLabel* const count_ = label("当前记录：0", "TeLabel1");
};

UserForm::UserForm()
{
    setWindowTitle("用户管理");
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectedTextColour(Qt::red);
    grid_->sortOnTitleClick();

    using namespace layout;
    Column{ownInfo_, button("TeButton1", "隐藏", [this] { ownBox_->hide(); })}.attachTo(ownBox_);
    ownBox_->hide();
    Column{
        Line{activeOnly_, button("TeButton2", "导出用户表", [this] { exportRows(this, book_.users); }),
             stretch},
        grow(Splitter{grow(grid_), ownBox_}),
        count_,
    }
        .attachTo(this);

    const auto hasUsers = [this] { return book_.users.isOpen(); };
    popupMenu(grid_, "PopupMenu1",
              {{"N9", "查看/修改", [this] { open(); }, hasUsers},
               {"N11", "新建", [this] { create(); }, hasUsers},
               separator,
               {"N2", "查看本人信息", [this] { ownBox_->show(); }},
               {"N3", "导出用户表", [this] { exportRows(this, book_.users); }}});
    on(grid_, &Grid::rowActivated, this, [this] { open(); });
    on(&book_.users, &MemTable::currentChanged, this, [this] { showCount(); });
    on(activeOnly_, &QCheckBox::toggled, this, [this](bool ticked) {
        if (!book_.users.isOpen())
            return;
        ticked ? book_.users.setFilter("active=1") : book_.users.clearFilter();
        showCount();
    });
}

void UserForm::FormCreate()
{
    const bool loaded = attempt("查询失败！",
                                [this] {
                                    const pub::context& context = *svr->getContext();
                                    isTopUser_ = isTopUser(context.getAttribute("login.owner"));
                                    book_.myUid = context.getAttribute("login.yx_uid");
                                    book_.myName = context.getAttribute("login.xm");
                                    book_.institution = context.getAttribute("login.yx_h");
                                })
                        && loadUserTree() && loadOfferedRoles() && loadOfferedMajors() && loadRoleMembers()
                        && loadMajorMembers() && loadRoleFunctions();
    if (!loaded)
        closeSoon();
    showCount();
}

bool UserForm::loadUserTree()
{
    return attempt("查询失败！", [this] {
        MemTable& users = book_.users;
        svr->execQuery(userTree(book_.myUid), users);
        const RowSet rows = users.allRows();
        book_.treeUsers.clear();
        for (const Row& row : rows)
            book_.treeUsers.append({row.text("yx_uid"), rows.find("owner", row.value("yx_uid")).has_value()});
        const Row me = rows.first();
        for (const QString& line : {QString(), QString("用户基本信息："), "  姓名：" + me.text("xm"),
                                    "  登录名：" + me.text("login"), "  登录次数：" + me.text("dlcs"),
                                    "  父用户：" + me.text("myowner")})
            note(line);
        // Only the top user sees and opens their own account here.
        if (!isTopUser(me.text("owner")) && users.locate("yx_uid", me.value("yx_uid")))
            users.remove();
        users.setRecNo(1);
        book_.workYear = QString::number(univCache().getCurrentYear());
    });
}

bool UserForm::loadOfferedRoles()
{
    return attempt("获取码表失败！", [this] {
        const RowSet offered =
            svr->execQuery(isTopUser_ ? rolesForKind(roleKindBit(book_.institution)) : ownRoles(book_.myUid));
        RowSet choices(kRoleChoiceFields);
        for (const Row& role : offered)
            choices.append(Row(kRoleChoiceFields, {{"tick", 0},
                                                   {"yxjs_mc", role.value("yxjs_mc")},
                                                   {"yxjs_h", role.value("yxjs_h")},
                                                   {"gnlx", roleKind(role.integer("yxjs_h"))},
                                                   {"link", kLink},
                                                   {"shown", 1}}));
        book_.roleChoices.load(choices);
        book_.roleChoices.setFilter("shown=1");
        const RowSet own = isTopUser_ ? svr->execQuery(ownRoles(book_.myUid)) : offered;
        note({});
        note("具有功能权限：");
        for (const Row& role : own)
            note("  " + role.text("yxjs_mc"));
    });
}

bool UserForm::loadOfferedMajors()
{
    return attempt("查询失败！", [this] {
        const RowSet offered =
            svr->execQuery(isTopUser_ ? majorsOfInstitution(book_.institution, book_.workYear)
                                      : ownMajors(book_.myUid, book_.workYear, true));
        RowSet choices(kMajorChoiceFields);
        for (const Row& major : offered) {
            FieldValues values{{"tick", 0}, {"link", kLink}, {"shown", 1}};
            for (const char* field : {"yxzy_mc", "yxzy_h", "bxcc_h", "bxcc_mc", "xz", "xq_x", "x"})
                values.append({field, major.value(field)});
            choices.append(Row(kMajorChoiceFields, values));
        }
        book_.majorChoices.load(choices);
        book_.majorChoices.setFilter("shown=1");
        const RowSet own =
            isTopUser_ ? svr->execQuery(ownMajors(book_.myUid, book_.workYear, false)) : offered;
        note({});
        note("管辖专业：");
        for (const Row& major : own) {
            QString line = "  " + major.text("yxzy_mc");
            if (major.integer("bxcc_h") != 1131)
                line += "[" + major.text("bxcc_mc") + "]";
            line += "[" + major.text("xz") + "年]";
            if (!major.text("xq_x").isEmpty())
                line += "[" + major.text("xq_x") + "]";
            note(line);
        }
    });
}

bool UserForm::loadRoleMembers()
{
    return attempt("查询失败！",
                   [this] { svr->execQuery(roleMembers(book_.treeKeys()), book_.roleMembers); });
}

bool UserForm::loadMajorMembers()
{
    return attempt("查询失败！", [this] {
        svr->execQuery(majorMembers(book_.treeKeys(), book_.workYear), book_.majorMembers);
    });
}

bool UserForm::loadRoleFunctions()
{
    return attempt("查询失败！", [this] {
        book_.roleFunctions.clear();
        for (const Row& row : svr->execQuery(roleFunctions()))
            book_.roleFunctions[row.text("yxjs_h")].append(row.text("yf_h") + "=" + row.text("yf_mc"));
    });
}

bool UserForm::prepareDialogTicks()
{
    MemTable& users = book_.users;
    if (users.isEmpty())
        return true;
    if (users.isEditing())
        return false;
    const QString creator = users.current().text("owner");
    const QString user = users.current().text("yx_uid");
    const bool mayGiveAll = isTopUser(creator) || creator == book_.myUid;
    const RowSet roleRows = book_.roleMembers.allRows();
    const RowSet majorRows = book_.majorMembers.allRows();
    // What the creator holds is all that a user lower in the tree may be given.
    const auto prepare = [&](MemTable& choices, const RowSet& members, const QString& key) {
        const QStringList creatorHolds = members.where("yx_uid", creator).texts(key);
        const QStringList userHolds = members.where("yx_uid", user).texts(key);
        choices.clearFilter();
        choices.updateAll([&](Row& row) {
            row.set("shown", mayGiveAll || creatorHolds.contains(row.text(key)) ? 1 : 0);
            row.set("tick", userHolds.contains(row.text(key)) ? 1 : 0);
        });
        choices.setFilter("shown=1");
    };
    prepare(book_.roleChoices, roleRows, "yxjs_h");
    prepare(book_.majorChoices, majorRows, "yxzy_h");
    return true;
}

void UserForm::open()
{
    MemTable& users = book_.users;
    if (users.isEmpty())
        return showWarning("无信息可编辑！");
    if (!prepareDialogTicks())
        return;
    const Row user = users.current();
    const UserOriginal original{
        .name = user.text("xm"),
        .active = user.text("active"),
        .roles = keyList(book_.roleMembers.allRows().where("yx_uid", user.value("yx_uid")), "yxjs_h"),
        .majors = keyList(book_.majorMembers.allRows().where("yx_uid", user.value("yx_uid")), "yxzy_h"),
    };
    users.edit();
    runUserDialog(this, book_, original);
    showCount();
}

void UserForm::create()
{
    if (!prepareDialogTicks())
        return;
    for (MemTable* choices : {&book_.roleChoices, &book_.majorChoices}) {
        choices->clearFilter();
        choices->updateAll([](Row& row) {
            row.set("tick", 0);
            row.set("shown", 1);
        });
        choices->setFilter("shown=1");
    }
    book_.users.append();
    book_.users.set("active", "1");
    runUserDialog(this, book_, std::nullopt);
    showCount();
}

void UserForm::showCount()
{
    const MemTable& users = book_.users;
    count_->setText(concat("当前记录：", users.recNo(), "/", users.recordCount()));
}

} // namespace

QWidget* newUserForm()
{
    return new UserForm;
}

} // namespace kovra::users

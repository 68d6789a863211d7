/*
 * Removes students from a project or adds them to it, in a modal dialog with two tabs. Both tabs
 * are the same class and differ by a profile, whose adds flag selects the query to search and the
 * request to send. In a tab, a search builds the query and starts the paging, ticks mark rows of
 * the loaded page, and submit sends the keys of the ticked rows. The dialog fetches the lookup
 * tables once and hands them to both tabs.
 */
#include "modules/modassess/participants_dialog.h"

#include "framework/module.h"
#include "modules/common/actions.h"
#include "modules/common/keyset_pages.h"
#include "modules/modassess/assess_queries.h"
#include "modules/modassess/assess_rules.h"

#include <QComboBox>

namespace kovra::assess {
namespace {

/// The object names of one tab, and what its "提交" does.
struct TabProfile
{
    QString name, nameBox, idCardBox, category, level, yearBox, search, grid, table, first, next, count,
        submit, refresh, close, menu;
    QStringList menuItems;
    QString loadFailure;
    // When set, the search lists members outside the project and submit calls addxs; otherwise it
    // lists the participants and calls removexs. kRemoveTab leaves it out and so gets false.
    bool adds = false;
};

// The values are positional and nearly all plain strings, so they must follow the field order of
// TabProfile: the seventh, TeButton12, is the search button. Two swapped names would still
// compile.
const TabProfile kRemoveTab{"TeTabSheet1",
                            "Edit5",
                            "Edit6",
                            "KvAdvTreeCombo2",
                            "TeDBLookupComboBox1",
                            "Edit7",
                            "TeButton12",
                            "DBAdvStringGrid1",
                            "kbmMemTable1",
                            "TeButton7",
                            "TeButton8",
                            "TeLabel1",
                            "TeButton1",
                            "TeButton11",
                            "TeButton3",
                            "TePopupMenu1",
                            {"CustomItem1", "CustomItem2", "CustomItem3", "CustomItem4"},
                            "查询测评学生数据失败！"};
const TabProfile kAddTab{"TeTabSheet2",
                         "Edit1",
                         "Edit2",
                         "KvAdvTreeCombo1",
                         "TeDBLookupComboBox2",
                         "Edit3",
                         "TeButton9",
                         "DBAdvStringGrid2",
                         "kbmMemTable2",
                         "TeButton5",
                         "TeButton2",
                         "TeLabel9",
                         "TeButton4",
                         "TeButton10",
                         "TeButton6",
                         "TePopupMenu2",
                         {"CustomItem5", "CustomItem6", "CustomItem7", "CustomItem8"},
                         "搜索学生失败！",
                         true};

// Both tabs use these columns, so both member queries have to deliver these fields. The sex is
// stored as a code and shown as a word, 1 as 男 and 2 as 女.
const Columns kColumns{
    tickColumn("xz", "选择"), {"xm", "姓名"},      {"xb", "性别", words({{1, "男"}, {2, "女"}})},
    {"zylb_mc", "专业"},      {"bxcc_mc", "学历"}, {"rxnf", "入学年份"},
    {"lxdh", "联系电话"},     {"email", "Email"}};

/// One tab: its search, its pages of members and its "提交".
class MemberTab : public QWidget
{
public:
    MemberTab(const TabProfile& profile, QDialog* dialog, QString institution, QString project)
        : profile_(profile)
        , institution_(std::move(institution))
        , project_(std::move(project))
    {
        setObjectName(profile.name);
        // The index of the chosen entry is passed on as the sex condition, so the order matters: 1
        // and 2 match the codes in kColumns, and 0 stands for no restriction.
        sex_->addItems({"不限", "男", "女"});
        grid_->setToolTip("右键可以全选/全否");
        grid_->sortOnTitleClick();
        first_->setEnabled(false);
        next_->setEnabled(false);
        // The menu entries share this condition, since ticking makes sense only while a page with
        // rows is loaded.
        const auto whenRows = [this] { return members_.isOpen() && !members_.isEmpty(); };
        const QStringList& items = profile.menuItems;
        // Four entries are read from the profile by index, so a profile needs at least four menu
        // item names. The two flags of tick are the new state and whether it applies to all rows
        // or to the selected ones.
        popupMenu(grid_, profile.menu,
                  {{items[0], "选择", [this] { tick(true, false); }, whenRows},
                   {items[1], "全选", [this] { tick(true, true); }, whenRows},
                   {items[2], "取消选择", [this] { tick(false, false); }, whenRows},
                   {items[3], "全否", [this] { tick(false, true); }, whenRows}});
        using namespace layout;
        Column{Form{{"姓名", name_, "身份证", idCard_, "性别", sex_},
                    {"专业类别", category_, "学历", level_, "入学年份", year_}},
               Line{stretch, button(profile.search, "搜索", [this] { search(); })}, grow(grid_),
               Line{first_, next_, count_, stretch, button(profile.submit, "提交", [this] { submit(); }),
                    button(profile.refresh, "刷新", [this] { refresh(); }),
                    button(profile.close, "关闭窗口", [dialog] { dialog->accept(); })}}
            .attachTo(this);
    }

    void setLookUps(const RowSet& categories, const RowSet& levels)
    {
        category_->MakeTreeFromTable(categories, "zylb_h", "zylb_mc", "224");
        // The placeholder has key 0, the same value that search falls back on when the combo has
        // no key, so "nothing chosen" looks the same to memberConditions in both cases.
        Choices choices{{0, "－－－－"}};
        choices += choicesOf(levels, "bxcc_h", "bxcc_mc");
        level_->setChoices(choices);
        level_->setValue(0);
    }

private:
    void search()
    {
        const MemberConditions conditions = memberConditions({.name = name_->text(),
                                                              .idCard = idCard_->text(),
                                                              .sex = sex_->currentIndex(),
                                                              .category = category_->GetKeyInTreeCombo(),
                                                              .categoryText = category_->text(),
                                                              .level = level_->key().value_or(0),
                                                              .year = year_->text()});
        // A refused condition ends the search before the pager is touched, so the earlier result
        // stays on screen and can still be paged.
        if (conditions.refusal)
            return showFailure(*conditions.refusal);
        // The conditions are appended as text to the base query, so both base queries must end
        // where further conditions can follow.
        const Sql base =
            (profile_.adds ? membersOutside(project_, institution_) : participants(project_, institution_))
            + conditions.sql;
        load(pages_.first(base));
        first_->setEnabled(true);
    }

    void load(const Sql& page)
    {
        const auto rows = attempt(profile_.loadFailure, [&] { return svr->execQuery(page, pages_.size()); });
        if (!rows)
            return;
        // Loading replaces the rows of the previous page. After a failed query this is not
        // reached, and the old page stays.
        members_.load(*rows);
        next_->setEnabled(pages_.took(*rows));
        // The label is blank for an empty page; otherwise it counts the rows of this page only.
        count_->setText(rows->isEmpty() ? QString() : concat("当前记录数：", rows->size()));
        grid_->setFocus();
    }

    void firstPage() { load(pages_.first()); }

    void nextPage()
    {
        // Ticks belong to the loaded page and are lost when the next one replaces it, so the user
        // is asked first if some have not been submitted.
        if (!grid_->allTickedRows().isEmpty() && !confirm("已选择学生，尚未提交，要翻页吗？", "提示"))
            return;
        load(pages_.next());
    }

    void refresh()
    {
        // Before the first search there is no page to repeat, although the refresh button is
        // already enabled.
        if (pages_.started())
            load(pages_.again());
    }

    void tick(bool ticked, bool all)
    {
        if (!members_.isOpen())
            return;
        if (all)
            grid_->SetAllTicks(ticked);
        else
            grid_->SetSelectedTicks(ticked);
    }

    void submit()
    {
        if (!members_.isOpen() || members_.isEmpty())
            return;
        const QStringList ticked = grid_->allTickedRows().texts("xshy_h");
        grid_->setFocus();
        if (ticked.isEmpty())
            return;
        // The reply is empty when the request failed, negative for an error code, and otherwise
        // the number of students changed: a reply of 5 in the adding tab gives "成功增加5个学生".
        const std::optional<int> reply =
            profile_.adds
                ? replyCode("提交失败！", "cpzx/cpxm/addxs", addedMemberFields(project_, ticked))
                : replyCode("提交失败！", "cpzx/cpxm/removexs", removedMemberFields(project_, ticked));
        grid_->setFocus();
        if (!reply)
            return;
        if (*reply < 0)
            return showFailure("提交失败", tools::rvToString(*reply));
        showInfo("提交成功", concat(profile_.adds ? "成功增加" : "成功移除", *reply, "个学生"));
    }

    // Held by reference, which works because both profiles are constants that live as long as the
    // program; a temporary would dangle. It is declared first because the initialisers of the
    // widgets below read it.
    const TabProfile& profile_;
    const QString institution_;
    const QString project_;
    // Pages run by descending student key, and the same key identifies the ticked rows in submit.
    KeysetPages pages_{{"x.xshy_h", "xshy_h"}, Qt::DescendingOrder};
    MemTable members_{profile_.table, this};
    LineEdit* const name_ = new LineEdit(profile_.nameBox);
    LineEdit* const idCard_ = new LineEdit(profile_.idCardBox, 18);
    QComboBox* const sex_ = new QComboBox;
    TKvAdvTreeCombo* const category_ = new TKvAdvTreeCombo(profile_.category);
    LookupCombo* const level_ = new LookupCombo(profile_.level);
    LineEdit* const year_ = new LineEdit(profile_.yearBox, 4);
    Grid* const grid_ = new Grid(profile_.grid, members_, kColumns);
    QPushButton* const first_ = button(profile_.first, "第一页", [this] { firstPage(); });
    QPushButton* const next_ = button(profile_.next, "下一页", [this] { nextPage(); });
    QLabel* const count_ = label("", profile_.count);
};

class ParticipantsDialog : public TbaseDialogForm
{
public:
    ParticipantsDialog(QWidget* owner, const QString& caption, const QString& institution,
                       const QString& project)
        : TbaseDialogForm(owner, "cpxm_szxsForm", caption)
        , removeTab_(new MemberTab(kRemoveTab, this, institution, project))
        , addTab_(new MemberTab(kAddTab, this, institution, project))
    {
        using namespace layout;
        Tabs{named<QTabWidget>("TePageControl1"),
             {{"删除参与测评学生", removeTab_}, {"增加参与测评学生", addTab_}}}
            .attachTo(this);
        resize(em(64), em(34));
        // One attempt covers both tables, so the tabs get both or neither. If it fails, the dialog
        // still opens, with its category and level combos unfilled.
        const auto lookUps = attempt("获取缓存失败！", [] {
            dataCache& cache = *svr->getDataCache();
            return std::pair{cache.cachedData("y_zylb"), cache.cachedData("c_bxcc_forzp")};
        });
        if (!lookUps)
            return;
        for (MemberTab* tab : {removeTab_, addTab_})
            tab->setLookUps(lookUps->first, lookUps->second);
    }

private:
    MemberTab* const removeTab_;
    MemberTab* const addTab_;
};

} // namespace

void editParticipants(QWidget* owner, const QString& caption, const QString& institution,
                      const QString& project)
{
    // The result of the dialog is ignored because each submit has already taken effect on the
    // server by the time the dialog closes.
    ParticipantsDialog dialog(owner, caption, institution, project);
    runModal(dialog);
}

} // namespace kovra::assess

/*
 * Drives a record form in which a list, bound editors and a navigator share one MemTable, and
 * checks that they stay in step. Leaving an edited record posts it implicitly, and the form's
 * before-post hook refuses any post that its submit has not allowed just before. So the Post
 * button gets through, while a move by button or by a click in the list is stopped with the edit
 * intact. The last test looks at the same refusal on a table without widgets.
 */
#include "platform/widgets/binding.h"
#include "platform/widgets/choice_editors.h"
#include "platform/widgets/containers.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/navigator.h"
#include "tests/support/desktop_test.h"

#include <QRadioButton>
#include <QTabBar>
#include <QTest>

namespace kovra::test {
namespace {

using State = MemTable::State;
using Nav = RecordNavigator;

const QString kRefusal = "当前处于编辑或插入状态，先取消或保存后再做此操作！";

/// A record form as the member and account screens build it: a list, a tab of bound editors, a
/// navigator whose post goes through the form's submit, and a table that posts only what the submit
/// allows.
class RecordForm : public DesktopTest
{
public:
    // None lets implicit posts through, Silent refuses them without a word, and Warning refuses
    // them with kRefusal.
    enum class Guard { None, Silent, Warning };

    static RowSet teachers()
    {
        return RowSet({{"teacher_h", FieldType::Integer}, {"xm"}, {"active"}, {"xb"}},
                      {{1, "甲", "1", "1"}, {2, "乙", "0", "2"}, {3, "丙", "1", "9"}});
    }

    RecordForm()
    {
        table.load(teachers());
        grid = new Grid("DBAdvStringGrid1", table, {{"xm", "姓名"}});
        tabs = new GuardedTabs("TePageControl1");
        auto* editor = new QWidget;
        layout::Column{
            binding.bind(new LineEdit("xm"), "xm"),
            binding.bind(new CheckEdit("active", "是否活动"), "active"),
            binding.bind(new RadioGroupEdit("xb", "性别", {{"男", 1}, {"女", 2}, {"不限", -1}}), "xb"),
            layout::stretch,
        }
            .attachTo(editor);
        tabs->addTab(grid, "教师会员信息");
        tabs->addTab(editor, "编辑信息");
        tabs->setChangeGuard([this](int) { return !table.isEditing(); });
        navigator = new Nav(
            "DBAdvNavigator1", table,
            {Nav::First, Nav::Prior, Nav::Next, Nav::Last, Nav::Insert, Nav::Edit, Nav::Post, Nav::Cancel});
        // The form's submit: it allows the one post it makes.
        navigator->setHandler(Nav::Post, [this] {
            // Has to be set before post(), which runs the hook. The hook takes it back, so one
            // permission covers one post and a later implicit one is refused again.
            allowed = true;
            table.post();
        });
        binding.setTable(&table);
        followEditState(table, {&find(*editor, "xm"), &find(*editor, "active"), &find(*editor, "xb")});
        table.setBeforePost([this] {
            // The exchange stands first so that it runs under Guard::None too; the other way
            // round, || would skip it and leave the permission standing for a later post.
            if (std::exchange(allowed, false) || guard == Guard::None)
                return;
            // With an empty text no prompt appears, which the Silent cases check through told().
            refusePost(guard == Guard::Warning ? kRefusal : QString());
        });
        layout::Column{tabs, navigator}.attachTo(&window);
        window.resize(600, 400);
        window.show();
        activate(window);
    }

    // Hides the key-press helper of the same name within the fixture, so that one has to be called
    // as kovra::test::press.
    void press(Nav::Button button) { click(window, navigator->button(button)->objectName()); }
    QStringList enabledButtons() const
    {
        QStringList names;
        for (auto* button : navigator->findChildren<QToolButton*>()) {
            if (button->isEnabled())
                names.append(button->objectName());
        }
        return names;
    }

    // Declared before window and therefore destroyed after it, so the table outlives the widgets
    // that are bound to it.
    MemTable table;
    Binding binding;
    QWidget window;
    Grid* grid;
    GuardedTabs* tabs;
    Nav* navigator;
    Guard guard = Guard::Silent;
    bool allowed = false;
};

TEST_F(RecordForm, StatesAndTheBeforePostRefusal)
{
    struct Case
    {
        const char* what;
        Guard guard;
        std::function<void(RecordForm&)> steps;
        State state;
        int recNo;
        int records;
        QString shownName;   ///< In the bound box.
        QString storedFirst; ///< xm of record 1 as posted.
        Texts told;
    };
    // Leaves 甲改 in the edit buffer only: the box shows it while record 1 still holds 甲, until a
    // step posts or cancels.
    const auto editFirst = [](RecordForm& form) {
        form.press(Nav::Edit);
        type(form.window, "xm", "甲改");
    };
    // Starts from the last record. Until it is posted the new one is not counted, so recNo and
    // recordCount both stay at 3; a post makes it record 4, and a cancel goes back to record 3.
    const auto insertOne = [](RecordForm& form) {
        form.press(Nav::Last);
        form.press(Nav::Insert);
        type(form.window, "xm", "丁");
    };
    const Case cases[] = {
        {"moves in browse",
         Guard::Silent,
         [](RecordForm& f) {
             f.press(Nav::Last);
             f.press(Nav::Prior);
         },
         State::Browse,
         2,
         3,
         "乙",
         "甲",
         {}},
        {"cancel restores",
         Guard::Silent,
         [&](RecordForm& f) {
             editFirst(f);
             f.press(Nav::Cancel);
         },
         State::Browse,
         1,
         3,
         "甲",
         "甲",
         {}},
        {"the submit posts",
         Guard::Silent,
         [&](RecordForm& f) {
             editFirst(f);
             f.press(Nav::Post);
         },
         State::Browse,
         1,
         3,
         "甲改",
         "甲改",
         {}},
        {"a move posts implicitly",
         Guard::None,
         [&](RecordForm& f) {
             // Next first posts 甲改 into record 1 and then moves, so the box already shows 乙 from
             // record 2.
             editFirst(f);
             f.press(Nav::Next);
         },
         State::Browse,
         2,
         3,
         "乙",
         "甲改",
         {}},
        {"a refused post stops the move silently",
         Guard::Silent,
         [&](RecordForm& f) {
             // The refusal comes before the move, so the table stays on record 1 in Edit, with 甲改
             // in the box and 甲 in the record.
             editFirst(f);
             f.press(Nav::Next);
         },
         State::Edit,
         1,
         3,
         "甲改",
         "甲",
         {}},
        {"or with a warning",
         Guard::Warning,
         [&](RecordForm& f) {
             editFirst(f);
             f.press(Nav::Last);
         },
         State::Edit,
         1,
         3,
         "甲改",
         "甲",
         {warning(kRefusal)}},
        {"a click in the list is a move too",
         Guard::Warning,
         [&](RecordForm& f) {
             // The click asks for row 3 in the list itself, so after the refusal the list's
             // current row has to be back on record 1 as well.
             editFirst(f);
             clickCell(*f.grid, 3, "姓名");
         },
         State::Edit,
         1,
         3,
         "甲改",
         "甲",
         {warning(kRefusal)}},
        {"a new record is refused its move",
         Guard::Silent,
         [&](RecordForm& f) {
             insertOne(f);
             f.press(Nav::Prior);
         },
         State::Insert,
         3,
         3,
         "丁",
         "甲",
         {}},
        {"and submitted",
         Guard::Silent,
         [&](RecordForm& f) {
             insertOne(f);
             f.press(Nav::Post);
         },
         State::Browse,
         4,
         4,
         "丁",
         "甲",
         {}},
        {"or cancelled",
         Guard::Silent,
         [&](RecordForm& f) {
             insertOne(f);
             f.press(Nav::Cancel);
         },
         State::Browse,
         3,
         3,
         "丙",
         "甲",
         {}},
    };
    for (const Case& c : cases) {
        // Loading also ends the edit or insert that a refused case leaves open, so each case
        // starts in Browse on record 1.
        table.load(teachers());
        guard = c.guard;
        c.steps(*this);
        settle();
        EXPECT_EQ(table.state(), c.state) << c.what;
        EXPECT_EQ(table.recNo(), c.recNo) << c.what;
        EXPECT_EQ(grid->currentIndex().row() + 1, c.recNo) << c.what;
        EXPECT_EQ(table.recordCount(), c.records) << c.what;
        EXPECT_EQ(textOf(window, "xm"), c.shownName) << c.what;
        EXPECT_EQ(table.record(1).text("xm"), c.storedFirst) << c.what;
        EXPECT_EQ(told(), c.told) << c.what;
    }
}

TEST_F(RecordForm, ButtonsEditorsAndTabsFollowTheState)
{
    // The line edit is locked by being read-only, the tick and the radio group by being disabled,
    // so each is asked in its own way.
    const auto readOnly = [this] {
        return find<QLineEdit>(window, "xm").isReadOnly() && !isEnabled(window, "active")
               && !isEnabled(window, "xb");
    };
    EXPECT_EQ(enabledButtons(), Texts({"next", "last", "insert", "edit"}));
    EXPECT_TRUE(readOnly());
    press(Nav::Last);
    EXPECT_EQ(enabledButtons(), Texts({"first", "prior", "insert", "edit"}));

    press(Nav::Edit);
    // Moves stay enabled during an edit, since they try to post it. Next and last are off only
    // because this is the last record, and edit because one is under way.
    EXPECT_EQ(enabledButtons(), Texts({"first", "prior", "insert", "post", "cancel"}));
    EXPECT_FALSE(readOnly());
    reveal(&find(window, "xm"));
    shot(window, "record-navigator-editing");
    tabs->setCurrentIndex(0); // The program may change the tab; the user may not.
    QTabBar& bar = *tabs->findChild<QTabBar*>();
    QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.tabRect(1).center());
    EXPECT_EQ(tabs->currentIndex(), 0);
    // The guard must hold for the keyboard as well: Ctrl+Tab on the pages and an arrow key on the
    // bar.
    kovra::test::press(*tabs, Qt::Key_Tab, Qt::ControlModifier);
    kovra::test::press(bar, Qt::Key_Right);
    EXPECT_EQ(tabs->currentIndex(), 0);

    press(Nav::Cancel);
    EXPECT_TRUE(readOnly());
    // The same click as before now goes through, which shows that it was the edit that held the
    // tab.
    QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.tabRect(1).center());
    EXPECT_EQ(tabs->currentIndex(), 1);

    // The handler takes the button's place; without one the button does the table's own step.
    int inserts = 0;
    navigator->setHandler(Nav::Insert, [&] { ++inserts; });
    press(Nav::Insert);
    EXPECT_EQ(inserts, 1);
    EXPECT_EQ(table.state(), State::Browse);
}

TEST_F(RecordForm, ChoicesStoreTheirValuesInTheRecord)
{
    struct Case
    {
        int recNo;
        bool ticked;
        QString chosen;
    };
    // Record 3's sex, 9, is no item: nothing is chosen, and the stored value stays.
    for (const auto& [recNo, ticked, chosen] : {Case{1, true, "男"}, {2, false, "女"}, {3, true, ""}}) {
        table.setRecNo(recNo);
        EXPECT_EQ(find<QCheckBox>(window, "active").isChecked(), ticked) << recNo;
        EXPECT_EQ(find<RadioGroupEdit>(window, "xb").shownText(), chosen) << recNo;
    }
    EXPECT_EQ(table.current().text("xb"), "9");

    press(Nav::Edit);
    click(window, "active");
    // The third item is 不限, and what reaches the record is its value -1, not its caption or
    // position.
    find<RadioGroupEdit>(window, "xb").findChildren<QRadioButton*>().at(2)->click();
    EXPECT_EQ(table.current().text("active"), "0");
    EXPECT_EQ(table.current().text("xb"), "-1");
    press(Nav::Post);
    EXPECT_EQ(table.record(3).text("active"), "0");
    EXPECT_EQ(table.record(3).text("xb"), "-1");
    table.setRecNo(1);
    EXPECT_TRUE(find<QCheckBox>(window, "active").isChecked());
    EXPECT_EQ(find<RadioGroupEdit>(window, "xb").shownText(), "男");
}

TEST(MemTableStates, ARefusedPostLeavesTheTableAsItWas)
{
    MemTable table;
    table.load(RowSet({{"n", FieldType::Integer}}, {{1}, {2}}));
    QList<State> seen;
    QObject::connect(&table, &MemTable::stateChanged, [&] { seen.append(table.state()); });
    table.setBeforePost([] { throw Error("不行"); });
    // Setting a field in Browse starts the edit by itself.
    table.set("n", 5);
    // A move and a sort both have to post first. The hook throws out of them, and position and
    // buffer stay as they were.
    EXPECT_THROW(table.setRecNo(2), Error);
    EXPECT_THROW(table.sort("n", Qt::DescendingOrder), Error);
    EXPECT_EQ(table.recNo(), 1);
    EXPECT_EQ(table.current().integer("n"), 5);
    table.cancel();
    EXPECT_THROW(table.update({{"n", 7}}), Error); // All or nothing, as for any other failure.
    EXPECT_THROW(table.append({{"n", 8}}), Error);
    EXPECT_EQ(table.state(), State::Browse);
    EXPECT_EQ(table.rows().texts("n"), Texts({"1", "2"}));
    // One pair each for set and cancel, for the failed update and for the failed append. The
    // refused move and sort add nothing, because the table never left Edit.
    EXPECT_EQ(seen, QList<State>({State::Edit, State::Browse, State::Edit, State::Browse, State::Insert,
                                  State::Browse}));
    table.close();
    EXPECT_EQ(table.state(), State::Closed);
}

} // namespace
} // namespace kovra::test

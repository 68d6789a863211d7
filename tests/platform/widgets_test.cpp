#include "platform/widgets/binding.h"
#include "platform/widgets/commands.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/lookup_combo.h"
#include "tests/support/desktop_test.h"

#include <QMessageBox>
#include <QTimer>

namespace kovra::test {
namespace {

class Widgets : public DesktopTest
{
protected:
    Widgets()
    {
        table.load(RowSet({{"st", FieldType::Integer}, {"xm"}, {"xb", FieldType::Integer}},
                          {{0, "陈一", 1}, {{}, "白二", 2}, {0, "赵三", 9}, {1, "孙四", 1}}));
    }

    void showWindow(const layout::Item& contents)
    {
        contents.attachTo(&window);
        window.show();
        activate(window);
    }

    MemTable table;
    QWidget window;
};

TEST_F(Widgets, GridTicksSortsAndFollowsTheTable)
{
    auto& grid =
        *new Grid("grid", table,
                  {tickColumn("st", "选择"), {"xm", "姓名"}, {"xb", "性别", words({{1, "男"}, {2, "女"}})}});
    grid.sortOnTitleClick();
    QString menuTitle;
    popupMenu(&grid, "menu",
              {{"N1", "选择", [&] { grid.SetSelectedTicks(true); },
                [&] {
                    menuTitle = grid.menuColumn()->title;
                    return true;
                }}});
    showWindow(&grid);
    EXPECT_EQ(columnTexts(grid, "性别"), Texts({"男", "女", "9", "男"}));

    clickCell(grid, 4, "选择");
    clickCell(grid, 2, "姓名");
    clickCell(grid, 3, "姓名", Qt::ShiftModifier);
    choose(openMenu(grid, 2, "性别"), "选择");
    EXPECT_EQ(menuTitle, "性别");
    EXPECT_EQ(table.recNo(), 2);
    EXPECT_EQ(grid.tickedRows().texts("xm"), Texts({"白二", "赵三"}));

    clickTitle(grid, "姓名");
    EXPECT_EQ(columnTexts(grid, "姓名"), Texts({"赵三", "孙四", "陈一", "白二"}));
    EXPECT_EQ(columnTexts(grid, "选择"), Texts({"√", "", "", "√"}));
    clickTitle(grid, "性别");
    EXPECT_EQ(columnTexts(grid, "性别"), Texts({"男", "男", "女", "9"}));

    table.setRecNo(4);
    table.remove();
    EXPECT_EQ(grid.currentIndex().row(), 2);
}

TEST_F(Widgets, LimitsCountBytesAndBindOnlyTyping)
{
    auto* line = new LineEdit("line", 5);
    auto* memo = new MemoEdit("memo", 7);
    showWindow(layout::Column{line, memo});

    type(window, "line", "一二三");
    EXPECT_EQ(line->text(), "一二");
    line->setValue("一二三四");
    line->end(false);
    press(*line, Qt::Key_X);
    EXPECT_EQ(line->text(), "一二三四");
    press(*line, Qt::Key_Backspace);
    EXPECT_EQ(line->text(), "一二三");

    type(window, "memo", "一\n二三");
    EXPECT_EQ(memo->text(), "一\r\n二");
    memo->setValue("一二\n三四五");
    press(*memo, Qt::Key_X);
    EXPECT_EQ(memo->text(), "一二\n三四五");
}

TEST_F(Widgets, BoundEditorsShareTheEditBuffer)
{
    Binding binding;
    auto* sex = binding.bind(new LookupCombo("xb", {{1, "男"}, {2, "女"}}), "xb");
    sex->allowClearing();
    showWindow(layout::Column{binding.label("xm"), binding.bind(new LineEdit("st"), "st"), sex});
    binding.setTable(&table);

    table.setRecNo(3);
    EXPECT_EQ(textOf(window, "xm"), "赵三");
    EXPECT_EQ(textOf(window, "xb"), "");
    EXPECT_EQ(sex->value().toInt(), 9);

    type(window, "st", "12");
    press(find(window, "st"), Qt::Key_X);
    pick(window, "xb", "女");
    EXPECT_EQ(textOf(window, "st"), "12");
    EXPECT_EQ(table.current().integer("xb"), 2);
    press(*sex, Qt::Key_Delete);
    EXPECT_TRUE(table.current().isNull("xb"));
    table.cancel();
    EXPECT_EQ(textOf(window, "st"), "0");
}

TEST_F(Widgets, AFormOutlivesTheHandlerThatClosedIt)
{
    const QPointer<QObject> form = new QObject;
    guarded([&] {
        deleteWhenIdle(form);
        settle(); // As the loop of a message box would.
        EXPECT_TRUE(form);
        throw Error("坏了");
    });
    EXPECT_EQ(told(), Texts{error("坏了")});
    settle();
    EXPECT_FALSE(form);
}

TEST(RealDesktop, EscapeIsNoAnswer)
{
    const auto answerBy = [](const std::function<void(QMessageBox&)>& user) {
        QTimer::singleShot(0, [&] { user(dynamic_cast<QMessageBox&>(*QApplication::activeModalWidget())); });
        return desktop().show({Prompt::Kind::Question, "<b>?", {}, {{Answer::Yes}, {Answer::No, "跳过"}}});
    };
    EXPECT_EQ(answerBy([](QMessageBox& box) { press(box, Qt::Key_Escape); }), Answer::Closed);
    EXPECT_EQ(answerBy([](QMessageBox& box) { box.close(); }), Answer::Closed);
    EXPECT_EQ(answerBy([](QMessageBox& box) {
                  EXPECT_TRUE(box.button(QMessageBox::Yes)->text().startsWith("是"));
                  box.button(QMessageBox::No)->click();
              }),
              Answer::No);
}

} // namespace
} // namespace kovra::test

/*
 * Drives the search dialog as a user would and checks what it yields in its two modes. A script
 * handed to onDialog() composes conditions from a field, an operator and a value; search() then
 * gives SQL text with separate parameters, while filter() writes the values into an expression and
 * applies it to a MemTable. One searcher lives through a whole test, so conditions left by one
 * dialog can show up in the next.
 */
#include "framework/forms/searcher.h"
#include "tests/support/desktop_test.h"

#include <QListWidget>
#include <QRadioButton>

namespace kovra::test {
namespace {

using pub::TSearcher;
using pub::TSearchItem;

class SearcherTest : public DesktopTest
{
protected:
    SearcherTest()
    {
        // 性别 turns 女 into 2 and 姓名 takes free text. 生源地 is searched as d.dq_mc but filtered as
        // syd, the column of the table being filtered.
        searcher.AddItem(pub::TXbItem());
        searcher.AddItem(pub::textItem("姓名", "z.xm"));
        searcher.AddItem(pub::textItem("生源地", "d.dq_mc").filteredOn("syd"));
    }

    /// Composes one condition and confirms it with the check box.
    static void compose(QWidget& dialog, const QString& field, const QString& op, const QString& value)
    {
        pick(dialog, "AdvComboBox1", field);
        pick(dialog, "AdvComboBox2", op);
        type(dialog, "AdvComboBox3", value);
        click(dialog, "CheckBox1");
    }

    bool filterMode() const
    {
        const auto& button = find<QRadioButton>(searcher, "RadioButton1");
        EXPECT_FALSE(button.isVisible());
        EXPECT_EQ(button.text(), "筛选记录");
        return button.isChecked();
    }

    // The searcher is given owner's address, so owner is declared first: members are built in this
    // order and destroyed in reverse.
    QWidget owner;
    TSearcher searcher{&owner};
};

TEST_F(SearcherTest, SearchConditionsCarryTheirValuesAsParameters)
{
    onDialog("查找学生", [this](QWidget& dialog) {
        EXPECT_FALSE(filterMode());
        compose(dialog, "性别", "=", "女");
        compose(dialog, "姓名", "like", "张");
        pick(dialog, "AdvComboBox1", "生源地");
        pick(dialog, "AdvComboBox2", "=");
        shot(dialog, "search");
        // Rows count from zero: 性别 and 姓名 hold rows 0 and 1, so row 2 is the pending 生源地.
        find<QListWidget>(dialog, "ListBox1").setCurrentRow(2);
        click(dialog, "Button4"); // Deletes the pending condition.
        click(dialog, "Button2");
    });
    const auto where = searcher.search("查找学生");
    ASSERT_TRUE(where);
    EXPECT_EQ(where->text, "xb = ? and z.xm like ? ");
    EXPECT_EQ(searcher.WhereParams(), Texts({"2", "%张%"}));
    EXPECT_EQ(searcher.conditionLines(), Texts({"性别 = 女", "姓名 like 张"}));

    // The conditions stay for the next search, and the pending one is confirmed by OK.
    onDialog("查找学生", [](QWidget& dialog) {
        pick(dialog, "AdvComboBox1", "姓名");
        pick(dialog, "AdvComboBox2", "=");
        type(dialog, "AdvComboBox3", "王五");
        click(dialog, "Button2");
    });
    EXPECT_EQ(searcher.search("查找学生")->params, Texts({"2", "%张%", "王五"}));
}

TEST_F(SearcherTest, AFilterKeepsTypedTextAValue)
{
    MemTable table;
    table.load(RowSet(
        {{"xm", FieldType::String, 20}, {"xb", FieldType::Integer}, {"syd"}},
        {{"张三", 1, "北京"}, {"张' or xb=1 *", 2, "北京"}, {"李四", 2, "北京"}, {"张四", 2, "上海"}}));
    onDialog("筛选", [this](QWidget& dialog) {
        EXPECT_TRUE(filterMode());
        compose(dialog, "性别", "=", "女");
        compose(dialog, "姓名", "like", "张' or xb=1 *");
        compose(dialog, "生源地", "=", "北京");
        click(dialog, "Button2");
    });
    ASSERT_TRUE(searcher.filter("筛选", table));
    // The quote in the value is doubled and its star escaped with a backslash; the last star,
    // unescaped, is the wildcard of like. Without this the value's own "or" would become part of
    // the expression. Only the second row fits: 张四 comes from 上海, 李四 has another name and 张三 has
    // xb 1.
    EXPECT_EQ(searcher.Where(), R"(xb=2 AND xm='张'' or xb=1 \**' AND syd='北京' )");
    EXPECT_EQ(table.recordCount(), 1);
    EXPECT_EQ(table.record(1).text("xm"), "张' or xb=1 *");

    // Back in search mode the filter's conditions are gone; in filter mode OK with none clears it.
    onDialog("查找", [](QWidget& dialog) { EXPECT_EQ(find<QListWidget>(dialog, "ListBox1").count(), 0); });
    EXPECT_FALSE(searcher.search("查找"));
    // Nothing is composed here, so OK leaves an empty expression and all four rows return.
    onDialog("筛选", [](QWidget& dialog) { click(dialog, "Button2"); });
    ASSERT_TRUE(searcher.filter("筛选", table));
    EXPECT_EQ(searcher.Where(), "");
    EXPECT_EQ(table.recordCount(), 4);
}

TEST_F(SearcherTest, AnIncompleteConditionIsRefusedAndTheDialogStays)
{
    // The refused clicks leave their messages in the order expected below: nothing to delete, no
    // field, no operator, no value, then 3, which the list lacks. The last try shows that 2 is
    // taken with its spaces trimmed.
    onDialog("查找", [](QWidget& dialog) {
        click(dialog, "Button4");
        click(dialog, "Button2");
        pick(dialog, "AdvComboBox1", "性别");
        click(dialog, "Button2");
        pick(dialog, "AdvComboBox2", "=");
        click(dialog, "Button2");
        type(dialog, "AdvComboBox3", "3");
        click(dialog, "Button2");
        EXPECT_TRUE(hasFocus(dialog, "AdvComboBox3"));
        type(dialog, "AdvComboBox3", " 2 ");
        click(dialog, "Button2");
    });
    EXPECT_EQ(searcher.search("查找")->params, Texts{"2"});
    EXPECT_EQ(told(),
              Texts({warning("请选择要删除的搜索内容！"), error("请选择条件！"), error("请选择通配符！"),
                     error("请输入值！"), error("下拉列表框中无输入的值！")}));
}

} // namespace
} // namespace kovra::test

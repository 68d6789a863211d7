/*
 * Drives a tree combo box in a shown window: it builds trees from tables of codes or node by node,
 * then types, presses keys and clicks, and checks the text, the selected node and the suggestion
 * list. The fixture counts two signals of the box and does not reset them, so an expected count
 * includes what earlier steps of the same test raised. Text and selected node are checked apart,
 * because either can change without the other.
 */
#include "controls/kv_adv_tree_combo.h"
#include "platform/widgets/layout.h"
#include "tests/support/desktop_test.h"

#include <QListWidget>
#include <QTest>

namespace kovra::test {
namespace {

class TreeComboTest : public DesktopTest
{
protected:
    TreeComboTest()
    {
        layout::Column{&combo}.attachTo(&window);
        QObject::connect(&combo, &TKvAdvTreeCombo::OnUserConfirm, [this] { ++confirmed; });
        QObject::connect(&combo, &TKvAdvTreeCombo::OnListDown, [this] { ++listedDown; });
        window.show();
        activate(window);
    }

    void build(const QList<QVariantList>& rows, const QString& format, const QString& display = "mc")
    {
        combo.MakeTreeFromTable(RowSet({{"k"}, {"mc"}}, rows), "k", display, format);
    }

    const QListWidget& list() const { return find<QListWidget>(window, "zgdwList"); }
    Texts suggestions() const
    {
        Texts texts;
        for (int i = 0; i < list().count(); ++i)
            texts.append(list().item(i)->text());
        return texts;
    }

    /// Types the text, as an input method commits it.
    void enter(const QString& text) { type(window, "zgdw", text); }
    QString selected() const { return combo.selectedNode() ? combo.selectedNode()->text(0) : "(none)"; }

    // Declared before the box and so destroyed after it. The other way round, the window would
    // delete the box as its child although it is a member.
    QWidget window;
    TKvAdvTreeCombo combo{"zgdw"};
    int confirmed = 0;
    int listedDown = 0;
};

TEST_F(TreeComboTest, BuildsTheHierarchyOfLongCodes)
{
    // The digits of the format are the lengths of the levels: 2, 2, 2 and 6 make up the 12 digits
    // of a code. 110101000001 has no row for its third level, 110101, and so hangs directly below
    // 1101.
    build({{"110000000000", "北京市"},
           {"110100000000", "市辖区"},
           {"110101000001", "东城区一所"},
           {"120000000000", "天津市"}},
          "2226");
    EXPECT_EQ(outline(combo.GetTreeNodes()), Texts({"北京市", "  市辖区", "    东城区一所", "天津市"}));
    // This key does not fit into 32 bits, so it has to pass through the box as a 64-bit number.
    combo.SetKeyInTreeCombo(110101000001);
    EXPECT_EQ(selected(), "东城区一所");
    EXPECT_EQ(combo.GetKeyInTreeCombo(), 110101000001);
    EXPECT_EQ(combo.text(), ""); // The node and the text are apart.
    combo.SetKeyInTreeCombo(-1);
    EXPECT_EQ(combo.GetKeyInTreeCombo(), -1);

    // A parent that is missing leaves its row on top, unless the codes still fit under an open one.
    removeChildren(combo.GetTreeNodes());
    // Two levels of one digit each. 41 has no 40 and comes after a row of the second level, so it
    // goes on top; 61 has no 60 either, but comes right after the second 30 and lands below it.
    build({{"30", "三十"}, {"31", "三十一"}, {"41", "四十一"}, {"30", "又三十"}, {"61", "六十一"}}, "11");
    EXPECT_EQ(outline(combo.GetTreeNodes()), Texts({"三十", "  三十一", "四十一", "又三十", "  六十一"}));

    // Keys are the first run of digits, signed.
    removeChildren(combo.GetTreeNodes());
    // The display columns are joined by dots, and the unknown "nope" is passed over. The key of
    // "-12a34" ends at the letter and is -12; in "+-5" no digit follows the first sign, which
    // gives 0.
    build({{" x7", "七"}, {"-12a34", "负十二"}, {"+-5", "零"}}, "6", "mc,nope,k");
    EXPECT_EQ(outline(combo.GetTreeNodes()), Texts({"七. x7", "负十二.-12a34", "零.+-5"}));
    const std::pair<const char*, qint64> keys[]{{"七", 7}, {"负十二", -12}, {"零", 0}};
    for (const auto& [text, key] : keys) {
        combo.selectNode(&node(*combo.tree(), text));
        EXPECT_EQ(combo.GetKeyInTreeCombo(), key) << text;
    }
}

TEST_F(TreeComboTest, RefusesABadKeyFormatAndChangesNothing)
{
    // 6+6+6 makes 18 digits, which is still accepted; 6661 makes 19 and is too long, and 000 adds
    // up to nothing. The tree built here must outlast the three refusals.
    build({{"1", "一"}}, "666");
    const std::pair<const char*, const char*> formats[]{
        {"6661", "主键格式规定的主键长度过长！"},
        {"000", "主键格式规定的主键长度过短！"},
        {"2a2", "提供的主键格式不合法！"},
    };
    for (const auto& [format, message] : formats)
        EXPECT_EQ(failureOf([&] { build({{"2", "二"}}, format); }), message) << format;
    EXPECT_EQ(outline(combo.GetTreeNodes()), Texts{"一"});
}

TEST_F(TreeComboTest, SuggestsByCodeOrByTheNameAfterTheDot)
{
    build({{"110000000000", "11.北京市"},
           {"110100000000", "1101.北京市辖区"},
           {"120000000000", "12.天津市"},
           {"130000000000", "13.河北北京周边"},
           {"140000000000", "北京以外"}},
          "2226");
    // The leading zero does not count: what remains is 11, with which the first two keys begin.
    enter("011");
    EXPECT_EQ(suggestions(), Texts({"11.北京市", "1101.北京市辖区"})); // By the keys, not the row numbers.
    EXPECT_TRUE(list().isVisible());
    enter("0");
    EXPECT_EQ(suggestions(), Texts());
    EXPECT_TRUE(list().isVisible());
    EXPECT_EQ(listedDown, 1); // Shown once, while it stayed visible.
    // In "13.河北北京周边" the word does not come right after the dot, so that entry is left out. "北京以外"
    // has no dot and is found by its name alone.
    enter("北京");
    EXPECT_EQ(suggestions(), Texts({"11.北京市", "1101.北京市辖区", "北京以外"}));
    shot(const_cast<QListWidget&>(list()), "tree-combo-suggestions");
}

TEST_F(TreeComboTest, PlainNamesMatchAnywhereAndAKeyOfZeroNever)
{
    TreeNode* root = combo.GetTreeNodes();
    addNode(root, "全部", 0);
    addNode(addNode(root, "河北", 13), "北戴河", 1303);
    enter("北");
    EXPECT_EQ(suggestions(), Texts({"河北", "北戴河"}));
    enter("0");
    EXPECT_EQ(suggestions(), Texts());
    // Finds the key 13 itself and 1303, which begins with it.
    enter("13");
    EXPECT_EQ(suggestions(), Texts({"河北", "北戴河"}));
}

TEST_F(TreeComboTest, KeysWalkTheSuggestionsAndConfirm)
{
    TreeNode* root = combo.GetTreeNodes();
    addNode(root, "01.北京", 1);
    addNode(root, "02.北海", 2);
    addNode(root, "03.南京", 3);

    press(combo, Qt::Key_Down); // Nothing typed: the box's own key.
    EXPECT_FALSE(list().isVisible());
    enter("北");
    press(combo, Qt::Key_Down);
    EXPECT_EQ(combo.text(), "01.北京");
    press(combo, Qt::Key_Down);
    EXPECT_EQ(combo.text(), "02.北海");
    EXPECT_EQ(selected(), "02.北海");
    // Escape puts back the typed text but not the node: the one that walking the list selected
    // stays, so the Return that follows has something to confirm although the list is closed.
    press(combo, Qt::Key_Escape);
    EXPECT_EQ(combo.text(), "北"); // What was typed, and no new search.
    EXPECT_EQ(selected(), "02.北海");
    EXPECT_FALSE(list().isVisible());
    EXPECT_EQ(confirmed, 0);

    press(combo, Qt::Key_Return); // A node is selected.
    EXPECT_EQ(confirmed, 1);
    enter("北");
    // Up enters the list from its end, so a single Down already leaves it again.
    press(combo, Qt::Key_Up);
    EXPECT_EQ(combo.text(), "02.北海");
    press(combo, Qt::Key_Down); // Past the last entry: back to the edit.
    EXPECT_FALSE(list().isVisible());
    EXPECT_EQ(combo.text(), "02.北海");

    // The list's other moving keys take entries too.
    enter("北");
    press(combo, Qt::Key_Down);
    press(combo, Qt::Key_End);
    EXPECT_EQ(combo.text(), "02.北海");
    press(combo, Qt::Key_Home);
    EXPECT_EQ(combo.text(), "01.北京");
    // Both entries fit on one page, so a page down from the first ends on the last.
    press(combo, Qt::Key_PageDown);
    EXPECT_EQ(selected(), "02.北海");
    press(combo, Qt::Key_Escape);
    EXPECT_EQ(combo.text(), "北");

    enter("北");
    press(combo, Qt::Key_Down);
    press(combo, Qt::Key_Return);
    EXPECT_EQ(confirmed, 2);
    EXPECT_FALSE(list().isVisible());

    enter("南");
    QListWidget& suggestions = const_cast<QListWidget&>(list());
    settle();
    const QPoint entry = suggestions.visualItemRect(suggestions.item(0)).center();
    // A double click arrives after a click on the same entry, and the two together may confirm
    // just once: the count goes from 2 to 3.
    QTest::mouseClick(suggestions.viewport(), Qt::LeftButton, {}, entry);
    QTest::mouseDClick(suggestions.viewport(), Qt::LeftButton, {}, entry);
    EXPECT_EQ(selected(), "03.南京");
    EXPECT_EQ(confirmed, 3);

    // Typing leaves the node alone; a pick in the tree confirms, cancelling it does not.
    enter("随便");
    EXPECT_EQ(selected(), "03.南京");
    pick(window, "zgdw", "01.北京");
    EXPECT_EQ(confirmed, 4);
    EXPECT_EQ(combo.text(), "01.北京");
    combo.dropDown();
    press(*combo.tree(), Qt::Key_Escape);
    EXPECT_EQ(confirmed, 4);
    EXPECT_EQ(selected(), "01.北京");
}

} // namespace
} // namespace kovra::test

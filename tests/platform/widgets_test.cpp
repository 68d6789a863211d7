/*
 * Checks the widgets on a simulated desktop: grids, their footers, editors bound to a table,
 * drop-downs, pick lists and splitters, and then the real message and file dialogs. Most tests
 * load a MemTable, put widgets on a window, act as a user would by clicking and typing, and
 * compare the texts shown with the state of the table. Table and widgets must follow each other in
 * both directions. Rows are counted from 1 by the table and the clicking helpers, but from 0 by
 * Qt's models.
 */
#include "platform/data/table_stream.h"
#include "platform/widgets/binding.h"
#include "platform/widgets/commands.h"
#include "platform/widgets/grid_totals.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/look.h"
#include "platform/widgets/lookup_combo.h"
#include "platform/widgets/pick_list.h"
#include "tests/support/desktop_test.h"

#include <QClipboard>
#include <QFileDialog>
#include <QHeaderView>
#include <QHelpEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPointer>
#include <QSplitter>
#include <QTableWidget>
#include <QTimer>
#include <QToolTip>
#include <QTreeWidget>

#include <limits>

namespace kovra::test {
namespace {

// Gives each test a fresh table of four people and an empty window. The second row has a null tick
// and the third a code, 9, that the tests' word lists do not know.
class Widgets : public DesktopTest
{
protected:
    Widgets()
    {
        table.load(RowSet({{"st", FieldType::Integer}, {"xm"}, {"xb", FieldType::Integer}},
                          {{0, "陈一", 1}, {{}, "白二", 2}, {0, "赵三", 9}, {1, "孙四", 1}}));
    }

    // The contents are attached before the window is shown, and the window is then activated so
    // that focus and key presses reach its widgets.
    void showWindow(const layout::Item& contents)
    {
        contents.attachTo(&window);
        window.show();
        activate(window);
    }

    // Declared before the window and so destroyed after it: the table is still there while the
    // window and its children go.
    MemTable table;
    QWidget window;
};

TEST_F(Widgets, GridTicksSortsAndFollowsTheTable)
{
    // A code without a word is shown as it is, so the 9 of the third row stays readable instead of
    // turning blank.
    auto& grid =
        *new Grid("grid", table,
                  {tickColumn("st", "选择"), {"xm", "姓名"}, {"xb", "性别", words({{1, "男"}, {2, "女"}})}});
    grid.sortOnTitleClick();
    QString menuTitle;
    popupMenu(&grid, "menu",
              {{"N1", "选择", [&] { grid.SetSelectedTicks(true); },
                [&] {
                    // Notes the column the menu was opened on, which the grid has to know by the
                    // time this condition is asked.
                    menuTitle = grid.menuColumn()->title;
                    return true;
                }}});
    showWindow(&grid);
    EXPECT_EQ(columnTexts(grid, "性别"), Texts({"男", "女", "9", "男"}));

    // This row was loaded with st = 1, so the click unticks it. The next two clicks select rows 2
    // and 3, which the menu then ticks; hence 白二 and 赵三 are left ticked, without 孙四.
    clickCell(grid, 4, "选择");
    clickCell(grid, 2, "姓名");
    clickCell(grid, 3, "姓名", Qt::ShiftModifier);
    choose(openMenu(grid, 2, "性别"), "选择");
    EXPECT_EQ(menuTitle, "性别");
    EXPECT_EQ(table.recNo(), 2);
    EXPECT_EQ(grid.tickedRows().texts("xm"), Texts({"白二", "赵三"}));

    clickTitle(grid, "姓名");
    EXPECT_EQ(columnTexts(grid, "姓名"), Texts({"赵三", "孙四", "陈一", "白二"}));
    // The ticks travel with their rows: 赵三 is now first and 白二 last.
    EXPECT_EQ(columnTexts(grid, "选择"), Texts({"√", "", "", "√"}));
    clickTitle(grid, "性别");
    // The order is that of the stored codes 1, 1, 2, 9.
    EXPECT_EQ(columnTexts(grid, "性别"), Texts({"男", "男", "女", "9"}));

    table.setRecNo(4);
    table.remove();
    // With the last of four rows removed, the current one becomes the new last, the third, which
    // is index 2 in the model.
    EXPECT_EQ(grid.currentIndex().row(), 2);
}

// A Chinese character counts as two bytes and a line break as two, since it is sent as \r\n. The
// limit holds back typing only; a value set by the program may exceed it and is kept whole.
TEST_F(Widgets, LimitsCountBytesAndBindOnlyTyping)
{
    auto* line = new LineEdit("line", 5);
    auto* memo = new MemoEdit("memo", 7);
    showWindow(layout::Column{line, memo});

    type(window, "line", "一二三");
    // Two characters take 4 of the 5 bytes; a third would make 6.
    EXPECT_EQ(line->text(), "一二");
    line->setValue("一二三四");
    // Moves the cursor to the end without selecting, so the key would add to the text rather than
    // replace it.
    line->end(false);
    press(*line, Qt::Key_X);
    EXPECT_EQ(line->text(), "一二三四");
    press(*line, Qt::Key_Backspace);
    // Deleting must work even while the text is over the limit: what remains is 6 bytes, still
    // more than 5.
    EXPECT_EQ(line->text(), "一二三");

    type(window, "memo", "一\n二三");
    // 2 + 2 + 2 bytes make 6 of 7, so 三 no longer fits.
    EXPECT_EQ(memo->text(), "一\r\n二");
    memo->setValue("一二\n三四五");
    press(*memo, Qt::Key_X);
    EXPECT_EQ(memo->text(), "一二\n三四五");
}

// Editors show the table's current record and write into its edit buffer, so a change is seen
// through table.current() at once and cancel() takes it back.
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
    // The list has no entry for 9, so the box shows nothing, but the key is kept; otherwise a
    // record with an unknown code would lose it.
    EXPECT_EQ(sex->key(), 9);

    type(window, "st", "12");
    // st is an Integer field, so the letter is refused and the text stays 12.
    press(find(window, "st"), Qt::Key_X);
    pick(window, "xb", "女");
    EXPECT_EQ(textOf(window, "st"), "12");
    EXPECT_EQ(table.current().integer("xb"), 2);
    // The key empties the field to null, not to 0; allowClearing() was called for this editor
    // above.
    press(*sex, Qt::Key_Delete);
    EXPECT_TRUE(table.current().isNull("xb"));
    table.cancel();
    // The typed 12 was only in the buffer, so the 0 loaded for 赵三 returns.
    EXPECT_EQ(textOf(window, "st"), "0");
}

TEST_F(Widgets, ADropDownHandsOutItsKeyWhole)
{
    // 2^32 + 1, that is 4294967297, which would become 1 if a key were cut to 32 bits.
    const qint64 beyond = (qint64(1) << 32) + 1;
    LookupCombo list("list", {{beyond, "越界"}, {"abc", "文字"}, {"", "空"}});
    TreeCombo tree("tree");
    addNode(tree.GetTreeNodes(), "越界", beyond);
    // Each pair is a key to set and the number expected back. "2.0E0" is not in the list and still
    // reads as 2; an empty or null key gives no number rather than 0.
    const std::pair<QVariant, std::optional<qint64>> keys[] = {{beyond, beyond},
                                                               {QString::number(beyond), beyond},
                                                               {"2.0E0", 2},
                                                               {"", std::nullopt},
                                                               {{}, std::nullopt}};
    for (const auto& [key, whole] : keys) {
        list.setValue(key);
        EXPECT_EQ(list.key(), whole) << key.toString().toStdString();
    }
    list.setValue("abc");
    EXPECT_EQ(list.keyText(), "abc");
    // A key that is text can be had from keyText(); asking for it as a number fails instead of
    // giving none, so it cannot be mistaken for an empty choice.
    EXPECT_EQ(failureOf([&] { (void)list.key(); }), "所选项的值“abc”超出范围或不是数字！");
    EXPECT_EQ(tree.key(), std::nullopt);
    tree.setValue(beyond);
    EXPECT_EQ(tree.key(), beyond);
    EXPECT_EQ(static_cast<FieldEditor&>(tree).value(), QVariant(beyond)); // What a binding sends.
}

// The QPointer turns null when the object is destroyed, which shows the moment of deletion. The
// form must survive events processed inside the guarded handler, even one that then throws, and go
// once the handler is done.
TEST_F(Widgets, AFormOutlivesTheHandlerThatClosedIt)
{
    const QPointer<QObject> form = new QObject;
    guarded([&] {
        deleteWhenIdle(form);
        settle(); // As the loop of a message box would.
        EXPECT_TRUE(form);
        throw Error("坏了");
    });
    // guarded() catches the error and tells the user, so the test goes on after the throw.
    EXPECT_EQ(told(), Texts{error("坏了")});
    settle();
    EXPECT_FALSE(form);
}

// The first label fits within half of the 1200 pixels and must be shown whole. The second repeats
// a phrase twenty times, so there the limit of one half wins and the label is cut.
TEST_F(Widgets, ASplitterOpensWithItsListsLabelsWithinHalfOfIt)
{
    const struct
    {
        QString label;
        bool whole;
    } cases[] = {
        {"计算机科学与技术[本科生][4年][东校区](6人)", true},
        {QString("很长的专业名称").repeated(20), false},
    };
    for (const auto& [text, whole] : cases) {
        QWidget window;
        auto* tree = new QTreeWidget;
        tree->setHeaderHidden(true);
        auto* root = new QTreeWidgetItem(tree, {"管辖专业"});
        new QTreeWidgetItem(root, {text});
        layout::Splitter{tree, layout::grow(new QTableWidget)}.attachTo(&window);
        window.resize(1200, 600);
        window.show();
        settle();
        tree->expandAll(); // What the user unfolds shows whole too.
        auto& splitter = *window.findChild<QSplitter*>();
        // QTreeView makes sizeHintForColumn() protected; the cast reaches it through the base
        // class, where it is public.
        EXPECT_EQ(tree->viewport()->width() >= static_cast<QAbstractItemView*>(tree)->sizeHintForColumn(0),
                  whole)
            << text;
        EXPECT_LE(splitter.sizes().at(0), splitter.width() / 2) << text;
        // The list also has a least width, so short labels cannot squeeze it to a strip.
        EXPECT_GE(splitter.sizes().at(0), em(14)) << text;
    }
}

TEST_F(Widgets, AColumnMayAlignItsCellsAndColourItsText)
{
    MemTable users;
    users.load(RowSet({{"dlcs", FieldType::Integer}, {"link"}}, {{12, "点击查看"}}));
    Grid grid("grid", users,
              {{"dlcs", "登录次数", {}, GridColumn::Kind::Text, Qt::AlignRight},
               {"link", "具有该功能用户", {}, GridColumn::Kind::Text, {}, Qt::blue}});
    // An invalid colour means that the row has none of its own: 12 logins leave the column's
    // colour in force, while the 30 set below are over 20 and turn the row red.
    grid.setRowColours(
        [](const Row& row) { return RowColours{row.integer("dlcs") > 20 ? Qt::red : QColor()}; });
    const QAbstractItemModel& model = *grid.model();
    // Only the horizontal side was given; the grid adds the vertical centring itself.
    EXPECT_EQ(model.index(0, 0).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignRight | Qt::AlignVCenter));
    // Without an alignment the model gives no value, which leaves the choice to the view.
    EXPECT_FALSE(model.index(0, 1).data(Qt::TextAlignmentRole).isValid());
    EXPECT_EQ(model.index(0, 1).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::blue));
    EXPECT_FALSE(model.index(0, 0).data(Qt::ForegroundRole).isValid());
    users.update({{"dlcs", 30}}); // The row's colour wins.
    EXPECT_EQ(model.index(0, 1).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
}

// The footer adds up the rows that pass the filter and follows each change of it. It has its own
// number format, apart from those of the grid's columns: 合计 is shown there with "%.f", yet its sum
// appears as 13.00.
TEST_F(Widgets, GridFooterAndNumbersFollowTheFilter)
{
    MemTable majors;
    majors.load(
        RowSet({{"yxzy_mc"}, {"bxcc_mc"}, {"hj", FieldType::Integer}, {"rate", FieldType::Float}},
               {{"会计学", "本科", 6, 0.5}, {"英语", "本科", 4, 0.25}, {"会展", "专科", 3, 1.0 / 3}}));
    auto& grid = *new Grid("grid", majors,
                           {{"yxzy_mc", "专业名称"},
                            {"bxcc_mc", "学历"},
                            {"hj", "合计", numberFormat("%.f")},
                            {"rate", "就业率", numberFormat("%.2f")}});
    auto& footer = *new GridTotals("footer", grid, "yxzy_mc", {"hj", "rate"});
    footer.setCountField("bxcc_mc");
    footer.setNumberFormat("%.2f");
    showWindow(layout::Column{&grid, &footer});
    EXPECT_EQ(columnTexts(grid, "就业率"), Texts({"0.50", "0.25", "0.33"}));
    // The count field shows the number of rows, 3, not the two different values of 学历. The rates
    // give 0.5 + 0.25 + 0.333 = 1.08.
    EXPECT_EQ(footer.texts(), Texts({"总计", "3", "13.00", "1.08"}));
    // The star stands for any ending, so 会计学 and 会展 remain: 6 + 3 = 9 and 0.5 + 0.333 = 0.83.
    majors.setFilter("yxzy_mc='会*'");
    EXPECT_EQ(footer.texts(), Texts({"总计", "2", "9.00", "0.83"}));
    footer.setCaption("合计");
    EXPECT_EQ(footer.texts().first(), "合计");

    // Inputs and expected outputs alternate. A text that is no number passes unchanged, an empty
    // one stays empty instead of becoming 0, and blanks around a number are ignored.
    const std::pair<const char*, QStringList> formats[] = {
        {"%.f", {"2.6", "3", "7.49", "7", "abc", "abc", "", ""}},
        {"%.2f", {"0.857142", "0.86", "6", "6.00", " 7 ", "7.00"}},
    };
    for (const auto& [format, pairs] : formats) {
        for (int i = 0; i + 1 < pairs.size(); i += 2)
            EXPECT_EQ(numberFormat(format)(pairs[i]), pairs[i + 1]) << format << pairs[i];
    }
}

// A sum that cannot be given is replaced by a message in its own cell, whether the total overflows
// or a single figure cannot be read. The caption and the rest of the footer stay.
TEST_F(Widgets, AGridFooterBeyondAnyNumberSaysSoInItsCell)
{
    MemTable counts;
    // The largest 64-bit number plus 1 would wrap round to a negative sum.
    counts.load(RowSet({{"yxzy_mc"}, {"hj", FieldType::LargeInt}},
                       {{"会计学", std::numeric_limits<qint64>::max()}, {"英语", 1}}));
    auto& grid = *new Grid("grid", counts, {{"yxzy_mc", "专业名称"}, {"hj", "合计"}});
    auto& footer = *new GridTotals("footer", grid, "yxzy_mc", {"hj"});
    showWindow(layout::Column{&grid, &footer});
    EXPECT_EQ(footer.texts(), Texts({"总计", "合计超出了可以计算的范围！"}));
    EXPECT_FALSE(footer.grab().isNull()); // Painted, not thrown out of the paint event.

    // A figure that no number can hold, or that is none, is told in the cell, never left out of the sum;
    // so for a footer of fractions too.
    for (const char* figure : {"99999999999999999999", "1e30", "-", "e"}) {
        const QByteArray stream = QByteArray("\"@@FILE VERSION@@\",\"1\"\r\n\"@@FIELDS@@\",\"2\"\r\n")
                                  + "\"yxzy_mc\",\"String\",\"10\"\r\n\"hj\",\"LargeInt\",\"0\"\r\n"
                                  + "\"@@ROWS@@\",\"2\"\r\n\"ying\",\"1\"\r\n\"kuai\",\"" + figure + "\"\r\n";
        // The table is loaded again under the same grid and footer, which must take up the new
        // rows by themselves.
        counts.load(readTableStream(stream));
        const QString told = concat("字段“hj”的值“", figure, "”超出范围或不是数字！");
        // These two are numbers too large for 64 bits but within the range of a double; "-" and
        // "e" are no numbers in either.
        const bool fits =
            QByteArrayView(figure) == "1e30" || QByteArrayView(figure) == "99999999999999999999";
        // Without a format the footer sums whole numbers, so all four figures fail. With "%.f",
        // set next, it sums as doubles, and 1e30 + 1 can be shown.
        footer.setNumberFormat(nullptr);
        EXPECT_EQ(footer.texts(), Texts({"总计", told})) << figure;
        footer.setNumberFormat("%.f");
        EXPECT_EQ(footer.texts().last(),
                  fits ? QString::asprintf("%.f", 1 + QByteArray(figure).toDouble()) : told)
            << figure;
        EXPECT_FALSE(footer.grab().isNull()) << figure;
    }

    // A message wider than its cell, here in a narrow window, is shown whole when the mouse rests on the
    // cell.
    footer.window()->resize(grid.columnViewportPosition(1) + grid.columnWidth(1) + 40,
                            footer.window()->height());
    // Lets the resize take effect before the columns' positions are read for the mouse point.
    QCoreApplication::processEvents();
    // A column's position is relative to the grid's viewport, so the viewport's own offset is
    // added to get the place in the footer.
    const QPoint inSum(grid.columnViewportPosition(1) + grid.viewport()->x() + 8, footer.height() / 2);
    QHelpEvent rest(QEvent::ToolTip, inSum, footer.mapToGlobal(inSum));
    QApplication::sendEvent(&footer, &rest);
    EXPECT_EQ(QToolTip::text(), footer.texts().last());
    // The message is wider than the whole footer, so the cell cannot have shown all of it.
    EXPECT_GT(footer.fontMetrics().horizontalAdvance(QToolTip::text()), footer.width());
}

TEST_F(Widgets, AGridFooterOfFractionsBeyondAnyNumberSaysSo)
{
    MemTable rates;
    auto& grid = *new Grid("grid", rates, {{"yxzy_mc", "专业名称"}, {"rate", "合计"}});
    auto& footer = *new GridTotals("footer", grid, "yxzy_mc", {"rate"});
    footer.setNumberFormat("%.f");
    showWindow(layout::Column{&grid, &footer});
    for (const double figure : {1e308, -1e308}) {
        // Twice 1e308 is beyond the largest double, about 1.8e308, so the sum would be infinite;
        // the negative figure tries the other end.
        rates.load(RowSet({{"yxzy_mc"}, {"rate", FieldType::Float}}, {{"会计学", figure}, {"英语", figure}}));
        EXPECT_EQ(footer.texts(), Texts({"总计", "合计超出了可以计算的范围！"})) << figure; // Not "inf".
    }
}

TEST_F(Widgets, AGridFootersTextIsCutAndTippedOnlyWhereItDoesNotFit)
{
    MemTable counts;
    counts.load(RowSet({{"yxzy_mc"}, {"hj", FieldType::LargeInt}, {"rs", FieldType::LargeInt}},
                       {{"会计学", std::numeric_limits<qint64>::max(), std::numeric_limits<qint64>::max()},
                        {"英语", 1, 1}}));
    auto& grid = *new Grid("grid", counts, {{"yxzy_mc", "专业名称"}, {"hj", "合计"}, {"rs", "人数"}});
    auto& footer = *new GridTotals("footer", grid, "yxzy_mc", {"hj", "rs"});
    showWindow(layout::Column{&grid, &footer});
    const QString told = "合计超出了可以计算的范围！";
    // The columns are sized by the message's own width in the footer's font, so the test does not
    // rest on a certain font. Each column gets a third of it, too little for the message.
    const int wide = footer.fontMetrics().horizontalAdvance(told);
    for (int column = 0; column < 3; ++column)
        grid.setColumnWidth(column, wide / 3);
    // The columns together take one width of the message and the window has room for three, so
    // about two are free to the right of the last column.
    footer.window()->resize(grid.viewport()->x() + wide * 3, footer.window()->height());
    QCoreApplication::processEvents();
    // Sends the footer the event of a mouse resting in the given column and returns the tip, or an
    // empty text if there is none.
    const auto tipAt = [&](int column) {
        const QPoint in(grid.columnViewportPosition(column) + grid.viewport()->x() + 4, footer.height() / 2);
        QHelpEvent rest(QEvent::ToolTip, in, footer.mapToGlobal(in));
        QApplication::sendEvent(&footer, &rest);
        return rest.isAccepted() ? QToolTip::text() : QString(); // A cell without a tip leaves the event.
    };

    // The middle column's message is cut and tipped; the last runs on to the end of the line whole; the
    // caption fits and has no tip.
    const QStringList shown = footer.shownTexts();
    EXPECT_EQ(shown.value(0), "总计");
    EXPECT_TRUE(shown.value(1).endsWith("…")) << shown.value(1).toStdString();
    EXPECT_EQ(shown.value(2), told);
    EXPECT_EQ(tipAt(0), "");
    EXPECT_EQ(tipAt(1), told);
    EXPECT_EQ(tipAt(2), "");

    // Where the line ends within the message, the last column's is cut and tipped too.
    footer.window()->resize(grid.viewport()->x() + wide, footer.window()->height());
    QCoreApplication::processEvents();
    EXPECT_TRUE(footer.shownTexts().value(2).endsWith("…"));
}

TEST_F(Widgets, GridRowsCopyingAndHiddenTicks)
{
    auto& grid = *new Grid("grid", table, {tickColumn("st", "选择"), {"xm", "姓名"}, {"xb", "性别"}});
    // The height belongs to whichever row is current: clicking row 3 gives it the 40 pixels and
    // sets the first row back to the default.
    grid.setCurrentRowHeight(40);
    grid.setSelectedTextColour(Qt::red);
    grid.copyFieldOnCtrlC("xm");
    showWindow(&grid);
    EXPECT_EQ(grid.rowHeight(0), 40);
    clickCell(grid, 3, "性别");
    EXPECT_EQ(grid.rowHeight(0), grid.verticalHeader()->defaultSectionSize());
    EXPECT_EQ(grid.rowHeight(2), 40);
    EXPECT_EQ(grid.palette().color(QPalette::HighlightedText), QColor(Qt::red));
    // Copies the name although the click was in another column.
    press(grid, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "赵三");

    // Ticked rows that the filter hides are still ticked.
    clickCell(grid, 2, "选择");
    // Leaves 陈一 and 孙四. 孙四 was loaded as ticked; 白二, ticked by the click above, is now hidden.
    table.setFilter("xb=1");
    EXPECT_EQ(grid.tickedRows().texts("xm"), Texts({"孙四"}));
    EXPECT_EQ(grid.allTickedRows().texts("xm"), Texts({"白二", "孙四"}));
    grid.SetAllTicks(false); // Only the rows shown.
    EXPECT_EQ(grid.allTickedRows().texts("xm"), Texts({"白二"}));
}

// The extra row belongs to the grid alone and stands only while the table is open without records.
TEST_F(Widgets, AnEmptyListShowsOneEmptyRow)
{
    MemTable empty;
    auto& grid = *new Grid("grid", empty, {{"xm", "姓名"}});
    grid.showOneEmptyRow();
    showWindow(&grid);
    EXPECT_EQ(grid.model()->rowCount(), 0); // Closed: nothing.
    empty.load(RowSet({{"xm"}}, {}));
    EXPECT_EQ(columnTexts(grid, "姓名"), Texts({""}));
    // The first real record takes the place of the empty row instead of joining it.
    empty.append({{"xm", "陈一"}});
    EXPECT_EQ(columnTexts(grid, "姓名"), Texts({"陈一"}));
}

// Focus on the box opens the list, typing narrows it through the table's filter, and a click on a
// row fills the box, reports the row and closes the list.
TEST_F(Widgets, APickListNarrowsByTheBeginningAndPicks)
{
    MemTable majors;
    majors.load(RowSet({{"yxzy_h", FieldType::Integer}, {"yxzy_mc"}},
                       {{131, "软件工程"}, {111, "计算机科学与技术"}, {112, "计算机网络技术"}}));
    auto* box = new LineEdit("AdvEdit1");
    auto* list = new Grid("DBAdvStringGrid2", majors, {{"yxzy_mc", "院校专业名称"}});
    auto* other = new LineEdit("AdvEdit9");
    PickList pickList(box, list, "yxzy_mc");
    QList<qint64> picked;
    QObject::connect(&pickList, &PickList::picked,
                     [&](const Row& row) { picked.append(row.integer("yxzy_h")); });
    // The list itself is not part of the layout; the pick list places it. The other box comes
    // first, and the list must stay shut until its own box has the focus.
    showWindow(layout::Column{other, box});
    EXPECT_FALSE(pickList.isOpen());
    box->setFocus();
    EXPECT_TRUE(pickList.isOpen());
    // The bottom of the box is mapped into the window, so that both heights are measured from the
    // same origin.
    EXPECT_GE(list->y(), box->mapTo(&window, QPoint(0, box->height())).y());
    // The blanks around the typed text must not count, or no name would begin with it.
    type(window, "AdvEdit1", " 计算机 ");
    EXPECT_EQ(columnTexts(*list, "院校专业名称"), Texts({"计算机科学与技术", "计算机网络技术"}));
    clickCell(*list, 2, "院校专业名称");
    EXPECT_EQ(box->text(), "计算机网络技术");
    EXPECT_EQ(picked, QList<qint64>{112});
    EXPECT_FALSE(pickList.isOpen());
    // Had the picked name filtered the table again, only one record would be left.
    EXPECT_EQ(majors.recordCount(), 2); // Picking does not narrow again.
    type(window, "AdvEdit1", "软件");
    EXPECT_TRUE(pickList.isOpen());
    other->setFocus(); // Elsewhere: the list closes.
    // The closing is waited for, as it need not have happened when setFocus() returns.
    EXPECT_TRUE(waitFor([&] { return !pickList.isOpen(); }));
}

TEST_F(Widgets, APickListOfAScreenInAWorkspaceStaysInTheScreen)
{
    MemTable majors;
    majors.load(RowSet({{"yxzy_mc"}}, {{"软件工程"}}));
    QMdiArea workspace;
    auto* screen = new QWidget;
    auto* box = new LineEdit("AdvEdit1");
    layout::Column{new LineEdit("AdvEdit9"), box}.attachTo(screen);
    QPointer<Grid> list = new Grid("DBAdvStringGrid2", majors, {{"yxzy_mc", "院校专业名称"}});
    // Made while the screen is still a window of its own. Once it is added to the workspace, its
    // window() is the workspace's, so the list must hold to the screen rather than to whatever
    // window() gives later.
    new PickList(box, list, "yxzy_mc");
    workspace.addSubWindow(screen)->show();
    workspace.show();
    activate(workspace);
    box->setFocus();
    ASSERT_TRUE(list->isVisible());
    EXPECT_EQ(list->parentWidget(), screen); // Not the workspace's window, which outlives the screen.
    // Qt deletes children with their parent, so the list has to go here too, and the QPointer
    // turns null.
    delete screen;
    EXPECT_TRUE(list.isNull());
}

// Leaving the box by Escape or by closing it must give Closed and never count as No, even though
// No is among the offered answers.
TEST(RealDesktop, EscapeIsNoAnswer)
{
    const auto answerBy = [](const std::function<void(QMessageBox&)>& user) {
        // The timer fires once show() runs its event loop, when the box is the active modal
        // widget. Capturing user by reference holds because show() returns only after the box is
        // done.
        QTimer::singleShot(0, [&] { user(dynamic_cast<QMessageBox&>(*QApplication::activeModalWidget())); });
        return desktop().show({Prompt::Kind::Question, "<b>?", {}, {{Answer::Yes}, {Answer::No, "跳过"}}});
    };
    EXPECT_EQ(answerBy([](QMessageBox& box) { press(box, Qt::Key_Escape); }), Answer::Closed);
    EXPECT_EQ(answerBy([](QMessageBox& box) { box.close(); }), Answer::Closed);
    EXPECT_EQ(answerBy([](QMessageBox& box) {
                  // Yes was given no caption and so has the standard one, while No was given 跳过.
                  EXPECT_TRUE(box.button(QMessageBox::Yes)->text().startsWith("是"));
                  box.button(QMessageBox::No)->click();
              }),
              Answer::No);
}

} // namespace
} // namespace kovra::test

namespace kovra::test {
namespace {

TEST(RealDesktop, ASavedNameGetsTheChosenFiltersSuffix)
{
    const QTemporaryDir folder;
    const auto saveAs = [&](const QString& typed, const QString& filter) {
        // Set before chooseFile(), which blocks: the user's part runs inside the dialog's own
        // loop.
        QTimer::singleShot(0, [&] {
            auto& dialog = dynamic_cast<QFileDialog&>(*QApplication::activeModalWidget());
            dialog.selectNameFilter(filter);
            dialog.selectFile(folder.filePath(typed));
            // QFileDialog makes accept() protected; through QDialog it is public, and the virtual
            // call still reaches the file dialog's version.
            static_cast<QDialog&>(dialog).accept();
        });
        return QFileInfo(desktop().chooseFile(
                             {FileChoice::Kind::Save, "Excel文件|*.xlsx|文本文件|*.txt|所有文件|*.*"}))
            .fileName();
    };
    EXPECT_EQ(saveAs("学生导出", "Excel文件 (*.xlsx)"), "学生导出.xlsx");
    EXPECT_EQ(saveAs("学生导出", "文本文件 (*.txt)"), "学生导出.txt");
    // A name that already has a suffix keeps it, even when the filter asks for another.
    EXPECT_EQ(saveAs("学生导出.csv", "Excel文件 (*.xlsx)"), "学生导出.csv");
    EXPECT_EQ(saveAs("学生导出", "所有文件 (*.*)"), "学生导出");
}

TEST(RealDesktop, FilterSuffixes)
{
    // The first pattern decides, so "*.fr3 *.txt" gives fr3. A star for the suffix, or no pattern
    // at all, gives none.
    const std::pair<QString, QString> cases[] = {
        {"Excel文件 (*.xlsx)", "xlsx"},
        {"dBase IV (*.dbf)", "dbf"},
        {"报表 (*.fr3 *.txt)", "fr3"},
        {"所有文件 (*.*)", ""},
        {"所有 (*)", ""},
        {"没有模式", ""},
        {"数据 (data.*)", ""},
    };
    for (const auto& [filter, suffix] : cases)
        EXPECT_EQ(filterSuffix(filter), suffix) << filter;
}

// 一二 fills the limit of 4 bytes. Since typing replaces the selected text, its bytes must not be
// counted against the new text, or "xy" would be refused.
TEST_F(Widgets, AFullEditorIsStillSelectedWholeSoThatTypingReplacesIt)
{
    auto* line = new LineEdit("line", 4);
    auto* memo = new MemoEdit("memo", 4);
    showWindow(layout::Column{line, memo});
    for (const char* name : {"line", "memo"}) {
        // The empty text checks that the old value can also be removed altogether.
        for (const QString& typed : {QString("xy"), QString()}) {
            find<FieldEditor>(window, name).setValue("一二");
            type(window, name, typed);
            EXPECT_EQ(textOf(window, name), typed) << name;
        }
    }
}

} // namespace
} // namespace kovra::test

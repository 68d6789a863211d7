/*
 * Drives the dialog that adds and modifies a student, opened from the list of one major. Most
 * tests set a dialog handler, open the editor through add or modify, and then compare the
 * messages, the requests sent and the row shown in the list. Saving first asks the server a
 * question, about the identity or the state, and stores with the second request, so faults and
 * replies meant for the store are set on request 2. The tests cover failed checks, refusals by the
 * server, fields that later states fix, and rows that must match what the server would list.
 */
#include "tests/modstudents/students_test.h"

#include "framework/core/tools.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/lookup_combo.h"
#include "tests/support/printers.h"

namespace kovra::test {
namespace {

class Editor : public StudentsTest
{
protected:
    void SetUp() override
    {
        openList();
        doubleClickNode(*tree, "英语");
    }
    void add() { choose(openMenu(*grid, 1, "姓名"), "增加"); }
    void modify(int key) { doubleClickCell(*grid, rowOfKey(key), "姓名"); }
    // Gives the field names of a sent request. Its first element is the path and is skipped; of
    // "zkz_h=5" the part before the first "=" is kept.
    static QStringList names(const Texts& request)
    {
        QStringList names;
        for (const QString& field : request.mid(1))
            names.append(field.section('=', 0, 0));
        return names;
    }
};

TEST_F(Editor, AnAddAnsweredWithoutAKeyFailsAndStaysOpen)
{
    const int before = students().recordCount();
    onDialog("学生档案编辑窗口", [this](QWidget& dialog) {
        fillNewStudent(dialog);
        wire.answerRequest(2, "Integer=0\r\n"); // After the query for the same identity.
        click(dialog, "TeButton1");
        // A reply of 0 is no key, so the add counts as failed although the server answered. The
        // dialog stays open with its input, and the list gets no row.
        EXPECT_EQ(told(), Texts{error("增加失败！")});
        EXPECT_TRUE(dialog.isVisible());
        click(dialog, "TeButton2");
    });
    add();
    EXPECT_EQ(students().recordCount(), before);
    EXPECT_EQ(status(), concat("当前学生记录：", before, "条"));
}

TEST_F(Editor, AModifyWithoutItsClassesStoresNothing)
{
    // The student needs a class, or the last check could not tell whether it was lost.
    const int key = studentOf(0, "yxbj_h is not null");
    ASSERT_GT(key, 0);
    const QString klass = cellText(*grid, rowOfKey(key), "院校班级");
    for (int opened = 0; opened < 2; ++opened) { // The second opening finds the caches loaded.
        onDialog("学生档案编辑窗口", [](QWidget& dialog) { click(dialog, "TeButton2"); });
        // Empties the record before each opening, so that after the loop it holds the requests of
        // the second one only.
        requests();
        modify(key);
    }
    const QList<SeenRequest> opening = requests();
    const auto classes = std::ranges::find_if(
        opening, [](const SeenRequest& request) { return request.sql().contains("from y_yxbj"); });
    ASSERT_NE(classes, opening.end());

    // The position counts from 0 and breakRequest from 1, so a query at index 2 is broken as the
    // third request. This holds because the next opening asks the same queries in the same order.
    wire.breakRequest(int(classes - opening.begin()) + 1, Fault::ServerError);
    onDialog("学生档案编辑窗口", [](QWidget& dialog) {
        EXPECT_FALSE(isEnabled(dialog, "TeButton1")); // It would store the record without its class.
        click(dialog, "TeButton2");
    });
    modify(key);
    const Texts messages = told();
    ASSERT_EQ(messages.size(), 1);
    // Only the start of the message is fixed; what follows it is printed on failure.
    EXPECT_TRUE(messages[0].startsWith(error("链接数据库失败！"))) << messages[0].toStdString();
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_EQ(cellText(*grid, rowOfKey(key), "院校班级"), klass);
}

TEST_F(Editor, AFailedCheckShowsItsFieldAndASecondRecordOfOneIdentityIsRefused)
{
    const QString taken = db().value("select sfz_h from p_pq where xsda_h=?", {studentOf(0)}).toString();
    onDialog("学生档案编辑窗口", [&](QWidget& dialog) {
        fillNewStudent(dialog);
        pick(dialog, "TeDBLookupComboBox6", "英语");
        pick(dialog, "TeDBLookupComboBox9", "大学英语六级");
        // The levels belong to a language, so changing the language has to empty the level picked
        // before it. The save then stops at that field and puts the focus there.
        pick(dialog, "TeDBLookupComboBox6", "日语");
        EXPECT_EQ(textOf(dialog, "TeDBLookupComboBox9"), "");
        click(dialog, "TeButton1");
        EXPECT_EQ(told(), Texts{warning("请选择外语水平！")});
        EXPECT_TRUE(hasFocus(dialog, "TeDBLookupComboBox9"));
        shot(dialog, "students-editor-optional");
        pick(dialog, "TeDBLookupComboBox9", "日语一级");
        type(dialog, "AdvEdit4", taken);
        requests();
        click(dialog, "TeButton1");
        EXPECT_EQ(told(), Texts{error("增加失败！", "当年已存在同样身份证的学生记录，请核实！")});
        // The twin is found by a query before the store, so no request to add goes out.
        EXPECT_TRUE(sent().isEmpty());
        // Ten digits, one short. The taken identity number is still in its field, yet the phone is
        // what is reported: the fields are checked before the server is asked.
        type(dialog, "AdvEdit15", "1390000111");
        click(dialog, "TeButton1");
        EXPECT_EQ(told(), Texts{warning("移动电话必须是11位！")});
        EXPECT_TRUE(hasFocus(dialog, "AdvEdit15"));
        click(dialog, "TeButton2");
    });
    add();
}

TEST_F(Editor, ARecordPastTheReviewOrWithAPrintedCertificateKeepsWhatItFixed)
{
    const QStringList identity{
        "AdvEdit1", "AdvEdit4", "AdvEdit8", "TeDBLookupComboBox1", "TeDBLookupComboBox3", "ComboBox2"};
    // One state and what it fixes: the boxes disabled, the box that gets the focus, and the fields
    // that must not be sent.
    struct Case
    {
        int key;
        QStringList disabled;
        QString focus;
        QStringList unsent;
    };
    // Each later state fixes more. State 10 closes the identity boxes, 20 adds ComboBox1, and 34
    // adds two tree boxes and holds back the major, the year and the region too. The focus moves
    // to TeDBLookupComboBox4 once ComboBox1 is closed.
    const Case cases[]{
        {studentOf(10), identity, "ComboBox1", {"xm", "byzk_h", "pyfs_h", "sfs"}},
        {studentOf(20),
         identity + QStringList{"ComboBox1"},
         "TeDBLookupComboBox4",
         {"xm", "byzk_h", "pyfs_h", "sfs", "sfz_h", "xb"}},
        {studentOf(34),
         identity + QStringList{"ComboBox1", "KvAdvTreeCombo1", "KvAdvTreeCombo2"},
         "TeDBLookupComboBox4",
         {"xm", "byzk_h", "pyfs_h", "sfs", "sfz_h", "xb", "yxzy_h1", "yxzy_nf1", "dq_syd"}},
    };
    for (const Case& each : cases) {
        onDialog("学生档案编辑窗口", [&](QWidget& dialog) {
            for (const QString& box : each.disabled)
                EXPECT_FALSE(isEnabled(dialog, box)) << box.toStdString();
            EXPECT_TRUE(isEnabled(dialog, "TeDBLookupComboBox4"));
            EXPECT_TRUE(hasFocus(dialog, each.focus)) << each.focus.toStdString();
            // A change outside the fixed fields must still be stored, whatever the state.
            type(dialog, "AdvEdit17", "10086");
            click(dialog, "TeButton1");
        });
        modify(each.key);
        EXPECT_EQ(told(), Texts{info("修改成功！")}) << each.key;
        const QList<Texts> requests = sent();
        ASSERT_EQ(requests.size(), 1);
        for (const QString& field : each.unsent)
            EXPECT_FALSE(names(requests[0]).contains(field)) << field.toStdString();
        // Shows that the request does carry the open fields, so the missing ones above are not
        // missing because it is empty.
        EXPECT_TRUE(names(requests[0]).contains("zkz_h"));
        EXPECT_EQ(cellText(*grid, rowOfKey(each.key), "QQ"), "10086");
    }
}

TEST_F(Editor, AModifyThatTheStateRefusesKeepsTheDialog)
{
    const int key = studentOf(0);
    onDialog("学生档案编辑窗口", [&](QWidget& dialog) {
        type(dialog, "AdvEdit2", "X-1");
        // The state changes while the dialog is open. Saving asks for it again and refuses before
        // anything is stored; the next lines set it back so that the later clicks reach the store.
        db().exec("update p_pq set dazt_h=10 where xsda_h=?", {key});
        click(dialog, "TeButton1");
        EXPECT_EQ(told(), Texts{error("改学生档案状态已改变，不能修改，请刷新后再试！")});
        db().exec("update p_pq set dazt_h=0 where xsda_h=?", {key});
        // Both replies stand for the same refusal. Each comes on the second request, after the
        // query for the state has passed.
        for (const char* reply : {"Integer=5\r\n", "Integer=10\r\n"}) {
            wire.answerRequest(2, reply);
            click(dialog, "TeButton1");
            EXPECT_EQ(told(),
                      Texts{error("修改失败！",
                                  "此毕业生已经审查通过，不能修改姓名、身份证、培养方式、毕业状况！")});
        }
        // A lost session is reported by its own code, -10, and not as a refusal by the server.
        wire.breakRequest(2, Fault::SessionLost);
        click(dialog, "TeButton1");
        EXPECT_EQ(told(), Texts{error("修改失败！", pub::tools::rvToString(-10))});
        // This reply counts as success: the dialog closes and the list shows the new number.
        wire.answerRequest(2, "Integer=10001\r\n");
        click(dialog, "TeButton1");
    });
    modify(key);
    EXPECT_EQ(told(), Texts{info("修改成功！")});
    EXPECT_EQ(cellText(*grid, rowOfKey(key), "学号"), "X-1");
}

TEST_F(Editor, ANameTakesNoMoreBytesThanItsColumnHoldsAndIsStoredSo)
{
    const int key = studentOf(0);
    ASSERT_GT(key, 0);
    const QString kept(20, u'张'); // 40 GBK bytes, what the column holds.
    onDialog("学生档案编辑窗口", [&](QWidget& dialog) {
        // The 21st character would make 42 bytes, so it is cut while typing and the save sends
        // only the 20 that fit.
        type(dialog, "AdvEdit1", kept + u'三');
        EXPECT_EQ(textOf(dialog, "AdvEdit1"), kept);
        click(dialog, "TeButton1");
    });
    modify(key);
    EXPECT_EQ(told(), Texts{info("修改成功！")});
    EXPECT_EQ(db().value("select xm from p_pq where xsda_h=?", {key}).toString(), kept);
    EXPECT_EQ(cellText(*grid, rowOfKey(key), "姓名"), kept);
}

TEST_F(Editor, AModifyWritesTheRowAsTheServerListsIt)
{
    // The student needs a second major and a computer level, so that the comparison covers
    // optional columns with values in them.
    const int key =
        db().value("select min(xsda_h) from p_pq where yxzy_h1=133 and yxzy_nf1=2026 and dazt_h<10"
                   " and yxzy_h2 is not null and jsjsp_h is not null")
            .toInt();
    ASSERT_GT(key, 0);
    // Takes every field of the row as "name=text", including those that the grid may not show.
    const auto row = [&] {
        const Row shown = students().record(rowOfKey(key));
        QStringList cells;
        for (const Field& field : shown.fields())
            cells.append(field.name + '=' + shown.text(field.name));
        return cells;
    };
    const QStringList before = row();
    EXPECT_EQ(cellText(*grid, rowOfKey(key), "第二专业"), "会计学");
    onDialog("学生档案编辑窗口", [](QWidget& dialog) {
        EXPECT_EQ(textOf(dialog, "KvAdvTreeCombo3"), "会计学[4年]");
        reveal(&find(dialog, "AdvEdit9"));
        shot(dialog, "students-editor-extensions");
        click(dialog, "TeButton1");
    });
    modify(key);
    EXPECT_EQ(told(), Texts{info("修改成功！")});
    // A save without changes must leave the row as it was, although the editor writes it from its
    // own boxes. The reload then compares it with what the server lists, so a difference in
    // wording between the two shows up.
    EXPECT_EQ(row(), before);
    doubleClickNode(*tree, "英语");
    EXPECT_EQ(row(), before);
}

// Clears optional choices and checks the row after the save, after a second save, and after a
// reload.
TEST_F(Editor, ClearedChoicesLeaveTheRowAsTheyLeaveTheRecord)
{
    const int key = studentOf(0, "jsjsp_h is not null and yxbj_h is not null and wyyz_h is not null");
    ASSERT_GT(key, 0);
    EXPECT_FALSE(cellText(*grid, rowOfKey(key), "外语水平").isEmpty());
    onDialog("学生档案编辑窗口", [](QWidget& dialog) {
        // Three boxes are cleared but four columns are checked: clearing the language has to take
        // its level along.
        for (const char* box : {"TeDBLookupComboBox6", "TeDBLookupComboBox10", "TeDBLookupComboBox8"}) {
            auto& list = find<LookupCombo>(dialog, box);
            reveal(&list);
            press(list, Qt::Key_Delete);
            EXPECT_EQ(list.shownText(), "") << box;
        }
        click(dialog, "TeButton1");
    });
    modify(key);
    EXPECT_EQ(told(), Texts{info("修改成功！")});
    const QStringList cleared{"外语语种", "外语水平", "计算机水平", "院校班级"};
    for (const QString& title : cleared)
        EXPECT_EQ(cellText(*grid, rowOfKey(key), title), "") << title.toStdString();
    // The field must be null and not merely show an empty text.
    EXPECT_TRUE(students().current().isNull("wyyz_h"));

    onDialog("学生档案编辑窗口", [](QWidget& dialog) { click(dialog, "TeButton1"); });
    modify(key); // Stores the cleared choices again, and not the old ones.
    EXPECT_EQ(told(), Texts{info("修改成功！")});
    doubleClickNode(*tree, "英语");
    for (const QString& title : cleared)
        EXPECT_EQ(cellText(*grid, rowOfKey(key), title), "") << title.toStdString();
}

} // namespace
} // namespace kovra::test

#include "tests/modstudents/students_test.h"
#include "tests/support/wizards.h"

namespace kovra::test {
namespace {

using Register = StudentsTest;

/// Each row of the list, field by field, but for the tick and the certificate's holder, which a new
/// row only gets from the server.
QList<QStringList> listed(const MemTable& table)
{
    QList<QStringList> rows;
    for (const Row& row : table.rows()) {
        QStringList cells;
        for (const Field& field : row.fields()) {
            if (field.name != "st" && field.name != "bdzff")
                cells.append(field.name + '=' + row.text(field.name));
        }
        rows.append(cells);
    }
    return rows;
}

TEST_F(Register, AddsChangesAndDeletesAStudentAndTheListAgreesWithTheServer)
{
    openList();
    EXPECT_TRUE(tree->topLevelItem(0)->text(0).startsWith("2026年管辖专业(16个专业，"))
        << tree->topLevelItem(0)->text(0).toStdString();
    doubleClickNode(*tree, "英语");
    const int before = students().recordCount();
    ASSERT_GT(before, 2);
    EXPECT_EQ(status(), concat("当前学生记录：", before, "条"));

    onDialog("学生档案编辑窗口", [](QWidget& dialog) {
        fillNewStudent(dialog);
        shot(dialog, "students-editor");
        click(dialog, "TeButton1");
    });
    requests();
    choose(openMenu(*grid, 1, "姓名"), "增加");
    EXPECT_EQ(told(), Texts{info("增加成功！")});
    const QList<SeenRequest> seen = requests();
    ASSERT_GE(seen.size(), 2);
    const SeenRequest& duplicates = seen[seen.size() - 2];
    EXPECT_TRUE(duplicates.sql().contains("sfz_h=?")) << duplicates.sql().toStdString();
    EXPECT_EQ(duplicates.params(), QStringList({"420111200403151233", "2026"}));
    EXPECT_EQ(seen.last().action, "xszl/addpqxs");
    const QStringList addFields({"xm=林小雨",
                                 "byzk_h=1",
                                 "pyfs_h=1",
                                 "sfs=0",
                                 "sfz_h=420111200403151233",
                                 "xb=1",
                                 "yxzy_h1=133",
                                 "yxzy_nf1=2026",
                                 "dq_syd=420111",
                                 "mz_h=1",
                                 "yxbys=0",
                                 "zzmm_h=3",
                                 "rxsj=2022-09-01 00:00:00",
                                 "xh=20221330999",
                                 "jtlxdh=027-87650000",
                                 "jtlxdz=湖北省武汉市洪山区珞喻路1号",
                                 "jtyzbm=430074",
                                 "zkz_h=22420111000999",
                                 "wyyz_h=-1",
                                 "wysp_h=-1",
                                 "yxzy_h2=-1",
                                 "yxzy_nf2=-1",
                                 "jsjsp_h=-1",
                                 "yxbj_h=-1",
                                 "mobile=13900001111",
                                 "email=linxy@example.com",
                                 "qq=",
                                 "yxpy= ",
                                 "zxcdrzw= ",
                                 "jcqk= ",
                                 "comm= ",
                                 "kzfield1= ",
                                 "kzfield2= ",
                                 "kzfield3= ",
                                 "kzfield4= ",
                                 "kzfield5= ",
                                 "kzfield6= ",
                                 "kzfield7= ",
                                 "kzfield8= ",
                                 "kzfield9= ",
                                 "kzfield10= ",
                                 "knslb_h=0"});
    EXPECT_EQ(seen.last().fields, addFields);
    const int added = before + 1;
    ASSERT_EQ(students().recordCount(), added);
    EXPECT_EQ(status(), concat("当前学生记录：", added, "条"));
    EXPECT_EQ(cellText(*grid, added, "姓名"), "林小雨");
    EXPECT_EQ(cellText(*grid, added, "绑定状态"), "未绑定");
    EXPECT_EQ(cellText(*grid, added, "资格审查状态"), "未进行资格审查");
    const int key = keyOf(added);
    const Row row = students().record(added); // What exports and filters read of its major.
    EXPECT_EQ(QStringList({row.text("xl"), row.text("xz"), row.text("xq_x"), row.text("x")}),
              QStringList({"本科生", "4", "", "外语系"}));
    EXPECT_EQ(db().value("select xm from p_pq where xsda_h=?", {key}).toString(), "林小雨");

    onDialog("学生档案编辑窗口", [](QWidget& dialog) {
        EXPECT_EQ(textOf(dialog, "KvAdvTreeCombo2"), "英语[4年]");
        EXPECT_EQ(textOf(dialog, "KvAdvTreeCombo1"), "湖北省武汉市洪山区");
        type(dialog, "AdvEdit6", "027-87659999");
        click(dialog, "TeButton1");
    });
    doubleClickCell(*grid, added, "姓名");
    EXPECT_EQ(told(), Texts{info("修改成功！")});
    QStringList modifyFields = addFields;
    modifyFields.replace(modifyFields.indexOf("jtlxdh=027-87650000"), "jtlxdh=027-87659999");
    EXPECT_EQ(sent(),
              QList<Texts>({Texts{"xszl/modifypqxs"} + modifyFields + Texts{concat("xsda_h=", key)}}));
    EXPECT_EQ(cellText(*grid, added, "家庭联系电话"), "027-87659999");

    clickCell(*grid, 1, "选择");
    clickCell(*grid, added, "选择");
    shot(*form, "students-list");
    onDialog("修改界面", [](QWidget& dialog) {
        EXPECT_EQ(textOf(dialog, "TeLabel1"), "修改字段为：民族  ");
        EXPECT_EQ(textOf(dialog, "TeLabel3"), "本次批量修改的记录（打勾的记录）数为：2");
        pick(dialog, "TeDBLookupComboBox1", "回族");
        shot(dialog, "students-batch");
        click(dialog, "TeButton1");
    });
    choose(openMenu(*grid, 1, "民族"), "批量修改民族");
    EXPECT_EQ(told(), Texts{info("修改成功2条记录，", "失败0条记录！")});
    EXPECT_EQ(sent(), QList<Texts>({{"xszl/modifypqxs", concat("xsda_h=", keyOf(1)), "mz_h=3"},
                                    {"xszl/modifypqxs", concat("xsda_h=", key), "mz_h=3"}}));
    EXPECT_EQ(cellText(*grid, 1, "民族"), "回族");
    EXPECT_EQ(cellText(*grid, added, "民族"), "回族");

    willExport(*this, path("list.xlsx"), [](Grid& fields) {
        const QStringList meanings = columnTexts(fields, "字段含义");
        EXPECT_EQ(meanings.size(), 62);
        EXPECT_EQ(meanings.value(28), "第二专业号");
        EXPECT_EQ(meanings.last(), "报到证号");
    });
    choose(openMenu(*grid, 1, "姓名"), "导出查询数据");
    const RowSet exported = readExported(path("list.xlsx"));
    EXPECT_EQ(exported.size(), added);
    EXPECT_EQ(exported[added - 1].text("xm"), "林小雨");
    EXPECT_EQ(exported.fields()[28].name, "yxzy_h2");

    const QList<QStringList> shown = listed(students());
    doubleClickNode(*tree, "英语");
    EXPECT_EQ(listed(students()), shown);

    willAnswer("确定要删除该记录吗？", Answer::Yes);
    choose(openMenu(*grid, added, "姓名"), "删除");
    EXPECT_EQ(told(), Texts{info("删除成功！")});
    EXPECT_EQ(sent(), QList<Texts>({{"xszl/deletepqxs", concat("xsda_h=", key)}}));
    EXPECT_EQ(students().recordCount(), before);
    EXPECT_EQ(status(), concat("当前学生记录：", before, "条"));
    EXPECT_FALSE(db().value("select 1 from p_pq where xsda_h=?", {key}).isValid());
}

} // namespace
} // namespace kovra::test

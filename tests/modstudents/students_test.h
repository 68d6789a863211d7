#pragma once

#include "tests/support/client_test.h"

namespace kovra::test {

/// The student list of the working year, opened by one of the demo's users.
class StudentsTest : public ClientTest
{
protected:
    void openList(const QString& login = "office")
    {
        logIn(login);
        form = &openForm("学生资料录入");
        grid = &find<Grid>(*form, "DBAdvStringGrid1");
        tree = &find<TreeView>(*form, "TreeView1");
    }
    MemTable& students() const { return grid->table(); }
    QString status() const { return textOf(*form, "TeLabel1"); }
    /// The key of a row of the list.
    int keyOf(int row) const { return students().record(row).integer("xsda_h"); }
    int rowOfKey(int key) const
    {
        for (int row = 1; row <= students().recordCount(); ++row) {
            if (keyOf(row) == key)
                return row;
        }
        throw Error(concat("the list lacks ", key));
    }
    /// The first record of 英语 with that archive state and a condition of its own.
    int studentOf(int state, const QString& condition = "1=1")
    {
        return db()
            .value(
                concat("select min(xsda_h) from p_pq where yxzy_h1=133 and yxzy_nf1=2026 and dazt_h=? and ",
                       condition),
                {state})
            .toInt();
    }

    /// Fills the editor's required fields with a new student's data.
    static void fillNewStudent(QWidget& dialog)
    {
        fill(dialog, "姓名", " 林 小\r\n雨 ");
        fill(dialog, "身份证", "420111200403151233");
        fill(dialog, "生源地", "湖北省武汉市洪山区");
        fill(dialog, "专业", "英语[4年]");
        fill(dialog, "政治面貌", "共青团员");
        fill(dialog, "入学年份", "2022");
        fill(dialog, "学号", "20221330999");
        fill(dialog, "家庭通信地址", "湖北省武汉市洪山区珞喻路1号");
        fill(dialog, "联系电话", "027-87650000");
        fill(dialog, "家庭邮政编码", "430074");
        fill(dialog, "移动电话", "13900001111");
        fill(dialog, "电子邮箱", "linxy@example.com");
        fill(dialog, "准考证号", "22420111000999");
    }

    QWidget* form = nullptr;
    Grid* grid = nullptr;
    TreeView* tree = nullptr;
};

} // namespace kovra::test

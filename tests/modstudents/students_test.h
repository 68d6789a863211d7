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
        type(dialog, "AdvEdit1", " 林 小\r\n雨 ");
        type(dialog, "AdvEdit4", "420111200403151233");
        pick(dialog, "KvAdvTreeCombo1", "湖北省武汉市洪山区");
        pick(dialog, "KvAdvTreeCombo2", "英语[4年]");
        pick(dialog, "TeDBLookupComboBox2", "共青团员");
        type(dialog, "AdvEdit5", "2022");
        type(dialog, "AdvEdit2", "20221330999");
        type(dialog, "AdvEdit3", "湖北省武汉市洪山区珞喻路1号");
        type(dialog, "AdvEdit6", "027-87650000");
        type(dialog, "AdvEdit7", "430074");
        type(dialog, "AdvEdit15", "13900001111");
        type(dialog, "AdvEdit16", "linxy@example.com");
        type(dialog, "AdvEdit8", "22420111000999");
    }

    QWidget* form = nullptr;
    Grid* grid = nullptr;
    TreeView* tree = nullptr;
};

} // namespace kovra::test

#pragma once

#include "tests/support/client_test.h"

#include <QComboBox>
#include <QFile>

namespace kovra::test {

/// The centre's list of student records, opened by its records clerk, whose role keeps the undergraduate
/// and college levels.
class CentreTest : public ClientTest
{
protected:
    void openList()
    {
        logIn("centrestaff");
        form = &openForm("学生资料管理");
        grid = &find<Grid>(*form, "DBAdvStringGrid1");
    }
    MemTable& rows() const { return grid->table(); }
    QString count() const { return textOf(*form, "StaticText3"); }

    /// Applies one condition of the condition row in the chosen way ("RadioButton1" searches anew).
    void condition(const QString& title, const QString& op, const QString& value,
                   const QString& way = "RadioButton1")
    {
        click(*form, way);
        pick(*form, "ComboBox1", title);
        pick(*form, "ComboBox2", op);
        auto& values = find<QComboBox>(*form, "ComboBox3");
        if (values.isEditable())
            values.setEditText(value);
        else
            pick(*form, "ComboBox3", value);
        click(*form, "TeButton5");
    }
    /// Runs a typed condition.
    void typed(const QString& where)
    {
        if (!find<QWidget>(*form, "GroupBox1").isVisible())
            click(*form, "TeButton4");
        type(*form, "Memo2", where);
        click(*form, "TeButton1");
    }
    /// Lists the records of these keys.
    void listKeys(const QList<int>& keys)
    {
        QStringList texts;
        for (const int key : keys)
            texts.append(QString::number(key));
        typed("p.xsda_h in (" + texts.join(',') + ")");
        ASSERT_EQ(rows().recordCount(), keys.size());
    }
    int rowOfKey(int key) const
    {
        for (int row = 1; row <= rows().recordCount(); ++row) {
            if (rows().record(row).integer("xsda_h") == key)
                return row;
        }
        throw Error(concat("the list lacks ", key));
    }
    /// The first undergraduate record of 英语 in the working year with that state and condition.
    int recordOf(int state, const QString& condition = "1=1")
    {
        return db()
            .value(concat("select min(xsda_h) from p_pq where yx_h1=101 and yxzy_h1=133 and yxzy_nf1=2026"
                          " and dazt_h=? and ",
                          condition),
                   {state})
            .toInt();
    }
    QVariant stored(int key, const QString& field)
    {
        return db().value(concat("select ", field, " from p_pq where xsda_h=?"), {key});
    }

    /// Fills the editor's first tab with a new student of 英语.
    static void fillNewRecord(QWidget& dialog)
    {
        fill(dialog, "毕业院校", "云泽大学");
        fill(dialog, "专业", "英语");
        fill(dialog, "姓名", "林小雨");
        fill(dialog, "性别", "女");
        fill(dialog, "身份证", "420111200403151226");
        fill(dialog, "生源地", "湖北省武汉市洪山区");
        fill(dialog, "入学年份", "2022");
        fill(dialog, "学号", "20221330999");
        fill(dialog, "家庭通信地址", "湖北省武汉市洪山区珞喻路1号");
        fill(dialog, "联系电话", "027-87650000");
        fill(dialog, "家庭邮政编码", "430074");
        fill(dialog, "准考证号", "22420111000999");
    }

    /// Under `./dev shots`, keeps a printed PDF beside the pictures.
    static void keepPdf(const QString& file, const QString& name)
    {
        const QString folder = qEnvironmentVariable("FENDREL_SHOTS");
        if (!folder.isEmpty()) {
            QFile::remove(folder + '/' + name + ".pdf");
            QFile::copy(file, folder + '/' + name + ".pdf");
        }
    }

    QWidget* form = nullptr;
    Grid* grid = nullptr;
};

} // namespace kovra::test

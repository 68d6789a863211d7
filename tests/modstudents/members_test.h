#pragma once

#include "tests/support/client_test.h"

namespace kovra::test {

/// The student list of a user, with what the member side of the records needs to find its way.
class MembersTest : public ClientTest
{
protected:
    QWidget& openList(const QString& login = "office")
    {
        logIn(login);
        list = &openForm("学生资料录入");
        return *list;
    }
    Grid& students() const { return find<Grid>(*list, "DBAdvStringGrid1"); }
    TreeView& majors() const { return find<TreeView>(*list, "TreeView1"); }

    /// Lists the major and makes the student's row the current one; returns its row.
    int select(const QString& major, const QString& student)
    {
        doubleClickNode(majors(), major);
        const int row =
            rowOf(students(), "身份证号", value("select sfz_h from p_pq where xsda_h=?", {student}));
        clickCell(students(), row, "姓名");
        return row;
    }

    QString value(const QString& sql, const QVariantList& params = {})
    {
        return db().value(sql, params).toString();
    }
    /// The record of the member account with that login.
    QString recordOf(const QString& login)
    {
        return value("select p.xsda_h from p_pq p join xs_xshy m on m.sfz_h=p.sfz_h where m.login=?",
                     {login});
    }

    /// The messages without their details.
    static Texts headlines(const Texts& messages)
    {
        Texts result;
        for (const QString& message : messages)
            result.append(message.section(" | ", 0, 0));
        return result;
    }

    QWidget* list = nullptr;
};

} // namespace kovra::test

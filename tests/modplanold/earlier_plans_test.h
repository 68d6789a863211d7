#pragma once

#include "tests/support/client_test.h"

namespace kovra::test {

/// Four students of the department's majors, few enough to follow by hand:
/// 1 安然 has never applied; 2 白露 has an agreed plan, and a refused one after it; 3 常青 is a postgraduate;
/// 4 杜衡 has not been through the qualification review.
class EarlierPlansTest : public ClientTest
{
public:
    EarlierPlansTest()
    {
        db().script(R"(
            delete from p_pq; delete from p_dadt;
            insert into p_pq(xsda_h,xm,yxzy_h1,dazt_h,dq_syd,dwxz_h,bdz_h) values
                (1,'安然',131,30,420502,61,null),(2,'白露',131,32,430104,32,'202600000002'),
                (3,'常青',111,30,420106,61,null),(4,'杜衡',131,10,420106,61,null);
            update p_pq set yx_h1=101,yxzy_nf1=2026,pyfs_h=1,xb=2,sfs=0,xh='202213100'||xsda_h,
                sfz_h='42010620040101002'||xsda_h;
            update p_pq set zgdw_h='010101000002',dq_dwszd=420111,jtdwmc='云帆软件',qysj='2026-03-02 10:00:00'
                where xsda_h=2;
            delete from p_sqpq;
            insert into p_sqpq(pqsq_h,xsda_h,jyfa_lx,dwxz_h) values(1,1,14,61),(3,3,14,61),(4,4,14,61);
            insert into p_sqpq(pqsq_h,xsda_h,jyfa_lx,sqzt_xs,sqzt,bty_yy,dwxz_h,zgdw_h,dq_dwszd,syyt_h,jtdwmc,dwlxr,
                dwlxdh,qysj,daqx,sqsj) values
                (2,2,2,1,1,null,32,'010101000002',420111,1,'云帆软件','沈佳','555','2026-03-02 10:00:00','洪山区',
                 '2026-03-03 10:00:00'),
                (5,2,2,1,2,'缺少接收函',21,'010201000002',420602,3,'明德中学','顾晓兰','556','2026-04-06 10:00:00',
                 '襄阳市','2026-04-07 10:00:00');
            update p_pq set pqsq_h=decode(xsda_h,2,5,xsda_h);)");
    }

    QWidget& openAs(const QString& login, const QString& caption)
    {
        logIn(login);
        QWidget& form = openForm(caption, "旧版就业方案");
        if (caption.endsWith("就业率")) {
            EXPECT_THAT(told().join("").toStdString(), testing::HasSubstr("修改相对应的单位性质。"));
        }
        return form;
    }

    static Grid& students(QWidget& form) { return find<Grid>(form, "DBAdvStringGrid2"); }
    static Grid& waiting(QWidget& form) { return find<Grid>(form, "DBAdvStringGrid1"); }
    static TreeView& states(QWidget& form) { return find<TreeView>(form, "TreeView1"); }

    /// Finds the student by name, and lets `user` work the dialog.
    void edit(QWidget& form, const QString& name, std::function<void(QWidget&)> user)
    {
        const QString box = form.windowTitle().startsWith("二级用户") ? "Edit2" : "Edit3";
        type(form, box, name);
        press(find(form, box), Qt::Key_Return);
        onDialog("学生就业方案", std::move(user));
        doubleClickCell(students(form), 1, "姓名");
    }

    /// Submits, and expects the server to accept.
    void submit(QWidget& dialog)
    {
        const QString name = textOf(dialog, "DBText2");
        click(dialog, "TeButton1");
        EXPECT_EQ(told(), Texts{warning("提交成功：1", name + "：申请已提交")});
        EXPECT_FALSE(dialog.isVisible());
    }

    void applyForAJob(QWidget& dialog)
    {
        pick(dialog, "KvAdvTreeCombo4", "宜昌市人力资源");
        pick(dialog, "KvAdvTreeCombo2", "国有企业");
        type(dialog, "DBAdvEdit2", " 峡江机电 ");
        shot(dialog, dialog.objectName() == "pqzh_pqshForm" ? "planold-department-dialog" : "planold-dialog");
        submit(dialog);
    }

    /// The fields of the one action that was sent, between blanks.
    QString sentLine() { return sent().value(0).join(' '); }
};

} // namespace kovra::test

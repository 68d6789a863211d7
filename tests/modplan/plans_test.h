#pragma once

#include "tests/support/client_test.h"

namespace kovra::test {

/// Students of the department's majors, few enough to follow by hand:
/// 1 安然 has never applied; 2 白露, from Hunan, has an agreed plan; 3 常青 is a postgraduate; 4 杜衡 has not
/// been through the qualification review; 5 方舟, 6 葛青 and 7 洪涛 (a deferral) wait for the office; the
/// deferral of 8 黎明 waits for the centre.
/// The students of each state of a plan form's tree, added up over the majors.
inline QList<int> stateCounts(const TreeView& tree)
{
    QList<int> counts(7, 0);
    for (int i = 0; i < tree.topLevelItem(0)->childCount(); ++i) {
        const TreeNode& major = *tree.topLevelItem(0)->child(i);
        for (int state = 0; state < 7; ++state)
            counts[state] += major.child(state)->text(0).section("：", 1).chopped(1).toInt();
    }
    return counts;
}

class PlansTest : public ClientTest
{
public:
    PlansTest()
    {
        db().script(R"(
            delete from p_pq; delete from p_dadt;
            insert into p_pq(xsda_h,xm,yxzy_h1,dazt_h,dq_syd,bdz_h) values
                (1,'安然',131,30,420502,null),(2,'白露',131,32,430104,'202600000002'),(3,'常青',111,30,420106,null),
                (4,'杜衡',131,10,420106,null),(5,'方舟',131,30,420106,null),(6,'葛青',131,30,420111,null),
                (7,'洪涛',131,30,420602,null),(8,'黎明',131,31,420106,'202600000008');
            update p_pq set yx_h1=101,yxzy_nf1=2026,pyfs_h=1,xb=1+xsda_h%2,sfs=0,xh='202213100'||xsda_h,
                sfz_h='42010620040101002'||xsda_h,jyxys_tm='2600000000'||xsda_h,pqxz_h=6,dwxz_h=61;
            update p_pq set zgdw_h='010101000002',dq_dwszd=420111,jtdwmc='云帆软件有限公司',dwxz_h=32,yrdw_h=30102,
                qysj='2026-03-02 10:00:00',sfdy_bdz=1 where xsda_h=2;
            insert into p_sqpq(xsda_h,jyfa_lx,sqzt_xs,sqzt,sqsj_xs,sqsj,pqxz_h,zgdw_h,dq_dwszd,jtdwmc,tjjtdw,yrdw_h,
                pqhy_h,zylx_h,syyt_h,dq_jyldw,dwlxr,dwlxdh,xc,byqx_h,zysfdk,sfjykn,dwzzjgdm,qysj) values
                (2,2,1,1,'2026-03-03 10:00:00','2026-03-04 10:00:00',6,'010101000002',420111,'云帆软件有限公司',
                 '云帆软件有限公司',30102,190065,100101,1,420111,'沈佳','027-55510002','6000',1,1,0,
                 '91420111MA4K00001R','2026-03-02 10:00:00'),
                (5,2,0,null,'2026-05-15 10:00:00',null,6,'010201000001',420500,'峡江机电集团有限公司',
                 '峡江机电集团有限公司',30101,130034,100102,5,420502,'陆振华','0717-5551005','5000',1,1,0,
                 '91420502MA4K00002G','2026-05-10 10:00:00'),
                (6,2,0,null,'2026-05-16 10:00:00',null,6,'010201000002',420600,'襄城区明德中学','襄城区明德中学',
                 20102,260083,100201,3,420602,'顾晓兰','0710-5551006','4500',1,1,0,'无','2026-05-11 10:00:00'),
                (7,2,0,null,'2026-05-17 10:00:00',null,7,'010301000001',420602,null,null,90301,null,null,null,null,
                 null,null,null,4,null,null,null,null),
                (8,2,1,0,'2026-05-11 10:00:00','2026-05-12 10:00:00',7,'010301000001',420106,null,null,90301,null,
                 null,null,null,null,null,null,4,null,null,null,null);
            update p_pq set pqsq_h=(select max(pqsq_h) from p_sqpq s where s.xsda_h=p_pq.xsda_h);)");
    }

    QWidget& openAs(const QString& login, const QString& caption)
    {
        logIn(login);
        QWidget& form = openForm(caption, "就业方案");
        if (caption.endsWith("就业率")) {
            EXPECT_EQ(
                told(),
                Texts{info(
                    "提示：上报就业率时，单位可填写单位的具体部门，\n如某公司某部门；单位联系人及联系电话可填写单位\n"
                    "内能确认该学生就业情况的人，如部门同事、部门主管。\n修改相对应的单位性质。")});
        }
        return form;
    }

    static Grid& students(QWidget& form) { return find<Grid>(form, "DBAdvStringGrid2"); }
    static Grid& waiting(QWidget& form) { return find<Grid>(form, "DBAdvStringGrid1"); }
    static TreeView& states(QWidget& form) { return find<TreeView>(form, "TreeView1"); }
    static bool isOffice(const QWidget& form) { return !form.windowTitle().startsWith("二级用户"); }

    /// Finds the student by name, which opens the dialog, and lets `user` work it.
    void edit(QWidget& form, const QString& name, std::function<void(QWidget&)> user)
    {
        const QString box = isOffice(form) ? "Edit3" : "Edit2";
        type(form, box, name);
        onDialog("学生就业方案", std::move(user));
        press(find(form, box), Qt::Key_Return);
    }

    /// Submits, and expects the server to accept.
    void submit(QWidget& dialog)
    {
        const QString name = textOf(dialog, "DBText2");
        click(dialog, "TeButton1");
        EXPECT_EQ(told(), Texts{warning("提交成功：1", name + "：申请已提交")});
        EXPECT_FALSE(dialog.isVisible());
    }

    /// The one action that was sent, its fields between blanks.
    QString sentLine()
    {
        const QList<Texts> actions = sent();
        EXPECT_EQ(actions.size(), 1);
        return actions.value(0).join(' ');
    }

    /// The state columns of the student's current application, as "sqzt_xs/sqzt/jyfa_lx".
    QString stateOf(int student)
    {
        return db()
            .value("select nvl(sqzt_xs,'')||'/'||nvl(sqzt,'')||'/'||jyfa_lx from p_pq p"
                   " join p_sqpq s on s.pqsq_h=p.pqsq_h where p.xsda_h=?",
                   {student})
            .toString();
    }
};

} // namespace kovra::test

#include "modules/modstudents/student_list_queries.h"

#include "framework/core/values.h"
#include "modules/common/major_queries.h"

namespace kovra::students {
namespace {

/// The states that have a name, for a query to write them out.
constexpr int kArchiveStates[]{0, 1, 10, 20, 22, 24, 30, 31, 32, 34};

Sql inScope(const Scope& scope)
{
    return Sql(" where ") + isGoverned("z", scope);
}

} // namespace

const QString kListSelect =
    "select 0 st,z.dazt_h,case when xs.xshy_h is null then '未绑定' else '已绑定   ' end bdzt,z.xsda_h,z.xm,"
    "z.yxzy_h1,zy.yxzy_mc,b.bxcc_mc xl,zy.xz,zy.xq_x,zy.x,z.byzk_h,zk.byzk_mc,z.sfz_h,z.xb,z.dq_syd,d.dq_mc,"
    "z.mz_h,m.mz_mc,z.zzmm_h,mm.zzmm_mc,z.pyfs_h,p.pyfs_mc,to_char(z.rxsj,'YYYY') rxnfmc,z.sfs,z.yxbys,z.xh,"
    "z.zkz_h,z.yxzy_h2,y.yxzy_mc yxzy_mc2,z.jsjsp_h,j.jsjsp_mc,z.wyyz_h,l.wyyz_mc,z.wysp_h,s.wysp_mc,z.yxpy,"
    "z.jcqk,z.zxcdrzw,z.comm,z.yxbj_h,bj.yxbj_mc,z.jtlxdz,z.jtyzbm,z.jtlxdh,z.mobile,z.email,z.qq,z.kzfield1,"
    "z.kzfield2,z.kzfield3,z.kzfield4,z.kzfield5,z.kzfield6,z.kzfield7,z.kzfield8,z.kzfield9,z.kzfield10,"
    "case when z.bdzff is null then '报到证在中心' when z.bdzff=10 then '报到证在院校'"
    " when z.bdzff=20 then '报到证发放到学生        ' when z.bdzff=30 then '院校已回收' end bdzff,"
    "z.knslb_h,kn.knslb_mc,z.bdz_h"
    " from p_pq z"
    " left join y_yxbj bj on bj.yxbj_h=z.yxbj_h"
    " left join c_zzmm mm on z.zzmm_h=mm.zzmm_h"
    " left join c_pyfs p on z.pyfs_h=p.pyfs_h"
    " left join c_wysp s on z.wyyz_h=s.wyyz_h and z.wysp_h=s.wysp_h"
    " left join c_wyyz l on z.wyyz_h=l.wyyz_h"
    " left join c_jsjsp j on z.jsjsp_h=j.jsjsp_h"
    " left join y_yxzy y on z.yx_h2=y.yx_h and z.yxzy_h2=y.yxzy_h and z.yxzy_nf2=y.yxzy_nf"
    " left join c_dq d on z.dq_syd=d.dq_h"
    " left join xs_xsda a on z.xsda_h=a.da_h"
    " left join y_yxzy zy on zy.yx_h=z.yx_h1 and zy.yxzy_h=z.yxzy_h1 and zy.yxzy_nf=z.yxzy_nf1"
    " left join c_mz m on z.mz_h=m.mz_h"
    " left join c_byzk zk on z.byzk_h=zk.byzk_h"
    " left join c_bxcc b on b.bxcc_h=zy.bxcc_h"
    " left join xs_xsda xs on xs.da_h=z.xsda_h"
    " left join c_knslb kn on kn.knslb_h=z.knslb_h";

Sql emptyList()
{
    return kListSelect + " where z.yx_h1=0";
}

Sql studentsOfMajor(const Scope& scope, int major)
{
    return {kListSelect + " where z.yx_h1=? and z.yxzy_nf1=? and z.yxzy_h1=? order by z.xsda_h",
            {scope.institution, scope.year, major}};
}

Sql studentsNamed(const Scope& scope, const QString& name)
{
    return Sql(kListSelect) + inScope(scope) + Sql(" and z.xm like ?", {'%' + name + '%'});
}

Sql studentsWhere(const Scope& scope, const Sql& conditions)
{
    return Sql(kListSelect) + inScope(scope) + " and " + conditions;
}

Sql studentCounts(const Scope& scope)
{
    return {"select t1.cnt,t1.cnt1,t2.cnt2,t1.yxzy_h1 from"
            " (select count(p.xsda_h) cnt,count(x.da_h) cnt1,p.yxzy_h1 from p_pq p"
            " left join y_user_zy y on y.yx_h=p.yx_h1 and y.yxzy_h=p.yxzy_h1 and y.yxzy_nf=p.yxzy_nf1"
            " left join xs_xsda x on x.da_h=p.xsda_h and x.xshy_h is not null"
            " where p.yx_h1=? and p.yxzy_nf1=? and y.yx_uid=? group by p.yxzy_h1) t1"
            " left join (select count(*) cnt2,yxzy_h1 from p_pq where yx_h1=? and yxzy_nf1=? and dazt_h>=10"
            " group by yxzy_h1) t2 on t1.yxzy_h1=t2.yxzy_h1",
            {scope.institution, scope.year, scope.user, scope.institution, scope.year}};
}

Sql authorityRegion(const Scope& scope)
{
    return {"select dq_h from x_gsgxjg where gxjg_h=?", {scope.authority}};
}

Sql certificateNotPrinted(int student)
{
    return {"select xsda_h from p_pq where sfdy_bdz is null and xsda_h=?", {student}};
}

Sql governedStudentsExport(const Scope& scope)
{
    Sql states("select case");
    for (const int state : kArchiveStates) {
        QString name = tools::constStr(tools::kArchiveStateNames, state);
        if (state == 1)
            name += QString(10, ' ');
        states += Sql(" when z.dazt_h=? then ?", {state, name});
    }
    return states
           + " end 派遣状态,case when xs.xshy_h is null then '未绑定   ' else '已绑定   ' end 绑定状态,"
             "z.xsda_h 学生档案号,z.xm 姓名,zy.yxzy_mc 专业,b.bxcc_mc 学历,zy.xz 学制,zy.xq_x 校区,zy.x 系,"
             "zk.byzk_mc 毕业状况,z.sfz_h 身份证号,case when z.xb=1 then '男 ' when z.xb=2 then '女 ' end 性别,"
             "d.dq_mc 生源地,m.mz_mc 民族,mm.zzmm_mc 政治面貌,p.pyfs_mc 培养方式,"
             "to_char(z.rxsj,'YYYY') 入学年份,sf.sfsmc 是否师范生,yb.bysmc 是否优秀毕业生,z.xh 学号,"
             "z.zkz_h 准考证号,y.yxzy_mc 第二专业,j.jsjsp_mc 计算机水平,l.wyyz_mc 外语语种,s.wysp_mc 外语水平,"
             "z.yxpy 院校评语,z.jcqk 奖惩情况,z.zxcdrzw 在校曾担任职务,z.comm 备注,bj.yxbj_mc 班级,"
             "z.jtlxdz 家庭联系地址,z.jtyzbm 家庭邮政编码,z.jtlxdh 家庭联系电话,z.mobile 移动电话,"
             "z.email 电子邮箱,z.qq QQ,z.kzfield1 扩展字段1,z.kzfield2 扩展字段2,z.kzfield3 扩展字段3,"
             "z.kzfield4 扩展字段4,z.kzfield5 扩展字段5,z.kzfield6 扩展字段6,z.kzfield7 扩展字段7,"
             "z.kzfield8 扩展字段8,z.kzfield9 扩展字段9,"
             "case when z.bdzff is null then '报到证在中心' when z.bdzff=10 then '报到证在院校'"
             " when z.bdzff=20 then '发放到学生       ' when z.bdzff=30 then '院校已回收' end 报到证发放,"
             "kn.knslb_mc 困难生类别名称,z.bdz_h 报到证号"
             " from p_pq z"
             " left join xs_xsda xs on xs.da_h=z.xsda_h"
             " left join y_yxzy zy on zy.yx_h=z.yx_h1 and zy.yxzy_h=z.yxzy_h1 and zy.yxzy_nf=z.yxzy_nf1"
             " left join c_bxcc b on b.bxcc_h=zy.bxcc_h"
             " left join c_byzk zk on zk.byzk_h=z.byzk_h"
             " left join c_dq d on d.dq_h=z.dq_syd"
             " left join c_mz m on m.mz_h=z.mz_h"
             " left join c_zzmm mm on mm.zzmm_h=z.zzmm_h"
             " left join c_pyfs p on p.pyfs_h=z.pyfs_h"
             " left join c_sfs sf on sf.sfsdm=z.sfs"
             " left join c_bys yb on yb.bysdm=z.yxbys"
             " left join y_yxzy y on y.yx_h=z.yx_h2 and y.yxzy_h=z.yxzy_h2 and y.yxzy_nf=z.yxzy_nf2"
             " left join c_jsjsp j on j.jsjsp_h=z.jsjsp_h"
             " left join c_wyyz l on l.wyyz_h=z.wyyz_h"
             " left join c_wysp s on s.wyyz_h=z.wyyz_h and s.wysp_h=z.wysp_h"
             " left join y_yxbj bj on bj.yxbj_h=z.yxbj_h"
             " left join c_knslb kn on kn.knslb_h=z.knslb_h"
           + inScope(scope) + " order by zy.bxcc_h,zy.xq_x,zy.x,zy.yxzy_mc";
}

Sql deferredStudentsExport(const Scope& scope)
{
    return Sql("select z.xm 姓名,zy.yxzy_mc 专业,zy.xq_x 校区,zy.x 系,b.bxcc_mc 学历,z.dabh 条形码 from p_pq z"
               " left join y_yxzy zy on zy.yx_h=z.yx_h1 and zy.yxzy_h=z.yxzy_h1 and zy.yxzy_nf=z.yxzy_nf1"
               " left join c_bxcc b on b.bxcc_h=zy.bxcc_h")
           + inScope(scope)
           + " and z.dwxz_h>=70 and z.dwxz_h<80 order by zy.bxcc_h,zy.xq_x,zy.x,zy.yxzy_mc,z.dabh";
}

} // namespace kovra::students

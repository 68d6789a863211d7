/*
 * Shows one student's applications in a modal grid. The constructor binds the grid to a single
 * table, and showFor() can then be called repeatedly on the same dialog: each call sets the title,
 * closes the table, refills it through applicationsOf() and runs the dialog.
 */
#include "modules/planning/history_dialog.h"

#include "modules/planning/plan_columns.h"
#include "modules/planning/plan_terms.h"

namespace kovra::planning {
namespace {

// The first string of an entry names a field of the query below, so a column added here needs its
// field selected there too.
const Columns kColumns = Columns{{"sqzt_xs", "高校确认", decisionName},
                                 {"bty_yy_yx", "高校不同意原因"},
                                 {"sqsj_xs", "二级用户申请时间"},
                                 {"sqzt", "中心确认", decisionName},
                                 {"bty_yy", "中心不同意原因"},
                                 {"sqsj", "向中心申请时间"},
                                 {"dwxz_mc", "单位性质"}}
                         + columns::unit() + columns::unitPlace() + columns::unitContact() + columns::home()
                         + Columns{{"qysj", "签约时间"}} + columns::remarkAndArchive();

Sql applicationsOf(int studentKey)
{
    // The left joins keep an application whose code is null or has no match; its name is then
    // null, where an inner join would drop the whole row.
    return Sql(concat("select pq.jtdwmc,pq.dwlxr,pq.dwlxdh,pq.dwxz_h,dw.dwxz_mc,pq.syyt_h,sy.syyt_mc,"
                      "pq.zgdw_h,zg.zgdw_mc,pq.sqzt_xs,pq.bty_yy_yx,pq.sqsj_xs,pq.sqzt,pq.bty_yy,pq.sqsj,"
                      "pq.dq_dwszd,dq.dq_mc,pq.qysj,pq.jtlxdz,pq.jtlxdh,pq.jtyzbm,"
                      "pq.bdz_comm,pq.daqx,pq.daqxyjdz,pq.daqxyzbm,pq.tjjtdw"
                      " from p_sqpq pq"
                      " left join c_dwxz dw on dw.dwxz_h=pq.dwxz_h"
                      " left join c_syyt sy on sy.syyt_h=pq.syyt_h"
                      " left join c_zgdw zg on zg.zgdw_h=pq.zgdw_h"
                      " left join c_dq dq on dq.dq_h=pq.dq_dwszd"
                      " where pq.xsda_h=? order by pq.pqsq_h"),
               {studentKey});
}

} // namespace

HistoryDialog::HistoryDialog(QWidget* owner, const QString& name)
    : TbaseDialogForm(owner, name, "申请记录")
{
    layout::Item(new Grid("DBAdvStringGrid1", applications_, kColumns)).attachTo(this);
    resize(em(72), em(20));
}

void HistoryDialog::showFor(int studentKey, const QString& title)
{
    setWindowTitle(title);
    // Closed before the query, so that a failure does not leave the previous student's rows under
    // the new title. The dialog still opens in that case, without rows.
    applications_.close();
    attempt("查询历史记录失败！", [&] { svr->execQuery(applicationsOf(studentKey), applications_); });
    runModal(*this);
}

} // namespace kovra::planning

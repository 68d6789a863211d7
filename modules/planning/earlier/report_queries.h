#pragma once

#include "modules/planning/plan_scope.h"

namespace kovra::planning::earlier {

/// The column that the client fills with the state text.
QString blankStateColumn();
/// Joins the student `alias` to the majors that the scope's user governs.
Sql governedJoin(const QString& alias, const Scope& scope);
/// Joins the application `pq` to the names of its codes, as `dw`, `sy`, `zg` and `dq`.
inline constexpr char kCodeNameJoins[] = " left join c_dwxz dw on dw.dwxz_h=pq.dwxz_h"
                                         " left join c_syyt sy on sy.syyt_h=pq.syyt_h"
                                         " left join c_zgdw zg on zg.zgdw_h=pq.zgdw_h"
                                         " left join c_dq dq on dq.dq_h=pq.dq_dwszd";

// See ReportProfile.
Sql unemployed(const PlanScope& scope);
Sql students(Side side, const PlanScope& scope, ListSource source);
Sql agreedPlans(const PlanScope& scope);

/// A student's applications, newest first.
Sql pastApplications(int studentKey);

} // namespace kovra::planning::earlier

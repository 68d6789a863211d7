#pragma once

#include "modules/planning/plan_terms.h"

/// Plan reporting with employment information, through the actions of "pqzh/pq2009".
namespace kovra::planning::pq2009 {

/// The values of `pqxz_h`.
enum Nature { FurtherStudy = 5, Dispatched = 6, Deferred = 7, Abroad = 8, NotInPlan = 9 };

/// What stands in the editors of the plan dialog.
struct PlanEntry
{
    Coded authority, reportAddress, nature;
    QString dispatchUnit, remark;

    Coded employerType, destination, industry, intention, region, occupation;
    Coded matchesMajor, hardship; ///< The key is 1 for no and 2 for yes.
    QString employer, contact, phone, salary, employerCode, email;
    QDateTime signedAt;

    QString archiveUnit, archiveAddress, archivePostcode;
};

/// Who reports what about whom.
struct PlanCase
{
    Side side = Side::Office;
    PlanKind kind = Plan;
    /// The list's row, as it was when the dialog opened.
    Row student;

    int level() const { return student.integer("bxcc_h") % 100; }
    bool isPostgraduate() const { return level() < 25; }
    /// Further study and going abroad are the centre's to enter, and deferrals have their season, unless
    /// it has just refused the application.
    bool isNatureRestricted() const { return !isPostgraduate() && student.text("sqzt") != "2"; }
};

} // namespace kovra::planning::pq2009

#pragma once

#include "framework/connection/request.h"
#include "modules/planning/plan_terms.h"
#include "platform/data/row_set.h"

/// The locks, the checks and the request of one application. `student` is a row of one of the form's lists.
namespace kovra::planning::earlier {

/// What the dialog says and forbids when it opens.
struct Locks
{
    QString state;
    bool isEditable = true;
    /// Why the archive's destination may not change; empty when it may.
    QString archiveNote;
};
Locks locksOf(Side side, PlanKind kind, const Row& student);

bool isPostgraduate(const Row& student);
bool isNatureCategory(qint64 nature);
bool isFlexible(qint64 nature);

/// The text that must name the unit before a flexible employment is chosen.
struct UnitText
{
    const char* field;
    const char* whenEmpty;
};
UnitText flexibleUnitText(PlanKind kind, const Row& student);
/// `unit` in parentheses; nothing when it has them already, or is a single byte.
std::optional<QString> enclosed(const QString& unit);

// The fields that are typed, not chosen.
inline const QStringList kTypedFields{"jtdwmc", "jtlxdz", "jtlxdh",   "jtyzbm",
                                      "dwlxr",  "dwlxdh", "bdz_comm", "tjjtdw"};
inline const QStringList kArchiveFields{"daqx", "daqxyjdz", "daqxyzbm"};

/// What the user has entered.
struct Application
{
    PlanKind kind = Plan;
    /// With the texts as they were typed.
    Row student;
    Coded nature, authority, use, region;
    QDateTime signedAt;
};

/// The message of the first check that fails; empty when all pass. `natures` is the table `c_dwxz`.
QString firstFault(const Application& application, const RowSet& natures);
/// What the student's row holds once the application has been accepted.
FieldValues enteredValues(const Application& application);
pub::RequestFields requestOf(const Application& application);
/// Whether anything but the archive's destination differs from the row that the dialog opened on.
bool differsFrom(const Application& application, const Row& opened);

} // namespace kovra::planning::earlier

#pragma once

#include "platform/data/row.h"

/// The terms in which plan applications are spoken of.
namespace kovra::planning {

/// Who works the screen: the institution's employment office, or one of its departments.
enum class Side { Office, Department };

/// The values of `jyfa_lx` that an institution reports.
enum PlanKind { NoPlanKind = -1, Plan = 2, Adjustment = 4, Rate = 8 };

/// The kind that a menu caption stands for.
PlanKind planKindOf(Side side, const QString& caption);
/// What the bar at the foot of the form says about the kind.
QString planKindHint(Side side, PlanKind kind);

/// Where an application stands, in the order of the state tree.
enum class State { CentreAgreed, WaitsForCentre, WaitsForOffice, CentreRefused, OfficeRefused };

struct StateRule
{
    State state;
    const char* field;
    const char* value;

    bool holdsFor(const Row& application) const { return application.text(field) == value; }
};

inline constexpr StateRule kStateRules[]{
    {State::CentreAgreed, "sqzt", "1"},      {State::WaitsForCentre, "sqzt", "0"},
    {State::WaitsForOffice, "sqzt_xs", "0"}, {State::CentreRefused, "sqzt", "2"},
    {State::OfficeRefused, "sqzt_xs", "2"},
};

/// The last of kStateRules that holds.
std::optional<State> stateOf(const Row& application);
QString stateName(Side side, State state);
/// The name of the application's state; empty when it has none.
QString stateText(Side side, const Row& application);
/// stateText(), with the reason after a refusal.
QString stateWithReason(Side side, const Row& application);

/// The states that a list's row has after its submission was accepted.
FieldValues submittedState(Side side, PlanKind kind);
/// The kind of the student's application, and whether the certificate has been printed.
QString kindLine(const Row& student);
/// Why the destination of the student's archive may not change; empty when it may.
QString archiveNote(PlanKind kind, const Row& student);

/// What a box of codes holds. Its text and its chosen node can differ.
struct Coded
{
    qint64 key = -1;
    QString name; ///< Of the chosen node.
    QString text;

    bool isChosen() const { return key >= 0; }
    bool matches() const { return text == name; }
};

// The words for coded columns. An unknown code is shown as it is.
QString planKindName(const QString& code);
/// The same for a list of departments' applications, which knows no kind 1.
QString reviewedKindName(const QString& code);
QString decisionName(const QString& code);
QString verificationName(const QString& code);

/// `name` for the codes that it knows, and nothing for any other.
QString knownOnly(QString (*name)(const QString&), const QString& code);

/// An authority's key as `zgdw_h` holds it, in 12 digits; empty for none, which a tree box gives as -1.
QString authorityCode(qint64 key);

/// The codes of a comma-separated list, which may be empty. Throws an Error unless all are integers.
QStringList parseCodeList(const QString& text);

} // namespace kovra::planning

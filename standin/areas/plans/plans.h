#pragma once

#include "standin/areas/area.h"

/// What the plan actions of both generations do alike.
namespace kovra::standin::plans {

/// Who files an application.
enum class Applicant { Office, Department };

/// Files `values` as the new current application of the student in `xsda_h0`, and answers as the plan
/// actions do. Whatever `values` does not name is carried over from the application before.
Reply fileApplication(const Call& call, Applicant applicant, int kind, const FieldValues& values);

/// Decides on each application in the list `sq_h`. An `agree` of 0 refuses it, 1 passes it on to the centre,
/// and 10 does so with the values of `edited`.
Reply decideApplications(const Call& call, int kind, const std::function<FieldValues()>& edited);

/// The first elements of the request's lists `names`, where sent. The code -1 and the zero date are null.
FieldValues recordOf(const Request& request, const QStringList& names);

void createCodeTables(Database& db);
/// A menu with the three kinds of report, for the office from the package "mod" + `stem` and for the
/// departments from "moddept" + `stem`.
void addPlanMenu(Database& db, int key, const QString& title, const QString& stem,
                 const QString& formNamespace);

} // namespace kovra::standin::plans

namespace kovra::standin {

void createPlanData(Database& db);
Actions planActions();

} // namespace kovra::standin

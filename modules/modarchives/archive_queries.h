#pragma once

#include "modules/common/scope.h"

#include <QDate>

namespace kovra::archives {

/// The archive destination of a student record by the education level of its major: for levels up to 1121
/// the record's own destination or else its employer, from 1125 on its own or else the competent authority,
/// none in between. `record`, `major` and `authority` are the aliases of p_pq, y_yxzy and c_zgdw.
QString destinationByLevel(const QString& record, const QString& major, const QString& authority);

// Archive destinations.
/// The search field by the index of the field chooser: name, student number, major, department, campus.
Sql destinationsWhere(const Scope& scope, int field, const QString& value);
/// The students of the chosen major of the user's, by name, for an import.
Sql importCandidates(const Scope& scope, const QString& major);

// Transfer forms.
Sql governedMajors(const Scope& scope);
struct PrintSearch
{
    QString major; ///< Empty for any; "-1" when the text names no major.
    bool unprintedOnly = false;
    QString destination; ///< Trimmed; ignored for the unprinted.
    QString name;        ///< Trimmed; ignored for the unprinted.
};
/// The conditions of a search, which the export reuses.
Sql printConditions(const Scope& scope, const PrintSearch& search);
Sql printRows(const Sql& conditions);
Sql printExport(const Sql& conditions);

// Archive status.
struct StatusSearch
{
    QString name;
    QString number;
    QString year;
};
Sql deferredStatus(const Scope& scope, const StatusSearch& search);
Sql movementStatus(const Scope& scope, const StatusSearch& search);
/// The transfer note of the student's latest movement that has one.
Sql latestNoteOf(const QString& student);

// Delivery notes.
Sql notesOf(const Scope& scope);
Sql studentsOffNotes(const Scope& scope, const QString& major, const QString& name);
Sql studentsOnNote(const Scope& scope, const QString& note);
/// The three lists of the receiving statistics, from `from` to `to`, both days included.
QList<Sql> receivingLists(const Scope& scope, QDate from, QDate to);

} // namespace kovra::archives

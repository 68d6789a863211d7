#pragma once

#include "framework/connection/request.h"
#include "modules/common/scope.h"

namespace kovra::optout {

/// The work stage of the managing authority, in base 2, as `jd`.
pub::Sql workStage(int authority);

/// What the list looks for. Texts are used trimmed; an empty one does not narrow the list.
struct ListSearch
{
    QString name;
    QString idNumber;
    QString kindCondition;  ///< " and q.pqlx=1"
    QString stateCondition; ///< " and q.sqzt=10", or nothing
};
/// The tables, joins and conditions of a list: the applications of the year's students with a
/// certificate number, of the majors that the user manages.
pub::Sql listBody(const Scope& scope, const ListSearch& search);
/// The list's columns, in the list table's order.
pub::Sql listOf(const pub::Sql& body);

/// The exported columns of either form, over a list's body.
enum class Kinds { OptOut, Freelance };
pub::Sql exportOf(Kinds kinds, const pub::Sql& body);

} // namespace kovra::optout

#pragma once

#include "framework/connection/request.h"

#include <variant>

/// The centre's look-up of reviewed graduates by name, institution, major and year.
namespace kovra::centre {

struct GraduateSearch
{
    QString name;           ///< Trimmed.
    qint64 institution = 0; ///< 0 for none.
    QString major;          ///< Trimmed.
    QString year;           ///< As typed.
};

/// What the search says is wrong, with the box to fix ("year"), or the query.
struct GraduateFault
{
    QString message;
    QString box;
};
std::variant<GraduateFault, pub::Sql> graduateQuery(const GraduateSearch& search, int authority);

} // namespace kovra::centre

#pragma once

#include "framework/connection/request.h"

#include <QDate>

namespace kovra::psytest {

using pub::Sql;

Sql categoriesOf(const QString& institution);

/// The period and the members whom the statistics count; the category is none below 0.
struct StatisticsScope
{
    QDate from;
    QDate to;
    QString institution;
    qint64 category = -1;
};
Sql factorStatistics(const StatisticsScope& scope);
Sql occupationStatistics(const StatisticsScope& scope);

/// The key types of the member search, by their place in the list.
enum class KeyType { Name, IdCard, Occupation, Category };
Sql membersFound(KeyType type, const QString& key, const QString& institution);
Sql testsOf(const QString& member);
Sql comparison(const QString& authority, const QString& institution, const QString& test,
               const QString& member);

// The four datasets of the personal report.
Sql mainFactors(const QString& test);
Sql factorChart(const QString& authority, const QString& test);
Sql factorComments(const QString& test);
Sql testedMember(const QString& test);

} // namespace kovra::psytest

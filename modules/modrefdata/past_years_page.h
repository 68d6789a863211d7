#pragma once

#include "framework/module.h"

namespace kovra::refdata {

/// A read-only list of one earlier year, and the box that chooses the year.
class PastYearsPage : public QWidget
{
public:
    struct Profile
    {
        Columns columns;
        std::function<Sql(const QString& year)> query;
        QString queryFailure;
        QString countWords; ///< Between the year and the number of rows.
        QWidget* button = nullptr;
    };
    explicit PastYearsPage(Profile profile);

    /// Offers the first column of the query's rows. False, after a message, when it fails.
    bool offerYears(const Sql& query);
    MemTable& table() { return table_; }

private:
    void showYear();

    const Profile profile_;
    MemTable table_{"kbmMemTable2"};
    LookupCombo* const year_ = new LookupCombo("cbnf");
    QLabel* const count_ = label({}, "TeLabel3");
};

} // namespace kovra::refdata

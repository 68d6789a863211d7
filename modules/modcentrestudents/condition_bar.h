#pragma once

#include "framework/connection/request.h"
#include "modules/modcentrestudents/centre_rules.h"

#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include <functional>

class QListWidget;
class QPlainTextEdit;

namespace kovra::centre {

/// What a press of "查询" in the condition row asks of the list.
struct ConditionStep
{
    enum Kind { Nothing, Search, Filter } kind = Nothing;
    Sql conditions; ///< For a search: every condition in force, the year's among them.
    QString filter; ///< For a filter: every filter in force.
};

/// The condition row of the centre's list: a title, an operator and a value, and whether they start a new
/// search, filter the loaded rows or narrow what the last of them did; the history of both, and the box of a
/// typed condition. The list runs what it asks for.
class ConditionBar
{
public:
    /// `offered` gives what the row offers for a title; `runTyped` runs the typed condition.
    ConditionBar(QWidget* form, std::function<TitleChoices(const QString&)> offered,
                 std::function<void()> runTyped);

    /// The list's titles to choose from, and 操作对象 too when the user sees both level bands.
    void setTitles(const QStringList& titles, bool withBand);
    /// Checks the choice and says what it asks for; a refused choice is shown and asks for nothing.
    std::optional<ConditionStep> next(const ListColumns& columns, const QString& year);
    /// Filtering and narrowing need rows.
    void allowNarrowing(bool allowed);
    QString typed() const;

    // The widgets, for the list's layout.
    QComboBox* const title;
    QComboBox* const op;
    QComboBox* const value;
    QRadioButton* const requery;
    QRadioButton* const filter;
    QRadioButton* const narrow;
    QWidget* const history;
    QGroupBox* const typedBox;
    QPushButton* const showHistory;
    QPushButton* const showTyped;

private:
    void titleChosen();
    std::optional<ConditionChoice> choice(const ListColumns& columns);

    std::function<TitleChoices(const QString&)> offered_;
    QListWidget* const searched_;
    QListWidget* const filtered_;
    QPlainTextEdit* const typed_;
    int mode_ = 0;
    Sql conditions_;
    QString filterText_;
};

} // namespace kovra::centre

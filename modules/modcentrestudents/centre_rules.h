#pragma once

#include "framework/connection/request.h"

#include <QStringList>

#include <optional>

/// The centre's list of student records: its scope, columns, conditions and menu, as plain values.
namespace kovra::centre {

using pub::Sql;

/// The band of education levels that the centre user's rights allow, on the last two digits of `bxcc_h`.
enum class LevelBand { None = 0, Undergraduate = 1, Postgraduate = 2, Both = 3, Vocational = 4 };

/// From `login.zxjs_id`: "xszl," and "xszl_yjs" add up; "xszl_zgz" wins over both.
LevelBand bandOf(const QString& roles);
/// " and mod(<column>,100)..." for the band; empty for none.
QString bandCondition(LevelBand band, const QString& column);
/// What the list's scope label says.
QString scopeLabel(LevelBand band);

/// The list's columns: titles and fields that pair by position, the tick column first.
struct ListColumns
{
    QStringList titles;
    QStringList fields;
};

/// The 51 columns that the list shows when no choice has been made.
const ListColumns& defaultColumns();
/// The 48 columns that the chooser offers.
const ListColumns& offeredColumns();
/// Every field of the list's query.
const QStringList& listFields();
/// The columns of the settings file, when its titles and fields pair up and every field is one of the list's;
/// else the default ones. Without the contact columns unless the user's administrator class is "3".
ListColumns shownColumns(const QString& titles, const QString& fields, const QString& adminClass);

/// Why a typed condition cannot be run, or nothing. It is run in brackets after the scope, so that it
/// cannot reach outside it: read as the server reads it, its quotes must close, its brackets outside them
/// must pair and it may hold no comment.
std::optional<QString> typedConditionFault(const QString& condition);

/// What the condition row offers for a title.
struct TitleChoices
{
    QStringList operators;
    int preselected = 0;
    /// Empty for free text.
    QStringList values;
    bool isList = false;
};
/// `values` are the code tables' names for 民族, 政治面貌, 培养方式 and 毕业状况, by title, so that a chosen
/// name is spelt as the server holds it.
TitleChoices choicesOf(const QString& title, LevelBand band, const QStringList& stateNames,
                       const QHash<QString, QStringList>& codeNames);

/// One condition of the row, as the user chose it.
struct ConditionChoice
{
    QString title;
    QString field; ///< The list's field shown under the title.
    QString op;
    QString value;    ///< Trimmed.
    int position = 0; ///< Of the value in a list of values.
};
/// What is wrong with a typed value for its column, before it is compared: 入学年份 is a year of four digits
/// ("请输全年份！", "入学年份必须为数字！"), 院校代码 a whole number ("院校代码必须为数字！"). None when it
/// fits.
std::optional<QString> conditionValueFault(const ConditionChoice& choice);
/// For a new search: the condition with the value as a parameter, without a leading "and".
Sql searchCondition(const ConditionChoice& choice);
/// For a filter of the loaded rows.
QString filterCondition(const ConditionChoice& choice);
/// Joins a further condition to those in force, with "and" only between two of them.
Sql andSearch(const Sql& inForce, const Sql& condition);
QString andFilter(const QString& inForce, const QString& condition);

/// The archive states that the condition row names, in its order.
const QList<int>& namedStates();

/// The fields that "批量修改" can change.
bool isBatchField(const QString& field);

/// What the editor holds: the record and the change of the list it was last given.
struct HeldRecord
{
    QString key;
    quint64 listChange = 0;
};
/// Whether "修改" may show the editor as it was left. A record that the list queried again or changed
/// since is loaded afresh, so that saving cannot undo what another command stored.
bool editorStillHolds(const HeldRecord& held, const QString& key, quint64 listChange);

/// What the editor's instructions did, as its reply told.
struct Instructions
{
    bool reviewed = false;    ///< The review box was ticked.
    bool planAsked = false;   ///< The initial-plan box was ticked.
    bool planCreated = false; ///< And the reply said the plan was made.
};
/// The record's state in the list after an add or change: 32 only for a plan that was made.
int stateAfterEdit(int state, bool isNew, const Instructions& done);

} // namespace kovra::centre

#pragma once

#include "framework/connection/request.h"
#include "framework/connection/value_list.h"

#include <optional>

namespace kovra::assess {

using pub::RequestFields;
using pub::Sql;

/// A reply of texts, or of a return code in their place. Anything else is no reply of the action's, and an
/// Error, which names a number that came and could not be read.
pub::ValueList textsOrCode(pub::ValueList reply);

/// Why a project's name and description cannot be sent; nothing when they can.
std::optional<QString> projectFault(const QString& name, const QString& description);
RequestFields newProjectFields(const QString& name, const QString& description);
/// Only what changed, then the key; nothing when neither changed.
std::optional<RequestFields> changedProjectFields(const QString& name, const QString& description,
                                                  const QString& oldName, const QString& oldDescription,
                                                  const QString& project);
RequestFields batchFields(const QString& project, const QStringList& batches);
RequestFields addedMemberFields(const QString& project, const QStringList& members);
RequestFields removedMemberFields(const QString& project, const QStringList& members);

/// The member search's filters, as typed or chosen.
struct MemberFilter
{
    QString name;
    QString idCard;
    int sex = 0;          ///< 0 for any, 1 male, 2 female.
    qint64 category = -1; ///< The chosen node's key, -1 for none.
    QString categoryText; ///< What the category box shows.
    qint64 level = 0;     ///< The chosen level's key, 0 for none.
    QString year;
};

/// The conditions, each after " and ", in the search's order; the refusal when the year is no number.
struct MemberConditions
{
    Sql sql;
    std::optional<QString> refusal;
};
MemberConditions memberConditions(const MemberFilter& filter);

/// The footer as the site stores it: each line followed by "<br>" and a line feed.
QString storedFooter(const QString& shown);
/// The footer as it is edited: each line without the "<br>" that storing put after it.
QString shownFooter(const QString& stored);

/// Why a column's title and content cannot be taken; nothing when they can.
std::optional<QString> columnFault(const QString& title, const QString& content);
/// Why a footer cannot be taken; nothing when it can.
std::optional<QString> footerFault(const QString& footer);
QString withLink(const QString& content, const QString& address, const QString& text);

/// What stands on the form against what was loaded from the site.
struct SiteValues
{
    QString footer; ///< As stored.
    QString titles[3];
    QString contents[3];
    qint64 style = 0;
};
/// The changed values, in the order the site takes them, then "a=1".
RequestFields siteFields(const SiteValues& shown, const SiteValues& loaded);

/// Why pictures of these sizes may not go to the site; headline and detail.
std::optional<std::pair<QString, QString>> pictureFault(qsizetype logoBytes, qsizetype pictureBytes);

} // namespace kovra::assess

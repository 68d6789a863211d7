#pragma once

#include "framework/forms/base_forms.h"
#include "framework/forms/search_item.h"
#include "platform/data/mem_table.h"

class QCheckBox;
class QListWidget;
class QRadioButton;

namespace kovra::pub {

/// The dialog in which the user composes conditions, for a query or for a filter on a loaded table.
/// It keeps them between showings, until the mode changes.
class TSearcher : public TbaseDialogForm
{
public:
    explicit TSearcher(QWidget* owner, const QList<TSearchItem>& items = {});

    void AddItem(const TSearchItem& item);
    void ClearItem();

    /// Asks for conditions to add to a query after "where" or "and". Nothing when cancelled.
    std::optional<Sql> search(const QString& title);
    /// Asks for conditions and makes them the table's filter. False when cancelled.
    bool filter(const QString& title, MemTable& table);

    // The result of the last OK.
    QString Where() const { return where_.text; }
    QStringList WhereParams() const { return where_.params; }
    /// The confirmed conditions, as the user reads them.
    QStringList conditionLines() const;

private:
    bool ask(const QString& title, bool filterMode);
    void beginCondition();
    void describePending();
    bool confirmPending();
    bool refuse(const QString& message, QWidget* editor);
    void clearEditors();
    void deleteCondition();
    void reset();
    void submit();

    QComboBox* const field_;
    QComboBox* const operator_;
    QComboBox* const value_;
    QCheckBox* const confirmBox_;
    /// A line for each confirmed condition, then one for the pending condition if a field is chosen.
    QListWidget* const lines_;
    /// Never shown: checked while the dialog composes a filter rather than a search.
    QRadioButton* const filterMode_;

    QList<TSearchItem> items_;
    QList<Sql> conditions_;
    bool lastFilterMode_ = false;
    Sql where_;
};

} // namespace kovra::pub

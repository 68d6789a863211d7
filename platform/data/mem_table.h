#pragma once

#include "platform/data/row_set.h"
#include "platform/data/shared.h"

#include <QObject>

#include <functional>
#include <optional>
#include <vector>

namespace kovra {

/// Rows that a screen works on: a RowSet with a current record, an edit buffer and a live filter.
///
/// Records are numbered from 1. Counts, numbers and walks see only the rows that pass the filter.
/// Whatever moves the current record or reorders the rows posts a pending edit first.
class KOVRA_DATA MemTable : public QObject
{
    Q_OBJECT

public:
    /// Insert and Edit hold an edit buffer: of a new record, or of the current one.
    enum class State { Closed, Browse, Insert, Edit };

    /// A closed table. The name keys what the wizards and reports remember about it.
    explicit MemTable(const QString& name = {}, QObject* parent = nullptr);

    bool isOpen() const { return open_; }
    /// Opens the table on `rows`, at the first record. The filter stays if the fields are the same.
    void load(RowSet rows);
    void close();
    const Fields& fields() const { return all_.fields(); }

    int recordCount() const { return int(visible_.size()); }
    /// Also true of a closed table.
    bool isEmpty() const { return visible_.empty(); }
    /// A record as last posted.
    const Row& record(int recNo) const { return all_[visible_.at(size_t(recNo - 1))]; }
    /// A snapshot to walk: later changes to the table do not touch it.
    RowSet rows() const;
    /// The same, with the rows that the filter hides.
    const RowSet& allRows() const { return all_; }

    /// 0 when there are no records.
    int recNo() const { return recNo_; }
    /// Goes to the nearest record when there is none of that number.
    void setRecNo(int recNo);
    /// Goes to the first record that matches; stays and returns false when none does.
    bool locate(const QString& field, const QVariant& value);
    /// The edit buffer while editing, else the current record; all nulls when there is none.
    Row current() const;

    bool isEditing() const { return buffer_.has_value(); }
    State state() const;
    /// Runs before every post. It refuses by throwing, Abort to refuse silently or an Error that says
    /// why: the edit buffer stays, and a move, reordering or filter that wanted the post does not happen.
    void setBeforePost(std::function<void()> check) { beforePost_ = std::move(check); }
    void edit();
    void append();
    /// Writes into the edit buffer, after edit() if need be.
    void set(const FieldRef& field, const QVariant& value);
    void post();
    void cancel();
    void remove();

    /// Edit, set and post in one step: all of the values, or on an Error none.
    void update(const FieldValues& values);
    /// Append, set and post in one step.
    void append(const FieldValues& values);
    /// Changes the records `first` to `last` in one go; the current record stays where it is.
    void updateRange(int first, int last, const std::function<void(Row&)>& change);
    void updateAll(const std::function<void(Row&)>& change) { updateRange(1, recordCount(), change); }
    void updateWhere(const RowFilter& matches, const FieldValues& values);
    /// The current record keeps its number, or becomes the last.
    void removeWhere(const RowFilter& matches);

    bool isFiltered() const { return bool(filter_); }
    void setFilter(RowFilter filter);
    /// See parseFilter() for the expressions.
    void setFilter(const QString& expression);
    void clearFilter() { setFilter(RowFilter()); }

    /// See sortedOrder(). The first record becomes current.
    void sort(const FieldRef& field, Qt::SortOrder order = Qt::AscendingOrder);

signals:
    /// Before and after any change to which records there are, or to their order.
    void aboutToRearrange();
    void rearranged();
    /// After rearranged(), when the cause was load() or close().
    void loaded();
    void recordsChanged(int first, int last);
    /// current() may read differently now.
    void currentChanged();
    void stateChanged();

private:
    void requireOpen() const;
    std::vector<int> passingRows() const;
    /// Runs `change`, which returns the record to go to, between the two rearrangement signals.
    void rearrange(const std::function<int()>& change);
    void finishUpdate(int first, int last);
    /// Posts; when the post is refused, the edit buffer is what it was before the step.
    void postOrUndo(const std::optional<Row>& earlier);

    bool open_ = false;
    RowSet all_;
    RowFilter filter_;
    std::vector<int> visible_; ///< For each record, its position in all_.
    int recNo_ = 0;
    std::optional<Row> buffer_;
    bool appending_ = false;
    std::function<void()> beforePost_;
};

} // namespace kovra

#include "platform/data/mem_table.h"

#include "platform/data/error.h"
#include "platform/data/filter.h"
#include "platform/data/sorting.h"

#include <algorithm>

namespace kovra {
namespace {

/// Tells the table's watchers when a step has changed its state.
class StateWatch
{
public:
    explicit StateWatch(MemTable& table)
        : table_(table)
        , before_(table.state())
    {}
    ~StateWatch()
    {
        if (table_.state() != before_)
            emit table_.stateChanged();
    }
    Q_DISABLE_COPY_MOVE(StateWatch)

private:
    MemTable& table_;
    MemTable::State before_;
};

} // namespace

MemTable::MemTable(const QString& name, QObject* parent)
    : QObject(parent)
{
    setObjectName(name);
}

void MemTable::load(RowSet rows)
{
    const StateWatch watch(*this);
    rearrange([&] {
        if (rows.fields() != fields())
            filter_ = {};
        buffer_.reset();
        all_ = std::move(rows);
        open_ = all_.fields().size() > 0;
        return 1;
    });
    emit loaded();
}

void MemTable::close()
{
    load({});
}

RowSet MemTable::rows() const
{
    if (!filter_)
        return all_;
    RowSet passing(fields());
    for (const int position : visible_)
        passing.append(all_[position]);
    return passing;
}

void MemTable::setRecNo(int recNo)
{
    post();
    recNo = std::min(std::max(recNo, 1), recordCount());
    if (std::exchange(recNo_, recNo) != recNo)
        emit currentChanged();
}

bool MemTable::locate(const QString& field, const QVariant& value)
{
    post();
    const RowFilter matches = fieldEquals(field, value);
    for (int recNo = 1; recNo <= recordCount(); ++recNo) {
        if (matches(record(recNo))) {
            setRecNo(recNo);
            return true;
        }
    }
    return false;
}

MemTable::State MemTable::state() const
{
    if (!open_)
        return State::Closed;
    if (!buffer_)
        return State::Browse;
    return appending_ ? State::Insert : State::Edit;
}

Row MemTable::current() const
{
    if (buffer_)
        return *buffer_;
    return isEmpty() ? Row(fields()) : record(recNo_);
}

void MemTable::edit()
{
    requireOpen();
    if (buffer_)
        return;
    const StateWatch watch(*this);
    appending_ = isEmpty();
    buffer_ = current();
}

void MemTable::append()
{
    requireOpen();
    post();
    const StateWatch watch(*this);
    appending_ = true;
    buffer_ = Row(fields());
    emit currentChanged();
}

void MemTable::set(const FieldRef& field, const QVariant& value)
{
    edit();
    buffer_->set(field, value);
    emit currentChanged();
}

void MemTable::post()
{
    if (!buffer_)
        return;
    if (beforePost_)
        beforePost_();
    const StateWatch watch(*this);
    Row row = *std::exchange(buffer_, std::nullopt);
    if (appending_) {
        // Not through rearrange(): filling a table row by row must not walk it each time.
        emit aboutToRearrange();
        if (!filter_ || filter_(row)) {
            visible_.push_back(all_.size());
            recNo_ = recordCount();
        }
        all_.append(std::move(row));
        emit rearranged();
        emit currentChanged();
    } else {
        all_.rows_[visible_[size_t(recNo_ - 1)]] = std::move(row);
        finishUpdate(recNo_, recNo_);
    }
}

void MemTable::cancel()
{
    const StateWatch watch(*this);
    if (std::exchange(buffer_, std::nullopt))
        emit currentChanged();
}

void MemTable::remove()
{
    const bool wasAppending = buffer_ && appending_;
    cancel();
    if (wasAppending || isEmpty())
        return;
    rearrange([this] {
        all_.rows_.removeAt(visible_[size_t(recNo_ - 1)]);
        return recNo_;
    });
}

void MemTable::update(const FieldValues& values)
{
    Row row = current();
    row.set(values);
    const std::optional<Row> earlier = buffer_;
    edit();
    buffer_ = std::move(row);
    postOrUndo(earlier);
}

void MemTable::append(const FieldValues& values)
{
    requireOpen();
    Row row(fields(), values);
    append();
    buffer_ = std::move(row);
    postOrUndo(std::nullopt);
}

void MemTable::postOrUndo(const std::optional<Row>& earlier)
{
    try {
        post();
    } catch (...) {
        if (earlier) {
            buffer_ = earlier;
            emit currentChanged();
        } else {
            cancel();
        }
        throw;
    }
}

void MemTable::updateRange(int first, int last, const std::function<void(Row&)>& change)
{
    post();
    first = std::max(first, 1);
    last = std::min(last, recordCount());
    if (first > last)
        return;
    constexpr int kAhead = 8; // Rows lie apart in memory: fetching ahead halves the time of a long pass.
    for (int recNo = first; recNo <= last; ++recNo) {
        if (recNo + kAhead <= last)
            std::as_const(all_.rows_)[visible_[size_t(recNo - 1 + kAhead)]].prefetch();
        change(all_.rows_[visible_[size_t(recNo - 1)]]);
    }
    finishUpdate(first, last);
}

void MemTable::updateWhere(const RowFilter& matches, const FieldValues& values)
{
    updateAll([&](Row& row) {
        if (matches(row))
            row.set(values);
    });
}

void MemTable::removeWhere(const RowFilter& matches)
{
    post();
    RowSet kept = all_.where([&](const Row& row) { return (filter_ && !filter_(row)) || !matches(row); });
    rearrange([&] {
        all_ = std::move(kept);
        return recNo_;
    });
}

void MemTable::setFilter(RowFilter filter)
{
    if (!filter && !filter_)
        return;
    post();
    if (filter && !all_.isEmpty())
        filter(all_[0]); // A filter that names a wrong field throws here, while nothing has changed.
    rearrange([&] {
        filter_ = std::move(filter);
        return 1;
    });
}

void MemTable::setFilter(const QString& expression)
{
    setFilter(expression.isEmpty() ? RowFilter() : parseFilter(expression, fields()));
}

void MemTable::sort(const FieldRef& field, Qt::SortOrder order)
{
    post();
    const std::vector<int> positions = sortedOrder(all_, field, order);
    rearrange([&] {
        QList<Row> sorted;
        sorted.reserve(all_.size());
        for (const int position : positions)
            sorted.append(std::move(all_.rows_[position]));
        all_.rows_ = std::move(sorted);
        return 1;
    });
}

void MemTable::requireOpen() const
{
    if (!open_)
        throw Error("数据表未打开！");
}

std::vector<int> MemTable::passingRows() const
{
    std::vector<int> positions;
    positions.reserve(size_t(all_.size()));
    for (int position = 0; position < all_.size(); ++position) {
        if (!filter_ || filter_(all_[position]))
            positions.push_back(position);
    }
    return positions;
}

void MemTable::rearrange(const std::function<int()>& change)
{
    emit aboutToRearrange();
    const int wanted = change();
    visible_ = passingRows();
    recNo_ = std::min(std::max(wanted, 1), recordCount());
    emit rearranged();
    emit currentChanged();
}

void MemTable::finishUpdate(int first, int last)
{
    for (int recNo = first; filter_ && recNo <= last; ++recNo) {
        if (!filter_(record(recNo)))
            return rearrange([this] { return recNo_; });
    }
    emit recordsChanged(first, last);
    emit currentChanged();
}

} // namespace kovra

/*
 * Shows a MemTable through a GridModel and keeps the grid's current row and the table's record the
 * same. A move in the grid reaches the table in currentChanged(), a move in the table comes back
 * through followTable(), and both stop when row + 1 equals recNo(), which ends the circle; rows
 * count from 0, records from 1. Ticks are not held by the grid: they are written as 0 or 1 to the
 * table field of the first tick column, and tickField() throws without such a column.
 */
#include "platform/widgets/grid.h"

#include "platform/data/error.h"
#include "platform/widgets/guard.h"
#include "platform/widgets/look.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QScrollBar>
#include <QStyledItemDelegate>

namespace kovra {
namespace {

// Measuring stops after this many rows, so a long table takes no longer to fit; wider text further
// down may be cut off.
constexpr int kRowsToFit = 50;
constexpr double kWidestColumn = 24;
constexpr auto kSelectRow = QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;

/// Draws a tick box in the middle of its cell, and any other cell as usual.
class CellDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The cell is first drawn without its tick indicator, for background and selection, then the
    // box goes on top in the middle. Whether there is one must be read before the flag is cleared.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem cell = option;
        initStyleOption(&cell, index);
        const bool isTick = cell.features.testFlag(QStyleOptionViewItem::HasCheckIndicator);
        cell.features.setFlag(QStyleOptionViewItem::HasCheckIndicator, false);
        const QStyle* style = cell.widget->style();
        style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, cell.widget);
        if (!isTick)
            return;
        const int side = style->pixelMetric(QStyle::PM_IndicatorWidth);
        cell.rect = QStyle::alignedRect(cell.direction, Qt::AlignCenter, {side, side}, option.rect);
        cell.state =
            QStyle::State_Enabled | (cell.checkState == Qt::Checked ? QStyle::State_On : QStyle::State_Off);
        style->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &cell, painter, cell.widget);
    }
};

} // namespace

// The grid keeps a reference to `table`, which must outlive it.
Grid::Grid(const QString& name, MemTable& table, Columns columns)
    : table_(table)
    , model_(new GridModel(table, std::move(columns), this))
{
    setObjectName(name);
    setModel(model_);
    setItemDelegate(new CellDelegate(this));
    setAlternatingRowColors(true);
    setWordWrap(false);
    setTabKeyNavigation(false);
    setSelectionBehavior(SelectRows);
    setSelectionMode(ContiguousSelection);
    setEditTriggers(DoubleClicked | SelectedClicked | EditKeyPressed | AnyKeyPressed);
    setHorizontalScrollMode(ScrollPerPixel);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + em(0.7));

    QPalette colours = palette();
    colours.setColor(QPalette::Highlight, QColor(0xd3, 0xe4, 0xf8));
    colours.setColor(QPalette::HighlightedText, colours.color(QPalette::Text));
    setPalette(colours);

    connect(&table, &MemTable::currentChanged, this, &Grid::followTable);
    connect(&table, &MemTable::loaded, this, [this] {
        horizontalHeader()->setSortIndicator(-1, sortOrder_);
        horizontalScrollBar()->setValue(0);
        fitColumns();
    });
    connect(this, &QTableView::clicked, this, [this](const QModelIndex& index) {
        if (kindAt(index) == GridColumn::Kind::Tick) {
            guarded([this, index] {
                // ToggleRowTick() works on the table's current record, so the table moves first;
                // if that throws, nothing is ticked.
                table_.setRecNo(index.row() + 1);
                ToggleRowTick();
            });
        }
    });
    connect(this, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        if (kindAt(index) == GridColumn::Kind::Text)
            emit rowActivated();
    });
    fitColumns();
    followTable();
}

void Grid::setColumns(Columns columns)
{
    model_->setColumns(std::move(columns));
    fitColumns();
    followTable();
}

void Grid::fitColumns()
{
    const QFontMetrics metrics = fontMetrics();
    const int padding = em(1.2);
    const int widest = em(kWidestColumn);
    const int rows = std::min(model_->rowCount(), kRowsToFit);
    for (int column = 0; column < model_->columnCount(); ++column) {
        // The title gets the padding twice, the cells once. With a padding of 18, a title of 100
        // and a widest cell of 150 pixels, max(118, 150) + 18 makes 168, unless `widest` is less.
        int width =
            metrics.horizontalAdvance(columns()[column].title) + padding; // With room for the sort mark.
        for (int row = 0; row < rows; ++row)
            width = std::max(width, metrics.horizontalAdvance(model_->index(row, column).data().toString()));
        if (columns()[column].kind == GridColumn::Kind::Editable)
            width = std::max(width, em(8));
        setColumnWidth(column, std::min(width + padding, widest));
    }
}

void Grid::sortOnTitleClick()
{
    horizontalHeader()->setSortIndicator(-1, sortOrder_);
    horizontalHeader()->setSortIndicatorShown(true);
    on(horizontalHeader(), &QHeaderView::sectionClicked, this,
       [this](int column) { SortGridByColumn(column); });
}

// One order serves all columns and turns with each sort: after an ascending sort by one title, a
// click on another sorts descending. The table itself is sorted, so rows and record numbers still
// match.
void Grid::SortGridByColumn(int column)
{
    const QString field = columns()[column].field;
    // The header has already moved its mark to the clicked title; for a column without a table
    // field the mark is taken away.
    if (!table_.fields().contains(field))
        return horizontalHeader()->setSortIndicator(-1, sortOrder_);
    sortOrder_ = sortOrder_ == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    table_.sort(field, sortOrder_);
    horizontalHeader()->setSortIndicator(column, sortOrder_);
}

void Grid::ToggleRowTick()
{
    // An empty table or a refusal by tickable_ changes nothing and raises no signal. Below, any
    // value but 1 becomes 1.
    if (table_.isEmpty() || (tickable_ && !tickable_(table_.current())))
        return;
    table_.update({{tickField(), table_.current().integer(tickField()) == 1 ? 0 : 1}});
    emit tickToggled();
}

void Grid::SetAllTicks(bool ticked)
{
    setTicks(1, table_.recordCount(), ticked);
}

// Starts from an inverted range that the selection replaces: rows 2 to 4 give records 3 to 5.
// Contiguous selection leaves no gaps, so the lowest and highest row describe it.
void Grid::SetSelectedTicks(bool ticked)
{
    int first = table_.recordCount();
    int last = 0;
    for (const QItemSelectionRange& range : selectionModel()->selection()) {
        first = std::min(first, range.top() + 1);
        last = std::max(last, range.bottom() + 1);
    }
    setTicks(first, last, ticked);
}

// Unlike ToggleRowTick(), this does not ask tickable_ and emits no tickToggled(). The field is
// looked up once for the whole range.
void Grid::setTicks(int first, int last, bool ticked)
{
    if (table_.isEmpty())
        return;
    const FieldRef field = table_.fields().indexOf(tickField());
    const QVariant tick = int(ticked);
    table_.updateRange(first, last, [&](Row& row) { row.set(field, tick); });
}

RowSet Grid::tickedRows() const
{
    return table_.rows().where(tickField(), 1);
}

RowSet Grid::allTickedRows() const
{
    return table_.allRows().where(tickField(), 1);
}

void Grid::setRowHeight(int pixels)
{
    // The minimum is lowered when the rows are to be smaller, but not raised: from 20, a height of
    // 16 makes it 16 and one of 30 leaves it.
    verticalHeader()->setMinimumSectionSize(std::min(pixels, verticalHeader()->minimumSectionSize()));
    verticalHeader()->setDefaultSectionSize(pixels);
}

void Grid::setCurrentRowHeight(int pixels)
{
    currentRowHeight_ = pixels;
    // -1 without a current row. currentChanged() uses it to give the row its usual height back
    // when the current one moves.
    tallRow_ = currentIndex().row();
    if (currentIndex().isValid())
        verticalHeader()->resizeSection(currentIndex().row(), pixels);
}

void Grid::setSelectedTextColour(const QColor& colour)
{
    QPalette colours = palette();
    colours.setColor(QPalette::HighlightedText, colour);
    setPalette(colours);
}

void Grid::letColumnsMove()
{
    horizontalHeader()->setSectionsMovable(true);
}

std::optional<GridColumn> Grid::menuColumn() const
{
    return menuColumn_ >= 0 && menuColumn_ < columns().size() ? std::optional(columns()[menuColumn_])
                                                              : std::nullopt;
}

QSize Grid::sizeHint() const
{
    return {em(36), em(18)};
}

// The cell is noted before the base class handles the event, so a menu opened from it finds the
// column and the current row set.
bool Grid::event(QEvent* event)
{
    noteMenuCell(event);
    return QTableView::event(event);
}

bool Grid::viewportEvent(QEvent* event)
{
    noteMenuCell(event);
    return QTableView::viewportEvent(event);
}

void Grid::noteMenuCell(const QEvent* event)
{
    if (event->type() != QEvent::ContextMenu)
        return;
    const auto* request = static_cast<const QContextMenuEvent*>(event);
    // A request by key means the current cell. Otherwise the global position is mapped to the
    // viewport, since the event may have come through the view or the viewport.
    const QModelIndex cell = request->reason() == QContextMenuEvent::Keyboard
                                 ? currentIndex()
                                 : indexAt(viewport()->mapFromGlobal(request->globalPos()));
    menuColumn_ = cell.column();
    if (cell.isValid()) // Also inside a selection, the menu's commands mean the row that was pointed at.
        selectionModel()->setCurrentIndex(
            cell, selectionModel()->isSelected(cell) ? QItemSelectionModel::NoUpdate : kSelectRow);
}

// Enter and Delete are taken only while something is connected to their signals; otherwise the
// view's own handling applies.
void Grid::keyPressEvent(QKeyEvent* event)
{
    // While a cell is being edited none counts here, so Space, Enter and Delete go on to the base
    // class.
    const QModelIndex cell = state() == EditingState ? QModelIndex() : currentIndex();
    const bool isEnter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!copiedField_.isEmpty() && event->matches(QKeySequence::Copy)) {
        if (!table_.isEmpty())
            QGuiApplication::clipboard()->setText(table_.current().text(copiedField_));
        return;
    }
    if (cell.isValid() && event->key() == Qt::Key_Space && kindAt(cell) == GridColumn::Kind::Tick)
        guarded([this] { ToggleRowTick(); });
    else if (cell.isValid() && isEnter && isSignalConnected(QMetaMethod::fromSignal(&Grid::rowActivated)))
        emit rowActivated();
    else if (cell.isValid() && event->key() == Qt::Key_Delete
             && isSignalConnected(QMetaMethod::fromSignal(&Grid::deletePressed)))
        emit deletePressed();
    else
        QTableView::keyPressEvent(event);
}

void Grid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    if (currentRowHeight_ > 0 && previous.row() != current.row()) {
        // A reset of the model keeps the heights of the rows, so `previous` may not be the row made tall.
        if (tallRow_ >= 0 && tallRow_ < model_->rowCount())
            verticalHeader()->resizeSection(tallRow_, verticalHeader()->defaultSectionSize());
        tallRow_ = current.row();
        if (current.isValid())
            verticalHeader()->resizeSection(current.row(), currentRowHeight_);
    }
    if (!current.isValid())
        return;
    // Not reached for an invalid index, so the column outlasts a loss of the current cell and
    // followTable() can return to it.
    currentColumn_ = current.column();
    if (current.row() + 1 == table_.recNo())
        return;
    bool moved = false;
    guarded([&] {
        table_.setRecNo(current.row() + 1);
        moved = true;
    });
    // Queued, because the selection model is still in the middle of this change.
    if (!moved) // The table refused to post what it was editing: the grid goes back to its record.
        QMetaObject::invokeMethod(this, &Grid::followTable, Qt::QueuedConnection);
}

GridColumn::Kind Grid::kindAt(const QModelIndex& index) const
{
    return columns().value(index.column()).kind;
}

QString Grid::tickField() const
{
    const auto column = std::ranges::find(columns(), GridColumn::Kind::Tick, &GridColumn::kind);
    if (column == columns().end())
        throw Error("表格没有选择列！");
    return column->field;
}

void Grid::followTable()
{
    if (table_.isEmpty() || currentIndex().row() + 1 == table_.recNo())
        return;
    // setCurrentIndex() may scroll sideways to show the cell, so the position is put back
    // afterwards. With column 6 remembered and 4 columns now, column 3 is taken.
    const int scrolledTo = horizontalScrollBar()->value();
    const int column = std::min(currentColumn_, model_->columnCount() - 1);
    selectionModel()->setCurrentIndex(model_->index(table_.recNo() - 1, column), kSelectRow);
    horizontalScrollBar()->setValue(scrolledTo);
}

} // namespace kovra

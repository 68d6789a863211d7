#pragma once

#include "platform/data/shared.h"
#include "platform/widgets/grid_model.h"

#include <QTableView>

namespace kovra {

/// Shows a MemTable. The grid's current row and the table's current record follow each other, the
/// columns are fitted after each load, and a grid costs what it shows, however long the table.
class KOVRA_WIDGETS Grid : public QTableView
{
    Q_OBJECT

public:
    /// Without `columns` there is one for each field.
    Grid(const QString& name, MemTable& table, Columns columns = {});

    MemTable& table() const { return table_; }
    const Columns& columns() const { return model_->columns(); }
    void setColumns(Columns columns);
    void setRowColours(std::function<RowColours(const Row&)> colours)
    {
        model_->setRowColours(std::move(colours));
    }
    void fitColumns();

    /// One empty row while the table has none, as a list that is not yet filled shows.
    void showOneEmptyRow() { model_->setEmptyRowShown(true); }
    /// Every row is this tall, unless setCurrentRowHeight() gives the current one another height.
    void setRowHeight(int pixels);
    /// The current row is this tall, the others keep the usual height.
    void setCurrentRowHeight(int pixels);
    /// The text colour of the selected rows, in place of the usual one.
    void setSelectedTextColour(const QColor& colour);
    /// Lets the user drag columns to other places.
    void letColumnsMove();
    /// Ctrl+C copies this field of the current record, whichever cell is current.
    void copyFieldOnCtrlC(const QString& field) { copiedField_ = field; }

    /// Lets a click on a title call SortGridByColumn().
    void sortOnTitleClick();
    /// Sorts descending, then ascending, and so on, whichever column it is given.
    void SortGridByColumn(int column);

    // These work on the first tick column.
    /// Only the records that `tickable` accepts may have their tick flipped by a click or a key.
    void setTickable(std::function<bool(const Row&)> tickable) { tickable_ = std::move(tickable); }
    void ToggleRowTick();
    void SetAllTicks(bool ticked);
    void SetSelectedTicks(bool ticked);
    RowSet tickedRows() const;
    /// Also those that the table's filter hides.
    RowSet allTickedRows() const;

    /// The column under the pointer when the pop-up menu was asked for, or the current one when the
    /// keyboard asked; nothing when that was no cell.
    std::optional<GridColumn> menuColumn() const;

    QSize sizeHint() const override;

signals:
    /// A double-click or Enter on a cell that is neither a tick box nor editable. It is the current record.
    void rowActivated();
    /// The user flipped the tick of the current record.
    void tickToggled();
    /// The Delete key on a row that is not being edited, on the keypad too and whatever modifier is held.
    /// Unconnected, the key does what it does in any view.
    void deletePressed();

protected:
    bool event(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    GridColumn::Kind kindAt(const QModelIndex& index) const;
    QString tickField() const;
    void followTable();
    void setTicks(int first, int last, bool ticked);
    void noteMenuCell(const QEvent* event);

    MemTable& table_;
    GridModel* model_;
    Qt::SortOrder sortOrder_ = Qt::AscendingOrder;
    int currentColumn_ = 0;
    int menuColumn_ = -1;
    int currentRowHeight_ = 0;
    int tallRow_ = -1;
    QString copiedField_;
    std::function<bool(const Row&)> tickable_;
};

} // namespace kovra

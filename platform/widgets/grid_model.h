#pragma once

#include "platform/data/mem_table.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QPointer>

namespace kovra {

/// Turns a cell's text into what is shown. The table keeps the code.
using DisplayText = std::function<QString(const QString&)>;

/// Shows the listed codes as words, and any other value as it is.
DisplayText words(std::initializer_list<std::pair<int, QString>> list);
/// Shows a date-time as yyyy-MM-dd.
QString dateOnly(const QString& text);
/// Shows a number through a printf format: "%.f" whole, "%.2f" with two decimals. Other text stays.
DisplayText numberFormat(const char* format);

struct GridColumn
{
    enum class Kind { Text, Tick, Check, Editable };

    QString field;
    QString title;
    DisplayText display;
    Kind kind = Kind::Text;
    /// Left unless set, as Qt::AlignRight for figures.
    Qt::Alignment alignment = {};
    /// The text colour of the column's cells, where the row's colours leave it.
    QColor colour = {};
};
using Columns = QList<GridColumn>;

/// A tick box over a field that holds 1 or 0.
GridColumn tickColumn(const QString& field, const QString& title);
/// The same tick, shown and never changed by a click.
GridColumn checkColumn(const QString& field, const QString& title);
/// A column that the user may type into. For another editor than a line, set a delegate on the grid.
GridColumn editableColumn(const QString& field, const QString& title);

/// An invalid colour leaves the usual one.
struct RowColours
{
    QColor text;
    QColor background;
};

/// The model behind Grid. It holds no data: it reads the table when a cell is painted.
class GridModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    /// Without `columns` there is one for each field. A column whose field the table lacks stays empty.
    GridModel(MemTable& table, Columns columns, QObject* parent);

    const Columns& columns() const { return columns_; }
    void setColumns(Columns columns);
    void setRowColours(std::function<RowColours(const Row&)> colours) { rowColours_ = std::move(colours); }
    /// Shows one empty row while the open table has none.
    void setEmptyRowShown(bool shown);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    void resolveColumns();

    QPointer<MemTable> table_; ///< A form's tables go before its widgets do.
    bool followsFields_;
    Columns columns_;
    QList<int> fieldOfColumn_;
    std::function<RowColours(const Row&)> rowColours_;
    bool emptyRowShown_ = false;
};

} // namespace kovra

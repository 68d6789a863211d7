#include "platform/widgets/grid_model.h"

#include "platform/widgets/guard.h"

namespace kovra {

DisplayText words(std::initializer_list<std::pair<int, QString>> list)
{
    QHash<QString, QString> byCode;
    for (const auto& [code, word] : list)
        byCode.insert(QString::number(code), word);
    return [byCode](const QString& code) { return byCode.value(code, code); };
}

QString dateOnly(const QString& text)
{
    const QDateTime moment = parseDateTime(text);
    return moment.isValid() ? moment.toString(kDateFormat) : text;
}

DisplayText numberFormat(const char* format)
{
    return [format = QString::fromLatin1(format)](const QString& text) {
        bool isNumber = false;
        const double number = text.trimmed().toDouble(&isNumber);
        return isNumber ? QString::asprintf(format.toLatin1().constData(), number) : text;
    };
}

GridColumn tickColumn(const QString& field, const QString& title)
{
    return {field, title, {}, GridColumn::Kind::Tick};
}

GridColumn checkColumn(const QString& field, const QString& title)
{
    return {field, title, {}, GridColumn::Kind::Check};
}

GridColumn editableColumn(const QString& field, const QString& title)
{
    return {field, title, {}, GridColumn::Kind::Editable};
}

GridModel::GridModel(MemTable& table, Columns columns, QObject* parent)
    : QAbstractTableModel(parent)
    , table_(&table)
    , followsFields_(columns.isEmpty())
    , columns_(std::move(columns))
{
    resolveColumns();
    connect(&table, &MemTable::aboutToRearrange, this, &GridModel::beginResetModel);
    connect(&table, &MemTable::rearranged, this, [this] {
        resolveColumns();
        endResetModel();
    });
    connect(&table, &MemTable::recordsChanged, this, [this](int first, int last) {
        emit dataChanged(index(first - 1, 0), index(last - 1, columnCount() - 1));
    });
}

void GridModel::setColumns(Columns columns)
{
    beginResetModel();
    followsFields_ = columns.isEmpty();
    columns_ = std::move(columns);
    resolveColumns();
    endResetModel();
}

void GridModel::resolveColumns()
{
    if (followsFields_) {
        columns_.clear();
        for (const Field& field : table_->fields())
            columns_.append({field.name, field.name});
    }
    fieldOfColumn_.clear();
    for (const GridColumn& column : columns_)
        fieldOfColumn_.append(table_->fields().find(column.field));
}

void GridModel::setEmptyRowShown(bool shown)
{
    beginResetModel();
    emptyRowShown_ = shown;
    endResetModel();
}

int GridModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid() || !table_)
        return 0;
    return emptyRowShown_ && table_->isOpen() ? std::max(table_->recordCount(), 1) : table_->recordCount();
}

int GridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(columns_.size());
}

QVariant GridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !table_ || index.row() >= table_->recordCount()
        || fieldOfColumn_[index.column()] < 0)
        return {};
    const GridColumn& column = columns_[index.column()];
    const int field = fieldOfColumn_[index.column()];
    const Row& row = table_->record(index.row() + 1);
    const bool isTick = column.kind == GridColumn::Kind::Tick || column.kind == GridColumn::Kind::Check;

    try {
        switch (role) {
        case Qt::CheckStateRole:
            return isTick ? QVariant(row.integer(field) == 1 ? Qt::Checked : Qt::Unchecked) : QVariant();
        case Qt::EditRole:
            return row.text(field);
        case Qt::DisplayRole:
            if (isTick)
                return {};
            return (column.display ? column.display(row.text(field)) : row.text(field))
                .replace("\r\n", " ")
                .replace('\n', ' ');
        case Qt::ForegroundRole:
        case Qt::BackgroundRole: {
            const RowColours colours = rowColours_ ? rowColours_(row) : RowColours();
            QColor colour = role == Qt::ForegroundRole ? colours.text : colours.background;
            if (!colour.isValid() && role == Qt::ForegroundRole)
                colour = column.colour;
            return colour.isValid() ? QVariant(colour) : QVariant();
        }
        case Qt::TextAlignmentRole:
            return column.alignment ? QVariant(int(column.alignment | Qt::AlignVCenter)) : QVariant();
        default:
            return {};
        }
    } catch (const std::exception&) { // A hook failed while painting, where no box can be shown.
        return role == Qt::DisplayRole ? QVariant(row.text(field)) : QVariant();
    }
}

bool GridModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !flags(index).testFlag(Qt::ItemIsEditable) || !table_
        || index.row() >= table_->recordCount())
        return false;
    bool stored = false;
    guarded([&] {
        const QString field = columns_[index.column()].field;
        table_->updateRange(index.row() + 1, index.row() + 1, [&](Row& row) { row.set(field, value); });
        stored = true;
    });
    return stored;
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section < columns_.size())
        return columns_[section].title;
    return {};
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const
{
    const bool editable = index.isValid() && columns_[index.column()].kind == GridColumn::Kind::Editable;
    return QAbstractTableModel::flags(index) | (editable ? Qt::ItemIsEditable : Qt::NoItemFlags);
}

} // namespace kovra

/*
 * Gives one grid column a combo box as its editor and paints an arrow in its cells. A click on the
 * column starts the edit and opens the list. The delegate fills the list from `choices`, passes a
 * pick to `chosen` and then closes the editor; it writes nothing to the model itself.
 */
#include "framework/exchange/drop_down_column.h"

#include "platform/widgets/guard.h"
#include "platform/widgets/look.h"

#include <QComboBox>
#include <QStyledItemDelegate>

#include <optional>

namespace kovra::pub {
namespace {

class DropDownDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    std::function<QStringList(int)> choices;
    std::function<void(int, const QString&)> chosen;

private:
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::paint(painter, option, index);
        const QRect room = option.rect.adjusted(0, 0, -em(0.3), 0);
        const QRect mark = QStyle::alignedRect(option.direction, Qt::AlignRight | Qt::AlignVCenter,
                                               {em(0.9), em(0.9)}, room);
        arrow_.paint(painter, mark);
    }

    /// Qt calls it, from a key as well as from a click: what the choices throw is shown here, and the cell
    /// gets no editor.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex& index) const override
    {
        const int recNo = index.row() + 1;
        // Stays without a value when `choices` throws. That differs from an empty list, which
        // still opens an editor, with no entries.
        std::optional<QStringList> offered;
        guarded([&] { offered = choices(recNo); });
        if (!offered)
            return nullptr;
        auto* list = new QComboBox(parent);
        list->setMaxVisibleItems(16);
        list->addItems(*offered);
        // The signal comes from the user's choice and not from setCurrentIndex(), so
        // setEditorData() stores nothing by filling the box. The const_cast is needed because this
        // method is const and emitting closeEditor is not.
        on(list, &QComboBox::activated, list, [self = const_cast<DropDownDelegate*>(this), list, recNo] {
            self->chosen(recNo, list->currentText());
            emit self->closeEditor(list);
        });
        return list;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        auto* list = static_cast<QComboBox*>(editor);
        // A text that is not among the entries gives -1, which leaves the box without a selection.
        list->setCurrentIndex(list->findText(index.data(Qt::EditRole).toString()));
    }

    /// A pick is stored at once; merely leaving the list changes nothing.
    void setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const override {}

    QIcon arrow_ = arrowIcon(Qt::DownArrow);
};

} // namespace

void makeDropDown(Grid& grid, int column, std::function<QStringList(int)> choices,
                  std::function<void(int, const QString&)> chosen)
{
    // The view does not take ownership of a delegate; the grid deletes this one as its parent.
    auto* delegate = new DropDownDelegate(&grid);
    delegate->choices = std::move(choices);
    delegate->chosen = std::move(chosen);
    grid.setItemDelegateForColumn(column, delegate);
    grid.setEditTriggers(grid.editTriggers() & ~Grid::SelectedClicked); // It would hold the list back.
    on(&grid, &Grid::clicked, &grid, [&grid, column](const QModelIndex& index) {
        if (index.column() != column)
            return;
        // A cell that is already being edited keeps its editor. If createEditor() gives none, the
        // cast below yields null and nothing pops up.
        if (!grid.indexWidget(index))
            grid.edit(index);
        if (auto* list = qobject_cast<QComboBox*>(grid.indexWidget(index)))
            list->showPopup();
    });
}

} // namespace kovra::pub

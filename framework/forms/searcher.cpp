/*
 * Builds a list of conditions from three combo boxes and joins them on OK. Choosing a field starts
 * a pending condition, edits rewrite its line, and ticking the box or pressing OK turns it into an
 * entry of conditions_ and empties the editors. The methods share one invariant: line i of lines_
 * belongs to conditions_[i], and a pending line, if there is one, sits at index
 * conditions_.size(). The entries of field_ run parallel to items_ in the same way.
 */
#include "framework/forms/searcher.h"

#include "framework/core/tools.h"
#include "platform/widgets/commands.h"
#include "platform/widgets/desktop.h"
#include "platform/widgets/layout.h"

#include <QCheckBox>
#include <QListWidget>
#include <QRadioButton>

namespace kovra::pub {

TSearcher::TSearcher(QWidget* owner, const QList<TSearchItem>& items)
    : TbaseDialogForm(owner, "Searcher", "搜索窗口")
    , field_(named<QComboBox>("AdvComboBox1"))
    , operator_(named<QComboBox>("AdvComboBox2"))
    , value_(named<QComboBox>("AdvComboBox3"))
    , confirmBox_(named<QCheckBox>("CheckBox1", "AND 查询"))
    , lines_(named<QListWidget>("ListBox1"))
    , filterMode_(named<QRadioButton>("RadioButton1", "筛选记录"))
{
    filterMode_->setParent(this);
    // It is in no layout, and a child that is not hidden would appear with the dialog.
    filterMode_->hide();
    field_->setMaxVisibleItems(20);
    value_->setEditable(true);
    value_->setInsertPolicy(QComboBox::NoInsert);
    // The default completer would extend a typed fragment to a list entry, which would spoil a
    // value meant for "like".
    value_->setCompleter(nullptr);

    using namespace layout;
    Column{
        Line{"条件    ", sized(field_, 12), "匹配    ", sized(operator_, 5), "值    ", sized(value_, 13),
             confirmBox_},
        "内容：    ",
        grow(lines_),
        Line{
            button("Button1", "重新设置", [this] { reset(); }),
            button("Button4", "删除条件", [this] { deleteCondition(); }),
            stretch,
            defaultButton("Button2", "确定", [this] { submit(); }),
            cancelButton(this, "Button3"),
        },
    }
        .attachTo(this);

    // activated and clicked answer to the user alone, so setCurrentIndex() and setChecked() in the
    // methods below trigger neither.
    on(field_, &QComboBox::activated, this, [this] { beginCondition(); });
    on(operator_, &QComboBox::activated, this, [this] { describePending(); });
    on(value_, &QComboBox::editTextChanged, this, [this] { describePending(); });
    on(confirmBox_, &QCheckBox::clicked, this, [this](bool ticked) {
        if (ticked)
            confirmPending();
    });
    for (const TSearchItem& item : items)
        AddItem(item);
}

void TSearcher::AddItem(const TSearchItem& item)
{
    const int chosen = field_->currentIndex();
    items_.append(item);
    field_->addItem(item.caption);
    // Qt selects the first entry added to an empty combo box; this puts the index back to -1.
    field_->setCurrentIndex(chosen);
}

void TSearcher::ClearItem()
{
    clearEditors();
    items_.clear();
    field_->clear();
}

std::optional<Sql> TSearcher::search(const QString& title)
{
    return ask(title, false) ? std::optional(where_) : std::nullopt;
}

bool TSearcher::filter(const QString& title, MemTable& table)
{
    if (!ask(title, true))
        return false;
    if (table.isOpen())
        table.setFilter(Where());
    return true;
}

QStringList TSearcher::conditionLines() const
{
    QStringList texts;
    for (int i = 0; i < conditions_.size(); ++i)
        texts.append(lines_->item(i)->text());
    return texts;
}

bool TSearcher::ask(const QString& title, bool filterMode)
{
    filterMode_->setChecked(filterMode);
    // Stored conditions are written in the syntax of one mode and cannot be joined in the other.
    if (std::exchange(lastFilterMode_, filterMode) != filterMode)
        reset();
    setWindowTitle(title);
    field_->setFocus();
    return runModal(*this);
}

void TSearcher::beginCondition()
{
    // Kept aside because clearEditors() sets the field to -1.
    const int chosen = field_->currentIndex();
    clearEditors();
    confirmBox_->setChecked(false);
    for (const SearchOperator& op : items_[chosen].offeredOperators())
        operator_->addItem(op.text);
    value_->addItems(items_[chosen].displayValues);
    operator_->setCurrentIndex(-1);
    value_->setCurrentIndex(-1);
    field_->setCurrentIndex(chosen);
    // Added last, so that the edit signals raised above find no pending line to rewrite.
    lines_->addItem(field_->currentText());
}

void TSearcher::describePending()
{
    QStringList words{field_->currentText(), operator_->currentText(), value_->currentText()};
    words.removeAll(QString());
    if (QListWidgetItem* pending = lines_->item(int(conditions_.size())))
        pending->setText(words.join(' '));
}

bool TSearcher::confirmPending()
{
    if (field_->currentIndex() < 0)
        return refuse("请选择条件！", field_);
    if (operator_->currentIndex() < 0)
        return refuse("请选择通配符！", operator_);
    const QString typed = value_->currentText();
    if (isBlank(typed))
        return refuse("请输入值！", value_);

    const TSearchItem& item = items_[field_->currentIndex()];
    // The index fits this list because beginCondition() filled operator_ from the same call.
    const SearchOperator op = item.offeredOperators().at(operator_->currentIndex());
    const auto value = op.bit == opLike ? typed : item.valueOf(typed);
    if (!value)
        return refuse("下拉列表框中无输入的值！", value_);

    conditions_.append(filterMode_->isChecked() ? item.filterCondition(op, *value)
                                                : item.searchCondition(op, *value));
    // Must follow the append: conditions_.size() now points past the new line, so neither the
    // delete in clearEditors() nor describePending(), called as the value empties, touches it.
    clearEditors();
    confirmBox_->setChecked(true);
    return true;
}

bool TSearcher::refuse(const QString& message, QWidget* editor)
{
    showFailure(message);
    confirmBox_->setChecked(false);
    editor->setFocus();
    return false;
}

void TSearcher::clearEditors()
{
    // item() is null when nothing is pending, and deleting null does nothing.
    delete lines_->item(int(conditions_.size()));
    field_->setCurrentIndex(-1);
    operator_->clear();
    value_->clear();
    value_->clearEditText();
}

void TSearcher::deleteCondition()
{
    if (lines_->selectedItems().isEmpty())
        return showWarning("请选择要删除的搜索内容！");
    if (const int line = lines_->currentRow(); line < conditions_.size()) {
        conditions_.removeAt(line);
        delete lines_->item(line);
    } else {
        clearEditors();
    }
    if (lines_->count() == 0)
        confirmBox_->setChecked(false);
}

void TSearcher::reset()
{
    conditions_.clear();
    lines_->clear();
    clearEditors();
    confirmBox_->setChecked(false);
}

void TSearcher::submit()
{
    where_ = {};
    // A chosen field must be completed, not silently dropped. With no field chosen, a search still
    // needs at least one confirmed condition, while a filter may have none.
    const bool needsCondition =
        field_->currentIndex() >= 0 || (conditions_.isEmpty() && !filterMode_->isChecked());
    if (needsCondition && !confirmPending())
        return;
    // Each condition ends in a blank, so two of them join as "a = ? and b like ? ".
    where_ = Sql::join(conditions_, filterMode_->isChecked() ? "AND " : "and ");
    accept();
}

} // namespace kovra::pub

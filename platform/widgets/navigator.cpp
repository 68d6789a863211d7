#include "platform/widgets/navigator.h"

#include "platform/data/error.h"
#include "platform/widgets/desktop.h"

#include <QAbstractSpinBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>

namespace kovra {
namespace {

struct ButtonLook
{
    const char* name;
    const char* hint;
};

constexpr ButtonLook kLooks[]{
    {"first", "第一条"}, {"prior", "上一条"}, {"next", "下一条"}, {"last", "最后一条"}, {"insert", "新建"},
    {"delete", "删除"},  {"edit", "编辑"},    {"post", "提交"},   {"cancel", "取消"},   {"refresh", "刷新"},
};

bool isEditing(const MemTable& table)
{
    return table.state() == MemTable::State::Insert || table.state() == MemTable::State::Edit;
}

} // namespace

RecordNavigator::RecordNavigator(const QString& name, MemTable& table, QList<Button> buttons)
    : table_(table)
{
    setObjectName(name);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    for (const Button which : buttons) {
        auto* button = new QToolButton;
        button->setObjectName(kLooks[which].name);
        button->setText(kLooks[which].hint);
        button->setToolTip(kLooks[which].hint);
        button->setAutoRaise(true);
        row->addWidget(button);
        buttons_[which] = button;
        connect(button, &QToolButton::clicked, this, [this, which] { click(which); });
    }
    row->addStretch();
    for (const auto signal : {&MemTable::currentChanged, &MemTable::stateChanged, &MemTable::rearranged})
        connect(&table_, signal, this, &RecordNavigator::enableButtons);
    enableButtons();
}

void RecordNavigator::setHandler(Button button, Handler handler)
{
    handlers_[button] = std::move(handler);
    enableButtons();
}

QToolButton* RecordNavigator::button(Button button) const
{
    const auto found = buttons_.find(button);
    return found == buttons_.end() ? nullptr : found->second;
}

void RecordNavigator::click(Button button)
{
    guarded([&] {
        if (const auto handler = handlers_.find(button); handler != handlers_.end() && handler->second)
            handler->second();
        else
            runOwnStep(button);
    });
}

void RecordNavigator::runOwnStep(Button button)
{
    switch (button) {
    case First:
        return table_.setRecNo(1);
    case Prior:
        // A new record is not among the numbered ones: from there, prior means the last posted one.
        return table_.setRecNo(table_.state() == MemTable::State::Insert ? table_.recordCount()
                                                                         : table_.recNo() - 1);
    case Next:
        return table_.setRecNo(table_.recNo() + 1);
    case Last:
        return table_.setRecNo(table_.recordCount());
    case Insert:
        return table_.append();
    case Delete:
        if (confirm("删除当前记录？", "确认"))
            table_.remove();
        return;
    case Edit:
        return table_.edit();
    case Post:
        return table_.post();
    case Cancel:
        return table_.cancel();
    case Refresh:
        return;
    }
}

void RecordNavigator::enableButtons()
{
    const bool open = table_.state() != MemTable::State::Closed;
    const bool editing = isEditing(table_);
    const bool inserting = table_.state() == MemTable::State::Insert;
    const bool any = !table_.isEmpty();
    const bool notFirst = any && (inserting || table_.recNo() > 1);
    const bool notLast = any && (inserting || table_.recNo() < table_.recordCount());
    const std::map<Button, bool> enabled{
        {First, notFirst},
        {Prior, notFirst},
        {Next, notLast},
        {Last, notLast},
        {Insert, open},
        {Delete, open && (any || inserting)},
        {Edit, open && any && !editing},
        {Post, editing},
        {Cancel, editing},
        {Refresh, open && handlers_.contains(Refresh)},
    };
    for (const auto& [which, button] : buttons_)
        button->setEnabled(enabled.at(which));
}

void followEditState(MemTable& table, const QList<QWidget*>& editors)
{
    const auto follow = [&table, editors = QList<QPointer<QWidget>>(editors.begin(), editors.end())] {
        const bool locked = !isEditing(table);
        for (QWidget* editor : editors) {
            if (!editor)
                continue;
            if (auto* line = qobject_cast<QLineEdit*>(editor))
                line->setReadOnly(locked);
            else if (auto* memo = qobject_cast<QPlainTextEdit*>(editor))
                memo->setReadOnly(locked);
            else if (auto* spin = qobject_cast<QAbstractSpinBox*>(editor))
                spin->setReadOnly(locked);
            else
                editor->setEnabled(!locked);
        }
    };
    QObject::connect(&table, &MemTable::stateChanged, &table, follow);
    follow();
}

void refusePost(const QString& warning)
{
    if (!warning.isEmpty())
        desktop().show({Prompt::Kind::Warning, warning});
    throw Abort();
}

} // namespace kovra

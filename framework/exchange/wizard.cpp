#include "framework/exchange/wizard.h"

#include "framework/connection/server.h"
#include "framework/exchange/wizard_adapter.h"
#include "platform/data/error.h"
#include "platform/widgets/commands.h"
#include "platform/widgets/look.h"

#include <QBoxLayout>
#include <QListWidget>

namespace kovra::pub {

using namespace layout;

namespace {

QLabel* heading(const QString& text)
{
    QLabel* result = label(text);
    QFont font = result->font();
    font.setBold(true);
    result->setFont(font);
    setTextColour(result, colours::accent);
    result->setContentsMargins(0, em(0.2), 0, em(0.4));
    return result;
}

} // namespace

Wizard::Wizard(QWidget* owner, const QString& name, const QString& title, const QString& settingsFile,
               const QString& listName, const QString& panelName)
    : TbaseDialogForm(owner, name, title)
    , settingsFile_(settingsFile)
    , pages_(named<QTabWidget>("pc", this))
    , list_(named<QListWidget>(listName, this))
    , setupPanel_(named<QWidget>(panelName, this))
    , confirmation_(named<QPlainTextEdit>("txtConfirm", this))
{
    list_->setFixedWidth(em(12));
    list_->setSpacing(em(0.15));
    (new QVBoxLayout(setupPanel_))->setContentsMargins(em(0.8), 0, 0, 0);
    confirmation_->setReadOnly(true);
    confirmation_->setLineWrapMode(QPlainTextEdit::NoWrap);
    confirmation_->setTabStopDistance(em(9));
    on(list_, &QListWidget::itemSelectionChanged, this, [this] { showChosenSetup(); });
}

void Wizard::layOut(const QList<Step>& steps, Handler onConfirmation, Handler onFinish)
{
    const QStringList titles{" 第一步 ", " 第二步 ", " 第三步 "};
    const Step last{"完成：确认设置的信息，点击[完成]", confirmation_, std::move(onConfirmation)};
    QList<Handler> onShow;
    for (const Step& step : steps + QList{last}) {
        auto* page = named<QWidget>(concat("page", onShow.size() + 1));
        Column{heading(step.heading), grow(step.contents)}.attachTo(page);
        pages_->addTab(page, onShow.size() < steps.size() ? titles[onShow.size()] : " 完    成 ");
        onShow.append(step.onShow);
    }
    on(pages_, &QTabWidget::currentChanged, this, [onShow](int index) {
        if (const Handler handler = onShow.value(index))
            handler();
    });

    Column{
        grow(pages_),
        Buttons{
            button("btnPrior", "上一步", [this] { goTo(pages_->currentIndex()); }),
            button("btnNext", "下一步", [this] { goForward(); }),
            defaultButton("btnOK", "完成", std::move(onFinish)),
            cancelButton(this, "btnCancel"),
        },
    }
        .attachTo(this);
    resize(em(52), em(34));
    list_->setFocus();
}

QWidget* Wizard::adapterList() const
{
    return list_;
}

void Wizard::offer(WizardAdapter* adapter)
{
    adapters_.append(adapter);
    list_->addItem(adapter->GetCaption());
}

Item Wizard::setups() const
{
    Item panel = grow(setupPanel_);
    for (const WizardAdapter* adapter : adapters_)
        panel.tabOrder += adapter->tabOrder();
    return panel;
}

void Wizard::goTo(int page)
{
    pages_->setCurrentIndex(std::clamp(page, 1, pages_->count()) - 1);
}

void Wizard::refuseAt(int page, const QString& message)
{
    goTo(page);
    showMessage(message);
}

void Wizard::setConfirmation(const QStringList& lines)
{
    confirmation_->setPlainText(lines.join('\n'));
}

QString Wizard::ownerName() const
{
    return parent() ? parent()->objectName() : QString();
}

std::optional<IniFile> Wizard::remembered() const
{
    try {
        return readSettings();
    } catch (const Error&) {
        return std::nullopt; // remember() will tell the user.
    }
}

std::optional<QString> Wizard::remember(const std::function<void(IniFile&)>& change) const
{
    try {
        IniFile file = readSettings();
        change(file);
        file.save();
        return std::nullopt;
    } catch (const Error& failure) {
        return failure.message();
    }
}

void Wizard::showChosenSetup()
{
    if (list_->selectedItems().isEmpty())
        return;
    if (chosen_)
        chosen_->HideSetup();
    chosen_ = adapters_[list_->row(list_->selectedItems().first())];
    chosen_->ShowSetup();
}

void Wizard::goForward()
{
    if (const int page = pages_->currentIndex() + 1; page < pages_->count())
        goTo(page + 1);
    else
        goPastEnd();
}

IniFile Wizard::readSettings() const
{
    const QString folder = svr ? svr->getContext()->getAttribute("app.StartupPath") : QString();
    if (folder.isEmpty())
        return IniFile("Fendrel_dataimp10.ini");
    return IniFile(folder + "INI/" + settingsFile_, Qt::CaseSensitive);
}

} // namespace kovra::pub

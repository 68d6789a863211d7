#include "framework/exchange/wizard_adapter.h"

#include "platform/sources/connection_string.h"
#include "platform/widgets/commands.h"
#include "platform/widgets/look.h"

#include <QCheckBox>
#include <QDir>
#include <QLayout>

namespace kovra::pub {

using namespace layout;
using sources::connectionValue;

WizardAdapter::WizardAdapter(QWidget* wizard, QWidget* setupPanel, Names names)
    : QObject(wizard)
    , names_(std::move(names))
    , setup_(new QWidget)
{
    setupPanel->layout()->addWidget(setup_);
    setup_->hide();
}

void WizardAdapter::setSetup(const Item& controls)
{
    setup_->setObjectName(GetId());
    tabOrder_ = controls.tabOrder;
    Column{controls, stretch}.fill(setup_);
}

Item WizardAdapter::withBrowser(LineEdit* edit, const QString& buttonName, std::function<FileChoice()> choice)
{
    QPushButton* browse = button(buttonName, "..", [edit, choice] {
        if (const QString path = desktop().chooseFile(choice()); !path.isEmpty())
            edit->setValue(QDir::toNativeSeparators(path));
    });
    browse->setToolTip("浏览");
    const Line line{grow(edit), sized(browse, 2.4)};
    line.layout->setSpacing(em(0.4));
    return line;
}

Item WizardAdapter::withBrowser(LineEdit* edit, const QString& buttonName, const FileChoice& choice)
{
    return withBrowser(edit, buttonName, [choice] { return choice; });
}

bool WizardAdapter::refuse(const QString& message, const QString& reason)
{
    showMessage(reason.isEmpty() ? message : message + "\n\n" + reason);
    return false;
}

WorkbookKind::WorkbookKind()
    : oldDriver(named<QCheckBox>("chkOldDriver", "旧驱动"))
    , office2003(named<QCheckBox>("chkOffice2003", "office 2003"))
{}

QString WorkbookKind::connectionString(const QString& path) const
{
    const QString file = connectionValue(path);
    if (oldDriver->isChecked())
        return "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + file + ";Extended Properties=Excel 8.0;";
    return "Provider=Microsoft.ACE.OLEDB.12.0;Data Source=" + file
           + (office2003->isChecked() ? ";Extended Properties=\"Excel 8.0;HDR=YES\""
                                      : ";Extended Properties=\"Excel 12.0 Xml;HDR=YES\"");
}

QString dbaseConnectionString(const QString& folder)
{
    return "Provider=Microsoft.ACE.OLEDB.12.0;Data Source=" + connectionValue(folder)
           + ";Extended Properties=dBASE IV";
}

} // namespace kovra::pub

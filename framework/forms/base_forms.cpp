#include "framework/forms/base_forms.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QTimer>

namespace kovra::pub {

TbaseModuleForm::TbaseModuleForm()
{
    setAutoFillBackground(true);
}

int TbaseModuleForm::OnCall(const QString&, void*)
{
    return 0;
}

void TbaseModuleForm::closeSoon()
{
    using namespace std::chrono_literals;
    QTimer::singleShot(500ms, this, &QWidget::close);
}

void TbaseModuleForm::closeEvent(QCloseEvent* event)
{
    event->setAccepted(!module_ || canClose());
    if (event->isAccepted() && module_)
        DoClose();
}

void TbaseModuleForm::DoClose()
{
    ModuleInfo* module = std::exchange(module_, nullptr);
    auto* modalFrame = qobject_cast<QDialog*>(parentWidget());
    QCoreApplication::postEvent(
        module->mainWnd,
        new ModuleClosedEvent(modalFrame ? WM_MODAL_MODULE_CLOSED : WM_MODULE_CLOSED, module));
    if (modalFrame)
        modalFrame->accept();
}

TbaseDialogForm::TbaseDialogForm(QWidget* owner, const QString& name, const QString& title)
    : QDialog(owner)
{
    setObjectName(name);
    setWindowTitle(title);
}

} // namespace kovra::pub

#include "framework/forms/main_window.h"

#include "framework/core/tools.h"
#include "framework/forms/menu_functions.h"
#include "platform/widgets/desktop.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/tool_panel.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QShortcut>
#include <QTabBar>

namespace kovra::pub {
namespace {

constexpr int kMostOpenForms = 3;

QMdiSubWindow* frameOf(const QWidget* form)
{
    return static_cast<QMdiSubWindow*>(form->parentWidget());
}

/// The window around a module form that runs as a dialog. It closes when the form does.
class ModalFrame : public QDialog
{
public:
    ModalFrame(QWidget* parent, QWidget* form)
        : QDialog(parent)
        , form_(form)
    {
        setWindowTitle(form->windowTitle());
        layout::Item(form).fill(this);
    }

    void reject() override { form_->close(); }

private:
    QWidget* form_;
};

} // namespace

TbaseMainWnd::TbaseMainWnd()
    : workspace_(new QMdiArea)
{
    workspace_->setViewMode(QMdiArea::TabbedView);
    workspace_->setTabsClosable(true);
    workspace_->setDocumentMode(true);
    workspace_->setBackground(palette().window());
    workspace_->findChild<QTabBar*>()->setExpanding(false);
    setCentralWidget(workspace_);
    on(new QShortcut(Qt::Key_F1, this), &QShortcut::activated, this, [this] { AppHelp(activeForm()); });
}

TbaseMainWnd::~TbaseMainWnd()
{
    delete workspace_; // The forms go before their records and packages do.
}

void TbaseMainWnd::MakeMenu(QMenuBar* menuBar, ToolPanel* toolPanel)
{
    if (!svr || !menuBar || menuBar_)
        return;
    menuBar_ = menuBar;
    if (const auto functions = attempt("查询菜单结构失败！", [] { return queryMenuFunctions(*svr); }))
        addFunctions(*functions, toolPanel);
}

void TbaseMainWnd::addFunctions(const QList<MenuFunction>& functions, ToolPanel* toolPanel)
{
    // A row that does not nest goes into the nearest open group above its level, or onto the bar.
    std::vector<std::pair<int, QMenu*>> groups;
    for (const MenuFunction& function : functions) {
        std::erase_if(groups, [&](const auto& group) { return group.first >= function.level; });
        QMenu* parent = groups.empty() ? nullptr : groups.back().second;
        QWidget* holder = parent ? static_cast<QWidget*>(parent) : menuBar_;
        if (parent && function.hasSeparator && !parent->isEmpty())
            parent->addSeparator();

        QAction* item = holder->addAction(function.menuText().replace('&', "&&"));
        item->setEnabled(function.isEnabled);
        if (!function.isEnabled)
            item->setToolTip("没有进行到执行此功能的阶段，暂时不能进入");

        if (function.isGroup) {
            auto* menu = new QMenu(holder);
            menu->setToolTipsVisible(true);
            item->setMenu(menu);
            groups.emplace_back(function.level, menu);
            if (toolPanel && function.level == 1)
                toolPanel->beginPanel(function.caption);
            continue;
        }
        const Handler open = function.isEnabled ? opener(function) : Handler();
        if (open)
            on(item, &QAction::triggered, this, open);
        if (toolPanel && parent && function.level == 2)
            toolPanel->addItem(function.caption, open);
    }
}

Handler TbaseMainWnd::opener(const MenuFunction& function)
{
    if (!findModule(function.className))
        modules_.push_back({.mainWnd = this,
                            .packageFile = function.packageFile,
                            .className = function.className,
                            .caption = function.caption});
    return [this, function] {
        // Entries that share a form class differ in its mode, which the form keeps while it is open:
        // an open form comes forward under the caption of the mode it is in.
        ModuleInfo* module = findModule(function.className);
        if (module && !module->form)
            module->caption = function.caption.trimmed();
        openModule(module);
    };
}

ModuleInfo* TbaseMainWnd::findModule(const QString& className)
{
    const auto found = std::ranges::find_if(modules_, [&](const ModuleInfo& module) {
        return module.className.compare(className, Qt::CaseInsensitive) == 0;
    });
    return found == modules_.end() ? nullptr : &*found;
}

void TbaseMainWnd::openModule(ModuleInfo* module)
{
    if (!module)
        return showWarning("没有对应模块可以打开！");
    QCoreApplication::sendPostedEvents(this, WM_MODULE_CLOSED); // A form that has just closed is not open.
    if (module->form)
        return showForm(*module);

    if (openCount() >= kMostOpenForms)
        closeOldestForm();
    TbaseModuleForm* form = createForm(*module);
    if (!form)
        return;
    module->form = form;
    module->lastOpened = ++openings_;
    QMdiSubWindow* frame = workspace_->addSubWindow(form, Qt::FramelessWindowHint);
    frame->setAttribute(Qt::WA_DeleteOnClose, false);
    frame->setSystemMenu(nullptr);
    if (openCount() == 1)
        OnOpenFirstForm();
    showForm(*module);
}

TbaseModuleForm* TbaseMainWnd::OpenModule(const QString& className)
{
    ModuleInfo* module = findModule(className);
    if (!module)
        return nullptr;
    openModule(module);
    return module->form;
}

bool TbaseMainWnd::OpenModule(const QString& className, const QString& command, void* data)
{
    ModuleInfo* module = findModule(className);
    if (!module) {
        showWarning("您没有打开对应窗口的权限！请与用户管理人员联系");
        return false;
    }
    TbaseModuleForm* form = createForm(*module);
    if (!form)
        return false;
    ModalFrame frame(this, form);
    on(new QShortcut(Qt::Key_F1, &frame), &QShortcut::activated, this, [this, form] { AppHelp(form); });
    form->OnCall(command, data);
    form->FormPaint();
    runModal(frame);
    return true;
}

TbaseModuleForm* TbaseMainWnd::createForm(ModuleInfo& module)
{
    const QString packageKey = module.packageFile.toLower();
    try {
        module.package = &packages_.try_emplace(packageKey, module.packageFile).first->second;
    } catch (const Error& failure) {
        tools::showError("无法加载" + module.packageFile + "模块！", failure.message(), elFatal);
        return nullptr;
    }

    const FormFactory create = findClass(module.className);
    std::unique_ptr<QWidget> widget(create ? create() : nullptr);
    auto* form = dynamic_cast<TbaseModuleForm*>(widget.get());
    if (!form) {
        if (std::exchange(module.package, nullptr)->refCount <= 0)
            packages_.erase(packageKey);
        tools::showError("无法得到模块窗口的元信息！", {}, elFatal);
        return nullptr;
    }
    ++module.package->refCount;
    form->setObjectName(module.className.mid(1));
    form->setWindowTitle(module.caption);
    guarded([form] { form->FormCreate(); });
    form->setModule_Package(&module);
    return static_cast<TbaseModuleForm*>(widget.release());
}

void TbaseMainWnd::showForm(const ModuleInfo& module)
{
    TbaseModuleForm* form = module.form;
    frameOf(form)->showMaximized();
    workspace_->setActiveSubWindow(frameOf(form));
    guarded([form] { form->FormPaint(); });
}

void TbaseMainWnd::closeOldestForm()
{
    const ModuleInfo* oldest = nullptr;
    for (const ModuleInfo& module : modules_) {
        if (module.form && (!oldest || module.lastOpened < oldest->lastOpened))
            oldest = &module;
    }
    frameOf(oldest->form)->close();
}

void TbaseMainWnd::discardForm(ModuleInfo& module)
{
    QMdiSubWindow* frame = frameOf(std::exchange(module.form, nullptr));
    --module.package->refCount;
    workspace_->removeSubWindow(frame);
    deleteWhenIdle(frame);
}

int TbaseMainWnd::openCount() const
{
    return int(std::ranges::count_if(modules_, &ModuleInfo::form));
}

TbaseModuleForm* TbaseMainWnd::activeForm() const
{
    // Not currentSubWindow(), which can stay null for a form opened after the last one has closed.
    const QList<QMdiSubWindow*> frames = workspace_->subWindowList(QMdiArea::StackingOrder);
    return frames.isEmpty() ? nullptr : static_cast<TbaseModuleForm*>(frames.last()->widget());
}

void TbaseMainWnd::customEvent(QEvent* event)
{
    const auto* closed = dynamic_cast<ModuleClosedEvent*>(event);
    if (!closed)
        return;
    if (closed->type() == WM_MODAL_MODULE_CLOSED) {
        --closed->module->package->refCount;
    } else if (closed->module->form) {
        discardForm(*closed->module);
        if (openCount() == 0)
            guarded([this] { OnCloseLastForm(); });
    }
}

void TbaseMainWnd::closeEvent(QCloseEvent* event)
{
    QCoreApplication::sendPostedEvents(this, WM_MODULE_CLOSED);
    if (openCount() > 0
        && !confirm(concat("已经打开了", openCount(), "个子窗口，您确认要关闭程序吗？"), "确认"))
        return event->ignore();

    if (menuBar_)
        menuBar_->clear();
    for (ModuleInfo& module : modules_) {
        if (module.form) {
            module.form->close();
            module.form->setModule_Package(nullptr);
            discardForm(module);
        }
    }
    for (const QEvent::Type type : {WM_MODULE_CLOSED, WM_MODAL_MODULE_CLOSED})
        QCoreApplication::removePostedEvents(this, type);
    modules_.clear();
    packages_.clear();
}

void TbaseMainWnd::AppHelp(const QWidget* form)
{
    if (svr && form)
        svr->accessUrl(svr->getContext()->getAttribute("help.baseUrl") + form->objectName() + ".html");
}

} // namespace kovra::pub

#pragma once

#include "platform/widgets/package.h"

#include <QDialog>
#include <QEvent>

namespace kovra::pub {

class TbaseModuleForm;

/// A loaded package, and how many of its forms have not yet reported closing.
struct TPackageInfo
{
    explicit TPackageInfo(const QString& file)
        : handle(file)
    {}

    Package handle;
    int refCount = 0;
};

/// One form class that the menu offers. The main window owns it.
struct ModuleInfo
{
    TbaseModuleForm* form = nullptr;
    TPackageInfo* package = nullptr;
    QObject* mainWnd = nullptr;
    QString packageFile;
    QString className;
    QString caption;
    /// When the form was created, counted in openings, so that no change of the clock can confuse it.
    quint64 lastOpened = 0;
};

// Posted to the main window by a module form that has closed.
inline constexpr auto WM_MODULE_CLOSED = QEvent::Type(0xCC0C);
inline constexpr auto WM_MODAL_MODULE_CLOSED = QEvent::Type(0xCC0D);

struct ModuleClosedEvent : QEvent
{
    ModuleClosedEvent(Type type, ModuleInfo* module)
        : QEvent(type)
        , module(module)
    {}

    ModuleInfo* module;
};

/// A screen that a menu entry opens.
///
/// Its constructor only builds widgets. The main window then gives it its caption and its object name
/// (the class name less the "T"), calls FormCreate(), shows it and calls FormPaint(). It is deleted
/// after it has closed, once no handler or message box of its own is left on the stack.
class TbaseModuleForm : public QWidget
{
public:
    TbaseModuleForm();

    /// The start-up: reads what the screen needs. Called once.
    virtual void FormCreate() {}
    /// Called each time a menu entry has brought the form to the front.
    virtual void FormPaint() {}
    /// A command from whoever opens the form modally; called before it is shown.
    virtual int OnCall(const QString& command, void* data);

    void setModule_Package(ModuleInfo* module) { module_ = module; }

protected:
    /// The menu entry's caption.
    QString caption() const { return windowTitle(); }
    /// For a form that cannot start: closes it in half a second.
    void closeSoon();
    /// Return false to refuse closing.
    virtual bool canClose() { return true; }

private:
    void closeEvent(QCloseEvent* event) final;
    void DoClose();

    ModuleInfo* module_ = nullptr;
};

class TbaseDialogForm : public QDialog
{
public:
    /// `name` is the class name less the "T". Show it with runModal().
    TbaseDialogForm(QWidget* owner, const QString& name, const QString& title);
};

} // namespace kovra::pub

#pragma once

#include "framework/forms/base_forms.h"
#include "platform/widgets/guard.h"

#include <QMainWindow>

#include <list>
#include <map>

class QMdiArea;

namespace kovra {
class ToolPanel;
}

namespace kovra::pub {

struct MenuFunction;

/// The frame of the program: it builds the menu from the server's functions, loads packages, and keeps
/// at most three module forms open.
class TbaseMainWnd : public QMainWindow
{
public:
    TbaseMainWnd();
    ~TbaseMainWnd() override;

    /// Builds the menu, once, after the login. The tool panel may be null.
    void MakeMenu(QMenuBar* menuBar, ToolPanel* toolPanel);

    /// Opens the record's form, or brings it to the front.
    void openModule(ModuleInfo* module);
    /// The same by class name. Null when the menu does not offer the class, or opening failed.
    TbaseModuleForm* OpenModule(const QString& className);
    /// Runs the class as a dialog, after handing it a command. False when it could not be opened.
    bool OpenModule(const QString& className, const QString& command, void* data);

    /// The module form in front, if any.
    TbaseModuleForm* activeForm() const;

protected:
    virtual void OnOpenFirstForm() {}
    virtual void OnCloseLastForm() {}

    /// Where the module forms appear. It is the central widget unless a subclass moves it.
    QMdiArea* workspace() const { return workspace_; }

    void closeEvent(QCloseEvent* event) override;
    void customEvent(QEvent* event) override;

private:
    void addFunctions(const QList<MenuFunction>& functions, ToolPanel* toolPanel);
    Handler opener(const MenuFunction& function);
    ModuleInfo* findModule(const QString& className);
    TbaseModuleForm* createForm(ModuleInfo& module);
    void showForm(const ModuleInfo& module);
    void closeOldestForm();
    void discardForm(ModuleInfo& module);
    int openCount() const;
    void AppHelp(const QWidget* form);

    QMdiArea* workspace_;
    QMenuBar* menuBar_ = nullptr;
    std::list<ModuleInfo> modules_;
    std::map<QString, TPackageInfo> packages_; ///< By file name in lower case.
    quint64 openings_ = 0;
};

} // namespace kovra::pub

#pragma once

#include "framework/forms/base_forms.h"
#include "platform/data/ini_file.h"
#include "platform/widgets/guard.h"
#include "platform/widgets/layout.h"

class QListWidget;
class QPlainTextEdit;

namespace kovra::pub {

class WizardAdapter;

/// The frame of both wizards: steps as tabs, the choice of an adapter first and a confirmation last.
class Wizard : public TbaseDialogForm
{
protected:
    Wizard(QWidget* owner, const QString& name, const QString& title, const QString& settingsFile,
           const QString& listName, const QString& panelName);

    struct Step
    {
        QString heading;
        layout::Item contents;
        Handler onShow; ///< Runs each time its page comes to the front.
    };
    /// Call once, after the adapters have been offered. The confirmation page follows `steps`.
    void layOut(const QList<Step>& steps, Handler onConfirmation, Handler onFinish);
    /// What "下一步" does on the last page.
    virtual void goPastEnd() {}

    QWidget* adapterList() const;
    QWidget* setupPanel() const { return setupPanel_; }
    void offer(WizardAdapter* adapter);
    /// The setup panel, with the controls of the adapters that have been offered.
    layout::Item setups() const;
    /// Null until the user picks one.
    WizardAdapter* chosenAdapter() const { return chosen_; }

    /// Pages count from 1.
    void goTo(int page);
    /// Brings `page` to the front, then says what keeps the wizard from going on.
    void refuseAt(int page, const QString& message);
    void setConfirmation(const QStringList& lines);

    QString ownerName() const;
    /// What earlier runs left in the settings file; nothing when that cannot be read.
    std::optional<IniFile> remembered() const;
    /// Changes the settings file as it is now. Returns the reason if that fails.
    std::optional<QString> remember(const std::function<void(IniFile&)>& change) const;

private:
    void showChosenSetup();
    void goForward();
    IniFile readSettings() const;

    QString settingsFile_;
    QTabWidget* pages_;
    QListWidget* list_;
    QWidget* setupPanel_;
    QPlainTextEdit* confirmation_;
    QList<WizardAdapter*> adapters_;
    WizardAdapter* chosen_ = nullptr;
};

} // namespace kovra::pub

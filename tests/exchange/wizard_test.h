#pragma once

#include "framework/connection/server.h"
#include "platform/data/files.h"
#include "tests/exchange/tables.h"

#include <QProgressBar>
#include <QTabWidget>

namespace kovra::test {

/// A form that opens a wizard on a table of its own.
class WizardTest : public DesktopTest
{
protected:
    WizardTest()
    {
        pub::svr = &server_;
        form.setObjectName("listForm");
    }
    ~WizardTest() override { pub::svr = nullptr; }

    template <typename Wizard>
    bool run(const QStringList& captions)
    {
        Wizard wizard(&form, &table, &progress, captions);
        return runModal(wizard);
    }

    /// Presses a button, and returns the boxes that it brought and the page that is then shown.
    Texts after(QWidget& wizard, const QString& button)
    {
        click(wizard, button);
        return told() << pageOf(wizard);
    }

    Texts afterTab(QWidget& wizard, int page)
    {
        find<QTabWidget>(wizard, "pc").setCurrentIndex(page - 1);
        return told() << pageOf(wizard);
    }

    static QString pageOf(QWidget& wizard)
    {
        return wizard.isVisible() ? find<QTabWidget>(wizard, "pc").currentWidget()->objectName() : "closed";
    }

    static Texts confirmation(QWidget& wizard) { return textOf(wizard, "txtConfirm").split('\n'); }

    void writeSettings(const QString& file, const Texts& lines)
    {
        QDir().mkpath(path("INI"));
        writeLines(path("INI/" + file), lines);
    }

    QWidget form;
    MemTable table{"students"};
    QProgressBar progress;

private:
    pub::server server_{pub::Institution};
};

} // namespace kovra::test

/*
 * Lays out the main window around a stack of two pages: the welcome note at index 0 and the
 * central widget taken over from the base class at index 1. The two form hooks switch pages as the
 * first module form opens and the last one closes. buildMenu() is a separate step after
 * construction and fills the menu bar and the tool panel together.
 */
#include "shell/main_window.h"

#include "framework/connection/server.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/look.h"
#include "platform/widgets/tool_panel.h"

#include <QLayout>
#include <QMdiArea>
#include <QMenuBar>
#include <QStackedWidget>
#include <QStatusBar>

namespace kovra {
namespace {

QString whoIsLoggedIn()
{
    QStringList names;
    for (const char* key : {"login.gxjg_mc", "login.yx_mc", "login.zdmc", "login.xm"})
        names.append(pub::svr->getContext()->getAttribute(key));
    // Attributes that come back empty are dropped, so that no separator stands beside a gap.
    names.removeAll(QString());
    return names.join("  ·  ");
}

} // namespace

MainWindow::MainWindow()
    : toolPanel_(named<ToolPanel>("toolPanel"))
    , pages_(new QStackedWidget)
    , welcome_(note("请从菜单或左侧选择要办理的业务", "welcome"))
{
    setWindowTitle("Fendrel 毕业生就业管理");
    welcome_->setAlignment(Qt::AlignCenter);
    pages_->addWidget(welcome_);
    pages_->addWidget(takeCentralWidget());

    auto* splitter = static_cast<QSplitter*>(layout::Splitter{toolPanel_, layout::grow(pages_)}.toWidget());
    splitter->setCollapsible(0, true);
    splitter->setHandleWidth(1);
    setCentralWidget(splitter);

    QLabel* user = label(whoIsLoggedIn(), "user");
    user->setIndent(em(0.5));
    setTextColour(user, colours::muted);
    statusBar()->addWidget(user);
}

void MainWindow::buildMenu()
{
    MakeMenu(menuBar(), toolPanel_);
    // A user whose functions no package serves, or whose menu could not be read, has nothing to choose.
    if (menuBar()->actions().isEmpty())
        welcome_->setText("菜单中没有可以办理的业务");
}

void MainWindow::OnOpenFirstForm()
{
    pages_->setCurrentWidget(workspace());
}

void MainWindow::OnCloseLastForm()
{
    pages_->setCurrentIndex(0);
}

} // namespace kovra

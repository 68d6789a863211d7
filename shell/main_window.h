#pragma once

#include "framework/forms/main_window.h"

class QLabel;
class QStackedWidget;

namespace kovra {

/// The menu, the tool panel, the module forms, and a line that says who is logged in.
class MainWindow : public pub::TbaseMainWnd
{
public:
    MainWindow();

    void buildMenu();

private:
    void OnOpenFirstForm() override;
    void OnCloseLastForm() override;

    ToolPanel* const toolPanel_;
    QStackedWidget* const pages_;
    QLabel* const welcome_;
};

} // namespace kovra

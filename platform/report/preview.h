/*
 * Declares the preview window, which browses, prints and exports a report's sheets, and a helper
 * that sizes work windows.
 */
#pragma once

#include "platform/report/report.h"
#include "platform/report/sheet_view.h"

#include <QDialog>

class QLabel;
class QListWidget;
class QSpinBox;

namespace kovra::report {

/// Report::showPreview()'s window.
class Preview : public QDialog
{
public:
    Preview(Report& report, PreviewButtons buttons, QWidget* parent);

private:
    QWidget* zoomBox();
    QWidget* findBox();
    QWidget* navigator();
    QWidget* toggle(const QString& name, const QString& text, std::function<void(bool)> apply);

    void showSheets(Sheets sheets);
    void showPosition();
    void printSheets();
    void openSheets();
    void saveSheets();
    void exportPdf();
    void exportExcel();
    void setUpPage();
    void edit();

    // Must outlive the window. Page setup and the designer change it in place.
    Report& report_;
    // Holds the sheets on show, which after openSheets() are no longer report_'s.
    SheetView* view_ = new SheetView;
    QListWidget* outline_;
    QSpinBox* number_;
    QLabel* count_;
};

/// Makes a dialog a window of its own that fills most of the screen.
void makeWorkWindow(QDialog& dialog, const QString& title);

} // namespace kovra::report

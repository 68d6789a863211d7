#pragma once

#include "platform/report/design_canvas.h"
#include "platform/report/report.h"

#include <QDialog>

class QComboBox;

namespace kovra::report {

/// Report::showDesigner()'s window. It works on the report's template in place.
class Designer : public QDialog
{
public:
    Designer(Report& report, QWidget* parent);

    void reject() override;

private:
    void showTemplate();
    void openFile();
    /// Asks for a name when `path` is empty. False when that was cancelled.
    bool save(QString path);
    bool mayClose();
    void add(const Object& object);
    void addPicture();
    void setUpPage();
    void preview();

    Report& report_;
    Template saved_;
    DesignCanvas* canvas_;
    QComboBox* pages_;
};

} // namespace kovra::report

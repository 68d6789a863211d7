#pragma once

#include "platform/data/shared.h"
#include "platform/widgets/editors.h"
#include "platform/widgets/grid.h"

namespace kovra {

/// A grid that drops down from a box to pick a record from, as a list of majors to choose one of.
///
/// It opens when the box gets the focus, shows the records whose `displayField` begins with the box's
/// trimmed text, and closes when the focus leaves both the box and the list. A click on a record puts its
/// text into the box and announces it. The list stands in the box's window, or in the screen of the workspace
/// that holds the box, and goes with it.
class KOVRA_WIDGETS PickList : public QObject
{
    Q_OBJECT

public:
    /// `rise` 0 opens the list below the box; otherwise its top stands that far above the box's top.
    PickList(LineEdit* box, Grid* list, QString displayField, int rise = 0);

    bool isOpen() const { return list_->isVisible(); }

signals:
    void picked(const Row& record);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* container() const;
    void open();
    void narrow();
    void pick();

    LineEdit* box_;
    Grid* list_;
    QString displayField_;
    int rise_;
    bool picking_ = false;
};

} // namespace kovra

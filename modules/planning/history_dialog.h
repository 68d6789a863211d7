#pragma once

#include "framework/module.h"

namespace kovra::planning {

/// All applications of one student, oldest first.
class HistoryDialog : public TbaseDialogForm
{
public:
    HistoryDialog(QWidget* owner, const QString& name);

    void showFor(int studentKey, const QString& title);

private:
    MemTable applications_{"kbmMemTable1"};
};

} // namespace kovra::planning

#pragma once

#include "framework/module.h"
#include "modules/common/scope.h"

#include <QButtonGroup>

namespace kovra::refdata {

/// Copies the ticked ones of last year's majors into the working year.
class MajorCopyPage : public QWidget
{
public:
    explicit MajorCopyPage(const Scope& scope);

private:
    QWidget* makeLevelChoice();
    void load();
    void applyLevel();
    void toggleAll();
    void copyTicked();

    const Scope& scope_;
    MemTable majors_{"kbmMemTable6"};
    Grid* const grid_;
    QButtonGroup levels_; ///< A button's id is its level code.
    QLabel* const count_ = label({}, "StaticText3");
    bool ticksNext_ = true;
};

} // namespace kovra::refdata

#include "tests/report/roster/roster_form.h"

#include "framework/forms/report_toolbar.h"

namespace kovra {

void RosterForm::FormCreate()
{
    auto* print = named<QToolButton>("printRoster");
    auto* menu = named<QMenu>("reportMenu", this);
    // The toolbar takes the menu once it has the right number of entries.
    while (menu->actions().size() < 10
           && !tools::prepareReport(&report_, "rows", &institutions_, print, menu, "院校表"))
        menu->addAction(QString());

    using namespace layout;
    Column{Line{print, stretch}, grow(new Grid("grid", institutions_))}.attachTo(this);
    svr->execQuery("select yx_mc from y_yx order by yx_h", institutions_);
}

} // namespace kovra

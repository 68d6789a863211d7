#include "tests/report/roster/roster_form.h"

FENDREL_PACKAGE(classes)
{
    classes.add<kovra::RosterForm>("Troster");
}

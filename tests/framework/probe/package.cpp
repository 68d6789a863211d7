/*
 * Registers one form class under four names, which the shell tests open as four separate modules.
 */
#include "tests/framework/probe/probe_form.h"

FENDREL_PACKAGE(classes)
{
    for (const char* name : {"Tprobe_a", "Tprobe_b", "Tprobe_c", "Tprobe_d"})
        classes.add<kovra::ProbeForm>(name);
}

/*
 * Keeps the one indicator in use behind a pointer that is never null, so BusyWait can call it
 * without a check.
 */
#include "platform/data/busy.h"

namespace kovra {
namespace {

class ShowsNothing : public BusyIndicator
{
public:
    void begin() override {}
    void end() override {}
    void stillBusy() override {}
};

ShowsNothing showsNothing;
BusyIndicator* current = &showsNothing;

} // namespace

BusyIndicator& busyIndicator()
{
    return *current;
}

void setBusyIndicator(BusyIndicator* indicator)
{
    current = indicator ? indicator : &showsNothing;
}

} // namespace kovra

#pragma once

#include <QtGlobal>

namespace kovra {

/// What the user sees while the one GUI thread waits, for the server for instance. The widget layer shows the
/// wait cursor and keeps the windows painted; code below it, such as the server connection, knows only this,
/// and without a screen nothing is shown.
class BusyIndicator
{
public:
    virtual ~BusyIndicator() = default;
    virtual void begin() = 0;
    virtual void end() = 0;
    /// Called now and then while the wait goes on.
    virtual void stillBusy() = 0;
};

/// The one in use: the widget layer's once it is loaded, else one that shows nothing.
BusyIndicator& busyIndicator();
/// Null puts back the one that shows nothing.
void setBusyIndicator(BusyIndicator* indicator);

/// A wait, from construction to destruction.
class BusyWait
{
public:
    BusyWait() { busyIndicator().begin(); }
    ~BusyWait() { busyIndicator().end(); }
    Q_DISABLE_COPY_MOVE(BusyWait)
};

} // namespace kovra

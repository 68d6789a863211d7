#include "platform/widgets/guard.h"

#include "platform/data/error.h"
#include "platform/widgets/desktop.h"

#include <QPointer>

namespace kovra {
namespace {

int busyDepth = 0;
QList<QPointer<QObject>> doomed;

void releaseDoomed()
{
    for (const QPointer<QObject>& object : std::exchange(doomed, {})) {
        if (object)
            object->deleteLater();
    }
}

} // namespace

void guarded(const Handler& handler)
{
    const Busy busy;
    try {
        handler();
    } catch (const Abort&) {
        // Refused, and said so already if there was anything to say.
    } catch (const std::exception& failure) {
        desktop().show({Prompt::Kind::Error, QString::fromUtf8(failure.what())});
    }
}

Busy::Busy()
{
    ++busyDepth;
}

Busy::~Busy()
{
    if (--busyDepth == 0)
        releaseDoomed();
}

void deleteWhenIdle(QObject* object)
{
    doomed.append(object);
    if (busyDepth == 0)
        releaseDoomed();
}

} // namespace kovra

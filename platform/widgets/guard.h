#pragma once

#include <QObject>

#include <functional>

namespace kovra {

using Handler = std::function<void()>;

/// Runs `handler` and shows whatever it throws: no exception may cross Qt's event loop.
void guarded(const Handler& handler);

/// QObject::connect() through guarded(). The handler takes all of the signal's arguments, or none.
template <typename Sender, typename Owner, typename... Args, typename Function>
void on(const Sender* sender, void (Owner::*signal)(Args...), const QObject* context, Function handler)
{
    if constexpr (std::is_invocable_v<Function>) {
        QObject::connect(sender, signal, context, [handler] { guarded(handler); });
    } else {
        QObject::connect(sender, signal, context,
                         [handler](Args... args) { guarded([&] { handler(args...); }); });
    }
}

/// While one lives, the stack holds code that may return into any form: a handler, or a modal loop.
class Busy
{
public:
    Busy();
    ~Busy();
    Q_DISABLE_COPY_MOVE(Busy)
};

/// Deletes `object` from the event loop once nothing is Busy. Plain deleteLater() may strike inside
/// the loop of a message box that the object itself opened.
void deleteWhenIdle(QObject* object);

} // namespace kovra

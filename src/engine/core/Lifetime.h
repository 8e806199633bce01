#pragma once

#include <QObject>
#include <QPointer>

#include <utility>

namespace engine {

/// False for null, and for an object that has been ended and only waits for the frame's end to be deleted.
bool IsAlive(const QObject* object);

/// Ends the object's subscriptions, routines, tweens and guarded callbacks now, ahead of its deletion.
void EndLifetime(const QObject* object);

/// Wraps a callback so that it does nothing once its owner is gone.
template <typename Callback>
auto Guarded(const QObject* owner, Callback callback)
{
    return [ owner = QPointer<const QObject>(owner), callback = std::move(callback) ](
        auto&&... arguments) mutable requires std::is_invocable_v<Callback&, decltype(arguments)...>
    {
        if (IsAlive(owner))
            callback(std::forward<decltype(arguments)>(arguments)...);
    };
}

/// An owner for what lasts as long as the program.
QObject* Forever();

} // namespace engine

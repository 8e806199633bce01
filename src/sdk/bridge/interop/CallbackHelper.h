#pragma once

#include "sdk/bridge/Types.h"

#include <typeinfo>

/// Keeps callbacks alive while the native side holds their tokens. Safe on any thread.
///
///     operation --StoreCallback--> token --> native side --thunk(token, results)--> action, any number of times
///                                                 '-------ReleaseHandle(token)----> the callback ends
namespace velk::CallbackHelper {

using ReleaseHandleDelegate = void (*)(Token token);

/// Hands `ReleaseHandle` to the native side.
void Setup();

Token Pin(std::shared_ptr<void> callback, const std::type_info& type);

/// Null for a token that is not pinned, or pins a callback of another type.
std::shared_ptr<void> Pinned(Token token, const std::type_info& type);

template <typename T>
Token StoreCallback(const T& callback)
{
    return Pin(std::make_shared<T>(callback), typeid(T));
}

template <typename T>
std::shared_ptr<T> FindCallback(Token token)
{
    return std::static_pointer_cast<T>(Pinned(token, typeid(T)));
}

void ReleaseHandle(Token token) noexcept;
void ReleaseHandles();

std::size_t PinnedCount();

/// While one lives, the callbacks that its thread pins are listeners: kept for every report, not for one answer.
class ListenerScope {
public:
    ListenerScope();
    ~ListenerScope();
    ListenerScope(const ListenerScope&) = delete;
    ListenerScope& operator=(const ListenerScope&) = delete;
};

/// The callbacks pinned for an answer still to come: all but the listeners.
std::size_t AwaitedCount();

} // namespace velk::CallbackHelper

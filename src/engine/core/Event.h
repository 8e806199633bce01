#pragma once

#include "engine/core/Lifetime.h"

#include <QByteArray>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

/// A multicast event of the main thread. Handlers run in the order added, and each ends with its owner.
/// A raise works on a snapshot: a handler added meanwhile waits for the next one, a removed one no longer runs.
template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    void Add(const QObject* owner, Handler handler) { Append(owner, std::move(handler), {}); }

    /// A method of one owner is subscribed once, however often it is added.
    template <typename Owner, typename Class, typename Method>
    void Add(Owner* owner, Method Class::*method)
    {
        Remove(owner, method);
        Append(
            owner, [owner, method](Args... arguments) { (owner->*method)(arguments...); }, KeyOf(method));
    }

    template <typename Class, typename Method>
    void Remove(const QObject* owner, Method Class::*method)
    {
        const QByteArray key = KeyOf(method);
        RemoveIf([&](const Subscription& each) { return each.owner == owner && each.method == key; });
    }

    /// Removes every handler of the owner.
    void Remove(const QObject* owner)
    {
        RemoveIf([&](const Subscription& each) { return each.owner == owner; });
    }

    void Clear()
    {
        RemoveIf([](const Subscription&) { return true; });
    }

    bool HasHandlers() const
    {
        return std::ranges::any_of(m_subscriptions, [](const auto& each) { return IsAlive(each->owner); });
    }

    void Raise(Args... arguments) const
    {
        const auto snapshot = m_subscriptions;
        for (const auto& each : snapshot) {
            if (IsAlive(each->owner))
                each->handler(arguments...);
        }
    }

private:
    struct Subscription {
        QPointer<const QObject> owner;
        Handler handler;
        QByteArray method;
    };

    template <typename Pointer>
    static QByteArray KeyOf(Pointer method)
    {
        return {reinterpret_cast<const char*>(&method), sizeof method};
    }

    void Append(const QObject* owner, Handler handler, QByteArray method)
    {
        // Sweeping only when the list is full keeps adding cheap for an event with thousands of handlers.
        if (m_subscriptions.size() == m_subscriptions.capacity())
            RemoveIf([](const Subscription& each) { return !IsAlive(each.owner); });
        if (handler)
            m_subscriptions.push_back(
                std::make_shared<Subscription>(Subscription{owner, std::move(handler), std::move(method)}));
    }

    template <typename Predicate>
    void RemoveIf(Predicate matches)
    {
        std::erase_if(m_subscriptions, [&](const auto& each) {
            if (!matches(*each))
                return false;
            each->owner = nullptr;
            return true;
        });
    }

    std::vector<std::shared_ptr<Subscription>> m_subscriptions;
};

} // namespace engine

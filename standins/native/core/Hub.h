#pragma once

#include "native/core/Lock.h"
#include "native/core/Object.h"
#include "sdk/bridge/Hub.h"

#include <deque>
#include <typeindex>

namespace native {

class Pin;

/// The root of one SDK instance. It owns its services' state and the queue of results waiting to be pumped.
class Hub : public Object {
public:
    explicit Hub(velk::foundation::HubConfig config) : m_config(std::move(config)) {}

    const velk::foundation::HubConfig& Config() const { return m_config; }
    bool IsOpen() const { return m_isOpen; }
    Hub* OwningHub() override { return this; }

    /// The hub's one `T`, made at first use. It outlasts the program's wrappers of it.
    template <typename T>
    T& Service()
    {
        if (!m_services.contains(typeid(T))) {
            auto service = std::make_shared<T>(*this);
            m_services.emplace(typeid(T), std::move(service));
        }
        return static_cast<T&>(*m_services.at(typeid(T)));
    }

    /// Gives each object that takes turns its turn, in the order they joined.
    void IdleAll();

    /// Has the object take a turn in each idle while it lives (a job). Only such objects do anything in an idle:
    /// the hub need not look through every object it owns each time.
    void TakeTurns(const std::shared_ptr<Object>& object);

    /// Queues work for the next pump of the group, which runs it without the lock.
    void Post(std::uint32_t groupId, std::function<void()> delivery);

    /// Runs what is queued by now, for one group or for all; what that queues waits for the next pump.
    void Pump(Maybe<std::uint32_t> groupId);

    /// Has the token released at the latest when the hub ends.
    void Adopt(const std::shared_ptr<Pin>& pin);

    /// Ends the hub: its objects go, its queue is dropped and its tokens are released.
    void Unregister() override;

private:
    struct Delivery {
        std::uint64_t number;
        std::uint32_t groupId;
        std::function<void()> run;
    };

    std::function<void()> TakeDelivery(Maybe<std::uint32_t> groupId, std::uint64_t lastNumber);
    std::vector<std::shared_ptr<Object>> Dependants();

    velk::foundation::HubConfig m_config;
    bool m_isOpen = true;
    std::map<std::type_index, std::shared_ptr<Object>> m_services;
    std::deque<Delivery> m_queue;
    std::uint64_t m_lastNumber = 0;
    std::vector<std::weak_ptr<Pin>> m_pins;
    std::vector<std::weak_ptr<Object>> m_turns;
};

/// The open hub with the highest handle, or null: the one that answers a call on a handle that named no object of
/// an open hub.
Hub* NewestOpenHub();

/// The body of an entry that hands out one of the hub's services.
template <typename T>
inline constexpr auto ServiceGetter = [](Hub& hub) { return hub.Service<T>().Publish(); };

} // namespace native

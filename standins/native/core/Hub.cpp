#include "native/core/Hub.h"

#include "native/core/Entry.h"

#include <algorithm>

namespace native {

using velk::foundation::HubConfig;

void Hub::IdleAll()
{
    std::erase_if(m_turns, [](const auto& known) { return known.expired(); });
    // Over a copy: a turn may add another.
    for (const auto& known : std::vector(m_turns)) {
        if (const auto object = known.lock(); object && object->OwningHub() == this)
            object->Idle();
    }
}

void Hub::TakeTurns(const std::shared_ptr<Object>& object)
{
    m_turns.push_back(object);
}

void Hub::Post(std::uint32_t groupId, std::function<void()> delivery)
{
    if (m_isOpen)
        m_queue.push_back({++m_lastNumber, groupId, std::move(delivery)});
}

void Hub::Pump(Maybe<std::uint32_t> groupId)
{
    if (m_queue.empty())
        return;
    // One at a time, as an action may pump again or end the hub.
    AfterUnlock([self = Shared(this), groupId, lastNumber = m_lastNumber] {
        while (const auto deliver = self->TakeDelivery(groupId, lastNumber))
            deliver();
    });
}

void Hub::Adopt(const std::shared_ptr<Pin>& pin)
{
    if (m_pins.size() == m_pins.capacity())
        std::erase_if(m_pins, [](const auto& known) { return known.expired(); });
    m_pins.push_back(pin);
}

void Hub::Unregister()
{
    const auto dependants = Dependants();
    m_isOpen = false;
    for (const auto& object : dependants)
        object->Unregister();
    for (const auto& known : std::exchange(m_pins, {})) {
        if (const auto pin = known.lock())
            pin->Release();
    }
    AfterUnlock([dependants, queue = std::exchange(m_queue, {})] {});
    m_services.clear();
    Object::Unregister();
    ForgetFormerObjects(*this);
}

std::function<void()> Hub::TakeDelivery(Maybe<std::uint32_t> groupId, std::uint64_t lastNumber)
{
    const Lock lock;
    const auto next =
        std::ranges::find_if(m_queue, [&](const Delivery& queued) { return !groupId || queued.groupId == *groupId; });
    if (next == m_queue.end() || next->number > lastNumber)
        return nullptr;
    auto run = std::move(next->run);
    m_queue.erase(next);
    return run;
}

std::vector<std::shared_ptr<Object>> Hub::Dependants()
{
    auto objects = AllObjects();
    std::erase_if(objects, [this](const auto& object) { return object.get() == this || object->OwningHub() != this; });
    for (const auto& [type, service] : m_services) {
        if (std::ranges::find(objects, service) == objects.end())
            objects.push_back(service);
    }
    return objects;
}

Hub* NewestOpenHub()
{
    Hub* newest = nullptr;
    for (const auto& object : AllObjects()) {
        if (auto* hub = dynamic_cast<Hub*>(object.get()); hub && hub->IsOpen())
            newest = hub;
    }
    return newest;
}

VELK_ENTRY(velk_foundation_Hub_create, [](Handle handle, HubConfig config) {
    std::make_shared<Hub>(std::move(config))->Register(handle);
    return handle;
});
VELK_ENTRY(velk_foundation_Hub_destroy, Destroyer<Hub>);
VELK_ENTRY(velk_foundation_IHub_getConfig, [](Hub& hub) { return hub.Config(); });
VELK_ENTRY(velk_foundation_IHub_idle, [](Hub& hub) { hub.IdleAll(); });
VELK_ENTRY(velk_foundation_IHub_invokeCallbacks_0, [](Hub& hub) { hub.Pump(std::nullopt); });
VELK_ENTRY(velk_foundation_IHub_invokeCallbacks_1, [](Hub& hub, std::uint32_t groupId) { hub.Pump(groupId); });

} // namespace native

/*
 * Passes events of the app's life on to the listeners of each hub in the object table.
 * RaiseLifecycleEvent takes the lock and finds the hubs; Raise stores the attributes and then
 * queues a report for each listener, which reaches the program at a later pump. The program reads
 * the attributes back by key.
 */
#include "native/foundation/ApplicationLifecycle.h"

#include "native/core/Entry.h"

namespace native {

void ApplicationLifecycle::Raise(Event event, std::map<std::string, std::string> eventAttributes)
{
    // Replaces the whole map, so no key of the previous event lingers.
    attributes = std::move(eventAttributes);
    listeners(Shared(this), event);
}

namespace {

using Listener = Reply<std::shared_ptr<ApplicationLifecycle>, ApplicationLifecycle::Event>;

} // namespace

void control::RaiseLifecycleEvent(ApplicationLifecycle::Event event, std::map<std::string, std::string> attributes)
{
    const Lock lock;
    for (const auto& object : AllObjects()) {
        // Service makes the object if the hub has none yet, so the attributes are kept even where
        // nobody listens.
        if (const auto hub = std::dynamic_pointer_cast<Hub>(object))
            hub->Service<ApplicationLifecycle>().Raise(event, attributes);
    }
}

VELK_ENTRY(velk_foundation_IHub_getApplicationLifecycleService, ServiceGetter<ApplicationLifecycle>);
VELK_ENTRY(velk_foundation_ApplicationLifecycleService_getService, ServiceGetter<ApplicationLifecycle>);

#define ENTRY(operation, ...) VELK_ENTRY(velk_foundation_IApplicationLifecycleService_##operation, __VA_ARGS__)

ENTRY(destroy, Destroyer<ApplicationLifecycle>);
ENTRY(getAttributeIosResumedByPushNotificationFlag,
      [] { return std::string(ApplicationLifecycle::kResumedByPushNotification); });
ENTRY(getAttributeIosAppOpenedByUrl, [] { return std::string(ApplicationLifecycle::kOpenedByUrl); });
ENTRY(addEventCallback, [](ApplicationLifecycle& self, const Listener& listener) { self.listeners.Add(listener); });
ENTRY(getEventAttribute, [](ApplicationLifecycle& self, const std::string& key) {
    const auto found = self.attributes.find(key);
    // An unknown key gives no text, which differs from a key whose value is empty.
    return found == self.attributes.end() ? Text() : found->second;
});

} // namespace native

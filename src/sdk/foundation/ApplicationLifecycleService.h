#pragma once

#include "sdk/bridge/Callback.h"
#include "sdk/bridge/Hub.h"

namespace velk::foundation {

/// Tells of the app's launch, suspension, resumption and end.
class IApplicationLifecycleService : public Wrapper<"velk_foundation_IApplicationLifecycleService_destroy"> {
public:
    enum class Event : std::uint32_t {
        APP_LAUNCH,
        APP_SUSPEND,
        APP_RESUME,
        APP_QUIT,
        IOS_APP_OPENED_BY_URL,
        IOS_PUSH_NOTIFICATION,
        IOS_PUSH_NOTIFICATION_REGISTRATION,
        IOS_LOCAL_NOTIFICATION,
    };

    using Wrapper::Wrapper;

    // Keys for `getEventAttribute`.
    static Text getAttributeIosResumedByPushNotificationFlag();
    static Text getAttributeIosAppOpenedByUrl();

    /// Reports every later event.
    void addEventCallback(const velk::Callback<IApplicationLifecycleService, Event>& callback);
    Text getEventAttribute(const Text& key) const;
};

namespace ApplicationLifecycleService {
std::shared_ptr<IApplicationLifecycleService> getService(const std::shared_ptr<IHub>& hub);
} // namespace ApplicationLifecycleService

} // namespace velk::foundation

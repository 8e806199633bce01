#pragma once

#include "native/core/Reply.h"
#include "sdk/foundation/ApplicationLifecycleService.h"

namespace native {

/// Tells a hub's listeners of the app's life. A desktop raises none of these itself; the test control does.
class ApplicationLifecycle : public Object {
public:
    using Event = velk::foundation::IApplicationLifecycleService::Event;

    static constexpr const char* kResumedByPushNotification = "resumedByPushNotification";
    static constexpr const char* kOpenedByUrl = "openedByUrl";

    using Object::Object;

    /// The attributes describe this event, until the next.
    void Raise(Event event, std::map<std::string, std::string> eventAttributes = {});

    std::map<std::string, std::string> attributes;
    Listeners<std::shared_ptr<ApplicationLifecycle>, Event> listeners;
};

} // namespace native

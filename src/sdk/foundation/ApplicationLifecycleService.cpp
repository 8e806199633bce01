/*
 * Passes each method on to the exported C function named in its `Call`. A service comes from
 * `getService`, and its events then arrive through the callbacks added to it.
 */
#include "sdk/foundation/ApplicationLifecycleService.h"

#include "sdk/bridge/interop/Call.h"
#include "sdk/bridge/interop/CallbackHelper.h"

namespace velk::foundation {

Text IApplicationLifecycleService::getAttributeIosResumedByPushNotificationFlag()
{
    // No handle goes along, so the key can be had without a service object.
    return Call<"velk_foundation_IApplicationLifecycleService_getAttributeIosResumedByPushNotificationFlag", Text>();
}

Text IApplicationLifecycleService::getAttributeIosAppOpenedByUrl()
{
    return Call<"velk_foundation_IApplicationLifecycleService_getAttributeIosAppOpenedByUrl", Text>();
}

void IApplicationLifecycleService::addEventCallback(const velk::Callback<IApplicationLifecycleService, Event>& callback)
{
    // Named so that it lasts until the call returns; an unnamed temporary would end before the
    // call began.
    const CallbackHelper::ListenerScope listener;
    Call<"velk_foundation_IApplicationLifecycleService_addEventCallback">(m_handle, callback);
}

Text IApplicationLifecycleService::getEventAttribute(const Text& key) const
{
    return Call<"velk_foundation_IApplicationLifecycleService_getEventAttribute", Text>(m_handle, key);
}

std::shared_ptr<IApplicationLifecycleService> ApplicationLifecycleService::getService(const std::shared_ptr<IHub>& hub)
{
    return Call<"velk_foundation_ApplicationLifecycleService_getService", IApplicationLifecycleService>(hub);
}

} // namespace velk::foundation

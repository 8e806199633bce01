/*
 * Connects the browser provider and its listener to the native library, one named entry point per
 * method. A provider is made from a hub, with or without a size and control parameter, and then
 * shows pages and is closed through its handle. The listener's methods run in the same direction:
 * calling one passes the event on to the native listener. The domain, name and version lookups
 * need no object.
 */
#include "sdk/authentication/BrowserProvider.h"

#include "sdk/bridge/interop/Call.h"
#include "sdk/foundation/PlatformUser.h"

namespace velk::browserprovider {

void IBrowserProvider::show(const Text& targetUrl, const Text& callbackUrl,
                            const std::shared_ptr<foundation::IPlatformUser>& userInfo,
                            const std::shared_ptr<IBrowserEventListener>& listenerWeak)
{
    // `_0` is the form with a user and `_1` the form without; the arguments after the handle must
    // match the entry that is named. The full IPlatformUser type comes from PlatformUser.h, since
    // this class's header only forward-declares it.
    Call<"velk_browserprovider_IBrowserProvider_show_0">(m_handle, targetUrl, callbackUrl, userInfo, listenerWeak);
}

void IBrowserProvider::show(const Text& targetUrl, const Text& callbackUrl,
                            const std::shared_ptr<IBrowserEventListener>& listenerWeak)
{
    Call<"velk_browserprovider_IBrowserProvider_show_1">(m_handle, targetUrl, callbackUrl, listenerWeak);
}

void IBrowserProvider::close()
{
    Call<"velk_browserprovider_IBrowserProvider_close">(m_handle);
}

bool IBrowserProvider::isNativeBrowser() const
{
    return Call<"velk_browserprovider_IBrowserProvider_isNativeBrowser", bool>(m_handle);
}

std::shared_ptr<IBrowserProvider> SystemBrowserProvider::create(const std::shared_ptr<foundation::IHub>& hub)
{
    // The result is an IBrowserProvider, as SystemBrowserProvider is only a namespace around the
    // two create functions.
    return Create<"velk_browserprovider_SystemBrowserProvider_create_0", IBrowserProvider>(hub);
}

std::shared_ptr<IBrowserProvider>
SystemBrowserProvider::create(const std::shared_ptr<foundation::IHub>& hub,
                              const Maybe<IBrowserProvider::BrowserProviderParam>& param)
{
    return Create<"velk_browserprovider_SystemBrowserProvider_create_1", IBrowserProvider>(hub, param);
}

void IBrowserEventListener::onBrowserCallbackUrl(const Text& url)
{
    // Hands the address to the listener behind the handle; it is not a hook that C++ code
    // overrides to receive one.
    Call<"velk_browserprovider_IBrowserEventListener_onBrowserCallbackUrl">(m_handle, url);
}

void IBrowserEventListener::onBrowserError(const Maybe<foundation::Error>& errPtr)
{
    Call<"velk_browserprovider_IBrowserEventListener_onBrowserError">(m_handle, errPtr);
}

void IBrowserEventListener::onBrowserCancel()
{
    Call<"velk_browserprovider_IBrowserEventListener_onBrowserCancel">(m_handle);
}

Text BrowserProviderError::getDomain()
{
    // No handle is passed, so this works before any provider exists.
    return Call<"velk_browserprovider_BrowserProviderError_getDomain", Text>();
}

Text ConfigBinding::getPackageName()
{
    // The entry name has no ConfigBinding part, unlike the C++ name, so it can't be derived from
    // the namespace.
    return Call<"velk_browserprovider_getPackageNameBinding", Text>();
}

Text ConfigBinding::getPackageVersion()
{
    return Call<"velk_browserprovider_getPackageVersionBinding", Text>();
}

} // namespace velk::browserprovider

#pragma once

#include "sdk/bridge/Error.h"
#include "sdk/bridge/Hub.h"

namespace velk::foundation {
class IPlatformUser;
} // namespace velk::foundation

/// The system browser: it shows a page and watches for the browser's return to a callback address.
///
///     SystemBrowserProvider::create(hub) --> IBrowserProvider --show(target, callback, listener)--> system browser
///                                               |                                                        |
///     a sign-in request carries its handle -----'            the listener hears of the callback address, an error
///                                                            or the user's cancellation
///
/// The native side knows a provider by its handle alone: hold the wrapper for as long as a request that names it may
/// still use it, or the provider goes with its last wrapper.
namespace velk::browserprovider {

class IBrowserEventListener;

class IBrowserProvider : public Wrapper<"velk_browserprovider_SystemBrowserProvider_destroy"> {
public:
    struct BrowserProviderParam {
        std::uint32_t width = 0;
        std::uint32_t height = 0;
        std::uint32_t control = 0; // handed to the native provider unchanged
    };

    using Wrapper::Wrapper;

    /// Returns at once; what becomes of the page is told to the listener, or to the sign-in that uses the provider.
    void show(const Text& targetUrl, const Text& callbackUrl,
              const std::shared_ptr<foundation::IPlatformUser>& userInfo,
              const std::shared_ptr<IBrowserEventListener>& listenerWeak);
    void show(const Text& targetUrl, const Text& callbackUrl,
              const std::shared_ptr<IBrowserEventListener>& listenerWeak);
    void close();
    bool isNativeBrowser() const;
};

namespace SystemBrowserProvider {
std::shared_ptr<IBrowserProvider> create(const std::shared_ptr<foundation::IHub>& hub);
std::shared_ptr<IBrowserProvider> create(const std::shared_ptr<foundation::IHub>& hub,
                                         const Maybe<IBrowserProvider::BrowserProviderParam>& param);
} // namespace SystemBrowserProvider

/// A listener that lives on the native side, named by its handle.
class IBrowserEventListener : public Wrapper<"velk_browserprovider_IBrowserEventListener_destroy"> {
public:
    using Wrapper::Wrapper;

    void onBrowserCallbackUrl(const Text& url);
    void onBrowserError(const Maybe<foundation::Error>& errPtr);
    void onBrowserCancel();
};

struct BrowserProviderError {
    enum class Code : std::uint32_t {
        WEB_VIEW_NOT_SUPPORTED = 9000,
        WEB_VIEW_DISABLED = 9001,
        WEB_VIEW_EXCEPTION = 9002,
    };

    static Text getDomain();
};

/// The name and version that the browser provider's library reports.
namespace ConfigBinding {
Text getPackageName();
Text getPackageVersion();
} // namespace ConfigBinding

} // namespace velk::browserprovider

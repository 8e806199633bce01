#pragma once

#include "sdk/authentication/BrowserProvider.h"
#include "sdk/bridge/interop/ObjectStore.h"

#include <memory>

namespace trelm {

/// The listener that the sign-in hands to the browser provider with every page it opens inside the app. It names a
/// native listener by the fixed handle 1; the handle table tells it apart from the hub that has the same handle.
class BrowserEventListener : public velk::browserprovider::IBrowserEventListener {
public:
    static constexpr velk::Handle kHandle = 1;

    explicit BrowserEventListener(velk::WrapperKey key);

    static std::shared_ptr<BrowserEventListener> Create()
    {
        return velk::ObjectStore::FromHandle<BrowserEventListener>(kHandle);
    }
};

} // namespace trelm

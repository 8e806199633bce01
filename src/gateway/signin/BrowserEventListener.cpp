#include "gateway/signin/BrowserEventListener.h"

#include "engine/core/Log.h"

namespace trelm {

BrowserEventListener::BrowserEventListener(velk::WrapperKey key) : IBrowserEventListener(key)
{
    engine::log::Info("[BrowserEventListener] Created with handle {0}", key.handle);
}

} // namespace trelm

#include "sdk/bridge/interop/Wrapper.h"

#include "sdk/bridge/interop/CallFrame.h"
#include "sdk/bridge/interop/ObjectStore.h"

namespace velk {

void IHandle::Finalize(WrapperClass& type, NativeEntry& destroy) noexcept
{
    // The frame outlives the lock: callbacks released by the destruction may hold wrappers of other classes.
    const CallFrame frame;
    const std::lock_guard lock(type.lock);
    if (ObjectStore::RemoveWeakReference(m_handle, this, type))
        CallFrame::Contain([&] { reinterpret_cast<void (*)(Handle)>(destroy.Address())(m_handle); });
}

} // namespace velk

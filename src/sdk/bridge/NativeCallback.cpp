/*
 * Reads and changes a native callback object through its handle; no state is mirrored here, so
 * each query asks the native side afresh.
 */
#include "sdk/bridge/NativeCallback.h"

#include "sdk/bridge/interop/Call.h"

namespace velk::foundation {

std::uint32_t Callback::getGroupId() const
{
    return Call<"velk_foundation_Callback_getGroupId", std::uint32_t>(m_handle);
}

void Callback::setGroupId(std::uint32_t groupId)
{
    Call<"velk_foundation_Callback_setGroupId">(m_handle, groupId);
}

bool Callback::isValid() const
{
    return Call<"velk_foundation_Callback_isValid", bool>(m_handle);
}

void Callback::reset()
{
    Call<"velk_foundation_Callback_reset">(m_handle);
}

} // namespace velk::foundation

#include "sdk/foundation/PlatformUser.h"

#include "sdk/bridge/interop/Call.h"

namespace velk::foundation {

std::uint64_t IPlatformUser::getUserId() const
{
    return Call<"velk_foundation_IPlatformUser_getUserId", std::uint64_t>(m_handle);
}

Text IPlatformUser::getUserIdAsString() const
{
    return Call<"velk_foundation_IPlatformUser_getUserIdAsString", Text>(m_handle);
}

Text IPlatformUser::getDisplayName() const
{
    return Call<"velk_foundation_IPlatformUser_getDisplayName", Text>(m_handle);
}

bool IPlatformUser::isValid() const
{
    return Call<"velk_foundation_IPlatformUser_isValid", bool>(m_handle);
}

std::uint64_t IPlatformUser::getFirstPartyObject() const
{
    return Call<"velk_foundation_IPlatformUser_getFirstPartyObject", std::uint64_t>(m_handle);
}

std::shared_ptr<IPlatformUser> PlatformUser::createForUserIndex(std::uint8_t firstPartyUserIndex)
{
    return Call<"velk_foundation_PlatformUser_createForUserIndex", IPlatformUser>(firstPartyUserIndex);
}

std::shared_ptr<IPlatformUser> PlatformUser::createForUserId(std::uint64_t firstPartyUserId)
{
    return Call<"velk_foundation_PlatformUser_createForUserId", IPlatformUser>(firstPartyUserId);
}

} // namespace velk::foundation

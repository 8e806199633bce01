#include "sdk/foundation/IdentityService.h"

#include "sdk/bridge/interop/Call.h"
#include "sdk/bridge/interop/CallbackHelper.h"
#include "sdk/foundation/PlatformUser.h"

namespace velk::foundation {

Maybe<IIdentityService::TokenInfo> IIdentityService::getTokenInfo(std::uint32_t userIndex) const
{
    return Call<"velk_foundation_IIdentityService_getTokenInfo", TokenInfo>(m_handle, userIndex);
}

void IIdentityService::setTokenInfo(const Maybe<TokenInfo>& info, std::uint32_t userIndex)
{
    Call<"velk_foundation_IIdentityService_setTokenInfo">(m_handle, info, userIndex);
}

Maybe<IIdentityService::PersonaInfo> IIdentityService::getPersonaInfo(std::uint32_t userIndex) const
{
    return Call<"velk_foundation_IIdentityService_getPersonaInfo", PersonaInfo>(m_handle, userIndex);
}

Maybe<IIdentityService::PersonaInfo> IIdentityService::getGameStatePersonaInfo(std::uint32_t userIndex) const
{
    return Call<"velk_foundation_IIdentityService_getGameStatePersonaInfo", PersonaInfo>(m_handle, userIndex);
}

List<IIdentityService::BasePersonaInfo> IIdentityService::getPersonaInfoList(std::uint32_t userIndex) const
{
    return Call<"velk_foundation_IIdentityService_getPersonaInfoList", List<BasePersonaInfo>>(m_handle, userIndex);
}

void IIdentityService::setPersonaInfo(const Maybe<PersonaInfo>& info, std::uint32_t userIndex)
{
    Call<"velk_foundation_IIdentityService_setPersonaInfo">(m_handle, info, userIndex);
}

IIdentityService::Status IIdentityService::getStatus(std::uint32_t userIndex) const
{
    return Call<"velk_foundation_IIdentityService_getStatus", Status>(m_handle, userIndex);
}

void IIdentityService::updateStatus(Status status, std::uint32_t userIndex)
{
    Call<"velk_foundation_IIdentityService_updateStatus">(m_handle, status, userIndex);
}

void IIdentityService::addStatusUpdateCallback(const velk::Callback<Status, std::uint32_t>& callback)
{
    const CallbackHelper::ListenerScope listener;
    Call<"velk_foundation_IIdentityService_addStatusUpdateCallback">(m_handle, callback);
}

bool IIdentityService::isAuthenticated(std::uint32_t userIndex) const
{
    return Call<"velk_foundation_IIdentityService_isAuthenticated", bool>(m_handle, userIndex);
}

void IIdentityService::setAccessToken(const Text& token, std::uint32_t userIndex)
{
    Call<"velk_foundation_IIdentityService_setAccessToken">(m_handle, token, userIndex);
}

void IIdentityService::setUserInfo(const std::shared_ptr<IPlatformUser>& user, std::uint32_t userIndex)
{
    Call<"velk_foundation_IIdentityService_setUserInfo">(m_handle, user, userIndex);
}

std::int64_t IIdentityService::getExpirationTime(std::uint32_t userIndex) const
{
    return Call<"velk_foundation_IIdentityService_getExpirationTime", std::int64_t>(m_handle, userIndex);
}

bool IIdentityService::isUnderage(std::uint32_t userIndex) const
{
    return Call<"velk_foundation_IIdentityService_isUnderage", bool>(m_handle, userIndex);
}

bool IIdentityService::getPersonaVisibility(std::uint32_t userIndex) const
{
    return Call<"velk_foundation_IIdentityService_getPersonaVisibility", bool>(m_handle, userIndex);
}

#define TEXT_FACT(name)                                                                                                \
    Text IIdentityService::name(std::uint32_t userIndex) const                                                         \
    {                                                                                                                  \
        return Call<"velk_foundation_IIdentityService_" #name, Text>(m_handle, userIndex);                             \
    }

TEXT_FACT(getAccessToken)
TEXT_FACT(getTokenClientId)
TEXT_FACT(getScope)
TEXT_FACT(getPidId)
TEXT_FACT(getPidType)
TEXT_FACT(getUserId)
TEXT_FACT(getPersonaId)
TEXT_FACT(getGameStatePersonaId)
TEXT_FACT(getTelemetryId)
TEXT_FACT(getIpGeoCountryCode)
TEXT_FACT(getUserCountryCode)
TEXT_FACT(getDeviceId)
TEXT_FACT(getAgeGroup)
TEXT_FACT(getAnonymousId)
TEXT_FACT(getDisplayName)
TEXT_FACT(getNickName)
TEXT_FACT(getNamespaceName)
TEXT_FACT(getPersonaStatus)
TEXT_FACT(getPersonaStatusReasonCode)
TEXT_FACT(getPrivacyLevel)
TEXT_FACT(getDateCreated)
TEXT_FACT(getLastAuthenticated)
TEXT_FACT(getAuthenticationSource)
#undef TEXT_FACT

std::shared_ptr<IIdentityService> IdentityService::getService(const std::shared_ptr<IHub>& hub)
{
    return Call<"velk_foundation_IdentityService_getService", IIdentityService>(hub);
}

} // namespace velk::foundation

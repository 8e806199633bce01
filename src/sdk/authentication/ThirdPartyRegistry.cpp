#include "sdk/authentication/ThirdPartyRegistry.h"

#include "sdk/bridge/interop/Call.h"
#include "sdk/bridge/interop/CallbackHelper.h"

namespace velk::authentication {

std::shared_ptr<ThirdPartyRegistry> ThirdPartyRegistry::create(const std::shared_ptr<foundation::IHub>& hub)
{
    return Create<"velk_authentication_ThirdPartyRegistry_create", ThirdPartyRegistry>(hub);
}

ThirdPartyRegistry::AuthenticatorStatus ThirdPartyRegistry::getStatus(const Text& authenticatorType,
                                                                      std::uint32_t userIndex) const
{
    return Call<"velk_authentication_ThirdPartyRegistry_getStatus", AuthenticatorStatus>(m_handle, authenticatorType,
                                                                                         userIndex);
}

Maybe<foundation::Error> ThirdPartyRegistry::setStatus(const Text& authenticatorType,
                                                       const Set<AuthenticatorStatus>& fromStatusSet,
                                                       AuthenticatorStatus toStatus, std::uint32_t userIndex)
{
    return Call<"velk_authentication_ThirdPartyRegistry_setStatus_0", foundation::Error>(
        m_handle, authenticatorType, fromStatusSet, toStatus, userIndex);
}

Maybe<foundation::Error> ThirdPartyRegistry::setStatus(const Text& authenticatorType, AuthenticatorStatus fromStatus,
                                                       AuthenticatorStatus toStatus, std::uint32_t userIndex)
{
    return Call<"velk_authentication_ThirdPartyRegistry_setStatus_1", foundation::Error>(
        m_handle, authenticatorType, fromStatus, toStatus, userIndex);
}

void ThirdPartyRegistry::add(const Text& id, const Parameters& parameters, std::uint32_t userIndex)
{
    Call<"velk_authentication_ThirdPartyRegistry_add">(m_handle, id, parameters, userIndex);
}

void ThirdPartyRegistry::remove(const Text& id, std::uint32_t userIndex)
{
    Call<"velk_authentication_ThirdPartyRegistry_remove_0">(m_handle, id, userIndex);
}

void ThirdPartyRegistry::remove(const Text& id, const Parameters& parameters, std::uint32_t userIndex)
{
    Call<"velk_authentication_ThirdPartyRegistry_remove_1">(m_handle, id, parameters, userIndex);
}

void ThirdPartyRegistry::clear()
{
    Call<"velk_authentication_ThirdPartyRegistry_clear">(m_handle);
}

List<Text> ThirdPartyRegistry::getIds() const
{
    return Call<"velk_authentication_ThirdPartyRegistry_getIds", List<Text>>(m_handle);
}

bool ThirdPartyRegistry::getParameters(const Text& id, const Parameters& parameters, std::uint32_t userIndex) const
{
    return Call<"velk_authentication_ThirdPartyRegistry_getParameters", bool>(m_handle, id, parameters, userIndex);
}

void ThirdPartyRegistry::addUpdateCallback(const Callback<Text, UpdateType, std::uint32_t>& callback)
{
    const CallbackHelper::ListenerScope listener;
    Call<"velk_authentication_ThirdPartyRegistry_addUpdateCallback">(m_handle, callback);
}

std::shared_ptr<foundation::IHub> ThirdPartyRegistry::getHub() const
{
    return Call<"velk_authentication_ThirdPartyRegistry_getHub", foundation::IHub>(m_handle);
}

std::shared_ptr<IUtilityService> IUtilityService::createService(const std::shared_ptr<foundation::IHub>& hub)
{
    return Create<"velk_authentication_IUtilityService_createService", IUtilityService>(hub);
}

void IUtilityService::getAuthCode(const Maybe<GetAuthCodeRequest>& request,
                                  const Callback<GetAuthCodeResponse, foundation::Error>& callback)
{
    Call<"velk_authentication_IUtilityService_getAuthCode">(m_handle, request, callback);
}

} // namespace velk::authentication

#include "sdk/authentication/ID21AuthService.h"

#include "sdk/bridge/interop/Call.h"

namespace velk::authentication {

using Resolver = ID21AuthService::PersonaConflictResolver;

Set<std::string> Resolver::getConflictedPersonaIds() const
{
    return Call<"velk_authentication_ID21AuthService_PersonaConflictResolver_getConflictedPersonaIds",
                Set<std::string>>(m_handle);
}

Map<std::string, std::set<std::string>> Resolver::getConflictedPersonaLinks() const
{
    return Call<"velk_authentication_ID21AuthService_PersonaConflictResolver_getConflictedPersonaLinks",
                Map<std::string, std::set<std::string>>>(m_handle);
}

void Resolver::resolveConflict(const Text& activePersonaId)
{
    Call<"velk_authentication_ID21AuthService_PersonaConflictResolver_resolveConflict">(m_handle, activePersonaId);
}

void Resolver::cancelConflictResolution()
{
    Call<"velk_authentication_ID21AuthService_PersonaConflictResolver_cancelConflictResolution">(m_handle);
}

std::shared_ptr<ID21AuthService> ID21AuthService::createService(const std::shared_ptr<foundation::IHub>& hub)
{
    return Create<"velk_authentication_ID21AuthService_createService", ID21AuthService>(hub);
}

Maybe<foundation::Error> ID21AuthService::initialize(const Text& clientId, const Text& clientSecret,
                                                     const Text& cryptSecret, const ConflictCallback& conflictCallback)
{
    return Call<"velk_authentication_ID21AuthService_initialize_0", foundation::Error>(m_handle, clientId, clientSecret,
                                                                                       cryptSecret, conflictCallback);
}

Maybe<foundation::Error> ID21AuthService::initialize(const Text& clientId, const Text& intClientSecret,
                                                     const Text& prodClientSecret, const Text& intCryptSecret,
                                                     const Text& prodCryptSecret,
                                                     const ConflictCallback& conflictCallback)
{
    return Call<"velk_authentication_ID21AuthService_initialize_1", foundation::Error>(
        m_handle, clientId, intClientSecret, prodClientSecret, intCryptSecret, prodCryptSecret, conflictCallback);
}

void ID21AuthService::login(const Maybe<LoginRequest>& request,
                            const Callback<LoginResponse, foundation::Error>& callback)
{
    Call<"velk_authentication_ID21AuthService_login">(m_handle, request, callback);
}

void ID21AuthService::logout(const Maybe<LogoutRequest>& request, const Callback<foundation::Error>& callback)
{
    Call<"velk_authentication_ID21AuthService_logout">(m_handle, request, callback);
}

Text ID21AuthService::getClientId() const
{
    return Call<"velk_authentication_ID21AuthService_getClientId", Text>(m_handle);
}

Text ID21AuthService::getClientSecret() const
{
    return Call<"velk_authentication_ID21AuthService_getClientSecret", Text>(m_handle);
}

Text ID21AuthService::getCryptSecret() const
{
    return Call<"velk_authentication_ID21AuthService_getCryptSecret", Text>(m_handle);
}

ID21AuthService::Status ID21AuthService::getStatus() const
{
    return Call<"velk_authentication_ID21AuthService_getStatus", Status>(m_handle);
}

std::shared_ptr<ThirdPartyRegistry> ID21AuthService::getRegistry() const
{
    return Call<"velk_authentication_ID21AuthService_getRegistry", ThirdPartyRegistry>(m_handle);
}

void ID21AuthService::setRegistry(const std::shared_ptr<ThirdPartyRegistry>& registry)
{
    Call<"velk_authentication_ID21AuthService_setRegistry">(m_handle, registry);
}

} // namespace velk::authentication

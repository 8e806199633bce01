#include "sdk/authentication/ID21RetrofitService.h"

#include "sdk/bridge/interop/Call.h"

namespace velk::authentication {

Text ID21RetrofitService::getGenericRetrofitGrantType()
{
    return Call<"velk_authentication_ID21RetrofitService_getGenericRetrofitGrantType", Text>();
}

std::shared_ptr<ID21RetrofitService> ID21RetrofitService::createService(const std::shared_ptr<foundation::IHub>& hub)
{
    return Create<"velk_authentication_ID21RetrofitService_createService", ID21RetrofitService>(hub);
}

Maybe<foundation::Error> ID21RetrofitService::initialize(const Text& clientId, const Text& clientSecret,
                                                         const Text& cryptSecret)
{
    return Call<"velk_authentication_ID21RetrofitService_initialize_0", foundation::Error>(m_handle, clientId,
                                                                                           clientSecret, cryptSecret);
}

Maybe<foundation::Error> ID21RetrofitService::initialize(const Text& clientId, const Text& clientSecret,
                                                         const Text& cryptSecret, const Text& retrofitGrantType)
{
    return Call<"velk_authentication_ID21RetrofitService_initialize_1", foundation::Error>(
        m_handle, clientId, clientSecret, cryptSecret, retrofitGrantType);
}

Maybe<foundation::Error> ID21RetrofitService::initialize(const Text& clientId, const Text& intClientSecret,
                                                         const Text& prodClientSecret, const Text& intCryptSecret,
                                                         const Text& prodCryptSecret)
{
    return Call<"velk_authentication_ID21RetrofitService_initialize_2", foundation::Error>(
        m_handle, clientId, intClientSecret, prodClientSecret, intCryptSecret, prodCryptSecret);
}

Maybe<foundation::Error> ID21RetrofitService::initialize(const Text& clientId, const Text& intClientSecret,
                                                         const Text& prodClientSecret, const Text& intCryptSecret,
                                                         const Text& prodCryptSecret, const Text& retrofitGrantType)
{
    return Call<"velk_authentication_ID21RetrofitService_initialize_3", foundation::Error>(
        m_handle, clientId, intClientSecret, prodClientSecret, intCryptSecret, prodCryptSecret, retrofitGrantType);
}

void ID21RetrofitService::login(const Maybe<LoginRequest>& request, const AuthCallback& callback)
{
    Call<"velk_authentication_ID21RetrofitService_login">(m_handle, request, callback);
}

void ID21RetrofitService::linkKivoAccount(const Maybe<LinkAccountRequest>& request, const AuthCallback& callback)
{
    Call<"velk_authentication_ID21RetrofitService_linkKivoAccount">(m_handle, request, callback);
}

void ID21RetrofitService::logout(std::uint32_t userIndex, const AuthCallback& callback)
{
    Call<"velk_authentication_ID21RetrofitService_logout">(m_handle, userIndex, callback);
}

void ID21RetrofitService::unlink(std::uint32_t userIndex, const Text& unlinkGameToken, const AuthCallback& callback)
{
    Call<"velk_authentication_ID21RetrofitService_unlink_0">(m_handle, userIndex, unlinkGameToken, callback);
}

void ID21RetrofitService::unlink(std::uint32_t userIndex, const Text& authenticatorType, const Text& authenticatorId,
                                 const AuthCallback& callback)
{
    Call<"velk_authentication_ID21RetrofitService_unlink_1">(m_handle, userIndex, authenticatorType, authenticatorId,
                                                             callback);
}

ID21RetrofitService::Status ID21RetrofitService::getStatus() const
{
    return Call<"velk_authentication_ID21RetrofitService_getStatus", Status>(m_handle);
}

} // namespace velk::authentication

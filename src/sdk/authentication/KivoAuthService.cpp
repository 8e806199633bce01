#include "sdk/authentication/KivoAuthService.h"

#include "sdk/bridge/interop/Call.h"

namespace velk::authentication {

std::shared_ptr<KivoAuthService> KivoAuthService::createService(const std::shared_ptr<ThirdPartyRegistry>& registry)
{
    return Create<"velk_authentication_KivoAuthService_createService", KivoAuthService>(registry);
}

Text KivoAuthService::getAuthenticatorType()
{
    return Call<"velk_authentication_KivoAuthService_getAuthenticatorType", Text>();
}

Maybe<foundation::Error> KivoAuthService::initialize(const Text& clientId, const Text& clientSecret,
                                                     const Text& cryptSecret, std::uint32_t userIndex)
{
    return Call<"velk_authentication_KivoAuthService_initialize", foundation::Error>(m_handle, clientId, clientSecret,
                                                                                     cryptSecret, userIndex);
}

void KivoAuthService::login(const Maybe<BrowserLoginRequest>& request, const ErrorCallback& callback)
{
    Call<"velk_authentication_KivoAuthService_login_0">(m_handle, request, callback);
}

void KivoAuthService::login(const Maybe<EmailCodeLoginRequest>& request, const ErrorCallback& callback)
{
    Call<"velk_authentication_KivoAuthService_login_1">(m_handle, request, callback);
}

void KivoAuthService::login(const Maybe<PhoneCodeLoginRequest>& request, const ErrorCallback& callback)
{
    Call<"velk_authentication_KivoAuthService_login_2">(m_handle, request, callback);
}

void KivoAuthService::logout(const ErrorCallback& callback, std::uint32_t userIndex)
{
    Call<"velk_authentication_KivoAuthService_logout">(m_handle, callback, userIndex);
}

void KivoAuthService::registerUser(const Maybe<EmailRegisterRequest>& request, const ErrorCallback& callback)
{
    Call<"velk_authentication_KivoAuthService_registerUser_0">(m_handle, request, callback);
}

void KivoAuthService::registerUser(const Maybe<PhoneRegisterRequest>& request, const ErrorCallback& callback)
{
    Call<"velk_authentication_KivoAuthService_registerUser_1">(m_handle, request, callback);
}

void KivoAuthService::resendRegistrationCode(const Maybe<EmailResendCodeRequest>& request,
                                             const ErrorCallback& callback)
{
    Call<"velk_authentication_KivoAuthService_resendRegistrationCode_0">(m_handle, request, callback);
}

void KivoAuthService::resendRegistrationCode(const Maybe<PhoneResendCodeRequest>& request,
                                             const ErrorCallback& callback)
{
    Call<"velk_authentication_KivoAuthService_resendRegistrationCode_1">(m_handle, request, callback);
}

void KivoAuthService::requestAccessToken(const Callback<Response, foundation::Error>& callback, std::uint32_t userIndex)
{
    Call<"velk_authentication_KivoAuthService_requestAccessToken">(m_handle, callback, userIndex);
}

} // namespace velk::authentication

#include "sdk/authentication/ID30AuthService.h"

#include "sdk/bridge/interop/Call.h"

namespace velk::authentication {

std::shared_ptr<ID30AuthService> ID30AuthService::createService(const std::shared_ptr<foundation::IHub>& hub)
{
    return Create<"velk_authentication_ID30AuthService_createService", ID30AuthService>(hub);
}

Maybe<foundation::Error> ID30AuthService::initialize(const Maybe<InitializeConfiguration>& config)
{
    return Call<"velk_authentication_ID30AuthService_initialize", foundation::Error>(m_handle, config);
}

void ID30AuthService::loginSilent(const Maybe<LoginSilentRequest>& request, const ResponseCallback& callback)
{
    Call<"velk_authentication_ID30AuthService_loginSilent">(m_handle, request, callback);
}

void ID30AuthService::loginKivo(const Maybe<LoginKivoRequest>& request, const ResponseCallback& callback)
{
    Call<"velk_authentication_ID30AuthService_loginKivo">(m_handle, request, callback);
}

void ID30AuthService::logout(const Maybe<LogoutRequest>& request, const ResponseCallback& callback)
{
    Call<"velk_authentication_ID30AuthService_logout">(m_handle, request, callback);
}

void ID30AuthService::deleteAccount(const Maybe<DeleteAccountRequest>& request, const ResponseCallback& callback)
{
    Call<"velk_authentication_ID30AuthService_deleteAccount">(m_handle, request, callback);
}

void ID30AuthService::authorizeQuickCode(const Maybe<AuthorizeQuickCodeRequest>& request,
                                         const ResponseCallback& callback)
{
    Call<"velk_authentication_ID30AuthService_authorizeQuickCode">(m_handle, request, callback);
}

ID30AuthService::Status ID30AuthService::getStatus() const
{
    return Call<"velk_authentication_ID30AuthService_getStatus", Status>(m_handle);
}

} // namespace velk::authentication

/*
 * Carries the sign-in service's requests over to the native library, each through an entry point
 * named by a string. createService makes the wrapper from a hub, and every other method passes
 * that wrapper's handle first. Sign-in, sign-out and login-state queries answer through callbacks;
 * initialize and getStatus return their answers directly.
 */
#include "sdk/authentication/AuthenticationService.h"

#include "sdk/bridge/interop/Call.h"

namespace velk::authentication {

std::shared_ptr<AuthenticationService>
AuthenticationService::createService(const std::shared_ptr<foundation::IHub>& hub)
{
    return Create<"velk_authentication_AuthenticationService_createService", AuthenticationService>(hub);
}

Maybe<foundation::Error> AuthenticationService::initialize(const Maybe<Configuration>& config)
{
    // A value in the result is an error, so an empty Maybe is the good outcome; testing it as if
    // it were a success flag reads it backwards.
    return Call<"velk_authentication_AuthenticationService_initialize", foundation::Error>(m_handle, config);
}

void AuthenticationService::loginAnonymous(const Maybe<LoginAnonymousRequest>& request,
                                           const ResponseCallback& callback)
{
    Call<"velk_authentication_AuthenticationService_loginAnonymous">(m_handle, request, callback);
}

void AuthenticationService::login(const Maybe<LoginQuickCodeRequest>& request, const ResponseCallback& callback)
{
    // `_0` is the quick-code overload and `_1` the one for LoginRequest. The name is a plain
    // string, so the C++ overload does not choose it: keep each name with its request type.
    Call<"velk_authentication_AuthenticationService_login_0">(m_handle, request, callback);
}

void AuthenticationService::login(const Maybe<LoginRequest>& request, const ResponseCallback& callback)
{
    Call<"velk_authentication_AuthenticationService_login_1">(m_handle, request, callback);
}

void AuthenticationService::loginSilent(const Maybe<LoginRequest>& request, const ResponseCallback& callback)
{
    // Takes the same request type as the second login overload; the entry name alone makes it the
    // silent variant.
    Call<"velk_authentication_AuthenticationService_loginSilent">(m_handle, request, callback);
}

void AuthenticationService::logout(std::uint32_t userIndex, const ResponseCallback& callback)
{
    Call<"velk_authentication_AuthenticationService_logout">(m_handle, userIndex, callback);
}

void AuthenticationService::getLastKnownLoginState(std::uint32_t userIndex,
                                                   const Callback<LoginStateResponse, foundation::Error>& callback)
{
    Call<"velk_authentication_AuthenticationService_getLastKnownLoginState">(m_handle, userIndex, callback);
}

void AuthenticationService::authorizeQuickCode(const Maybe<AuthorizeQuickCodeRequest>& request,
                                               const ResponseCallback& callback)
{
    Call<"velk_authentication_AuthenticationService_authorizeQuickCode">(m_handle, request, callback);
}

AuthenticationService::Status AuthenticationService::getStatus() const
{
    // Read from the native side each time rather than remembered here, so it reflects the
    // service's state at the time of the call.
    return Call<"velk_authentication_AuthenticationService_getStatus", Status>(m_handle);
}

} // namespace velk::authentication

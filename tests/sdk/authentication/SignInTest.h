#pragma once

#include "sandbox/Server.h"
#include "sdk/authentication/AuthenticationService.h"
#include "sdk/support/SdkTest.h"
#include "support/Browser.h"

namespace support {

/// A started SDK whose sign-ins talk to a sandbox of their own, with the test browser in place of the system's.
class SignInTest : public SdkTest {
protected:
    using Error = velk::foundation::Error;
    using Response = velk::authentication::AuthenticationService::Response;

    SignInTest();
    ~SignInTest() override;

    /// Writes the libraries' configuration file.
    void Configure(const std::string& accountService, int signInTimeoutSeconds = 60);

    /// Pumps until the reports hold one; fails the test when none comes.
    template <typename... Results>
    typename Reports<Results...>::Report Await(Reports<Results...>& reports)
    {
        PumpUntil([&] { return !reports.all.empty(); });
        return reports.Take();
    }

    void PumpUntil(const std::function<bool()>& isDone);

    /// Plays the user at the sign-in page that the browser was sent to, choosing the link with that id.
    Page ChooseOnThePage(const std::string& linkId);

    /// The app's service, initialised with its client and the provider.
    std::shared_ptr<velk::authentication::AuthenticationService> MakeAppService();

    /// The app's sign-in with the quick-code request, to its report.
    std::tuple<velk::Maybe<Response>, velk::Maybe<Error>> AppLogin(const std::string& linkId);

    std::unique_ptr<sandbox::Server> server = std::make_unique<sandbox::Server>();
    Browser browser;
    std::shared_ptr<velk::browserprovider::IBrowserProvider> provider;
    std::shared_ptr<velk::authentication::AuthenticationService> service;
};

} // namespace support

#include "sdk/authentication/SignInTest.h"

#include "sandbox/core/Client.h"

#include <fstream>
#include <thread>

namespace support {

using namespace velk::authentication;

SignInTest::SignInTest()
{
    Configure(server->Origin() + "/account/");
}

SignInTest::~SignInTest()
{
    service.reset();
    provider.reset();
}

void SignInTest::Configure(const std::string& accountService, int signInTimeoutSeconds)
{
    const auto folder = profile / "config" / "trelm";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "velk.conf") << "AccountService=" << accountService
                                        << "\nSignInTimeoutSeconds=" << signInTimeoutSeconds << "\n";
}

void SignInTest::PumpUntil(const std::function<bool()>& isDone)
{
    for (const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(60); !isDone();) {
        ASSERT_LT(std::chrono::steady_clock::now(), limit) << "no report came";
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Pump();
    }
}

Page SignInTest::ChooseOnThePage(const std::string& linkId)
{
    return Follow(browser.AwaitAddress(), linkId);
}

std::shared_ptr<AuthenticationService> SignInTest::MakeAppService()
{
    provider = velk::browserprovider::SystemBrowserProvider::create(hub);
    auto made = AuthenticationService::createService(hub);
    const std::string secret(sandbox::client::kSecret), crypt(sandbox::client::kCryptSecret);
    EXPECT_EQ(made->initialize(
                  AuthenticationService::Configuration{.clientId = std::string(sandbox::client::kId),
                                                       .prodClientSecret = secret,
                                                       .prodCryptSecret = crypt,
                                                       .intClientSecret = secret,
                                                       .intCryptSecret = crypt,
                                                       .locale = "en_US",
                                                       .redirectUrl = std::string(sandbox::client::kRedirectAddress),
                                                       .browserProvider = provider}),
              std::nullopt);
    return made;
}

std::tuple<velk::Maybe<SignInTest::Response>, velk::Maybe<SignInTest::Error>>
SignInTest::AppLogin(const std::string& linkId)
{
    if (!service)
        service = MakeAppService();
    Reports<Response, Error> reports;
    service->login(
        AuthenticationService::LoginQuickCodeRequest{
            .userIndex = 0,
            .redirectUri = std::string(sandbox::client::kRedirectAddress),
            .existingKivoLoginAction =
                AuthenticationService::LoginQuickCodeRequest::ExistingKivoLoginAction::PROMPT_ACCOUNT,
            .hideCreateButton = true},
        reports.InGroup(396));
    if (!linkId.empty())
        ChooseOnThePage(linkId);
    return Await(reports);
}

} // namespace support

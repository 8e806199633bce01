#include "sandbox/account/SignInService.h"
#include "sandbox/account/Tokens.h"
#include "sandbox/core/Client.h"
#include "sdk/authentication/AgeComplianceService.h"
#include "sdk/authentication/ID21AuthService.h"
#include "sdk/authentication/ID21RetrofitService.h"
#include "sdk/authentication/ID30AuthService.h"
#include "sdk/authentication/KivoAuthService.h"
#include "sdk/authentication/SignInTest.h"
#include "sdk/foundation/IdentityService.h"
#include "sdk/foundation/persistence/PersistenceService.h"

namespace velk::authentication {
namespace {

using Status = foundation::IIdentityService::Status;
using support::IsError;
using support::Reports;
using Error = foundation::Error;

/// The flows that the SDK's sample screens run, each to its end.
class SampleFlows : public support::SignInTest {
protected:
    /// Each demo client's own, as the sandbox has them on record.
    static std::string Secret(std::string_view id) { return sandbox::client::SecretOf(id); }
    static std::string Crypt(std::string_view id) { return sandbox::client::CryptSecretOf(id); }

    std::shared_ptr<ID21AuthService> SignedInID21(bool vendor = false)
    {
        auto id21 = ID21AuthService::createService(hub);
        EXPECT_EQ(id21->initialize("VELK_SDK_DEMO_GP_CLIENT", Secret("VELK_SDK_DEMO_GP_CLIENT"),
                                   Crypt("VELK_SDK_DEMO_GP_CLIENT"), conflictCallback),
                  std::nullopt);
        Reports<ID21AuthService::LoginResponse, Error> login;
        id21->login(ID21AuthService::LoginRequest{.dateOfBirth = "1995-04-26",
                                                  .languageCode = "en",
                                                  .vendorAssociationEnabled = vendor},
                    login.InGroup(396));
        const auto [response, error] = Await(login);
        EXPECT_EQ(error, std::nullopt);
        EXPECT_TRUE(response && response->status);
        conflicted = response && response->conflict;
        return id21;
    }

    Callback<ID21AuthService::PersonaConflictResolver> conflictCallback{
        [this](std::shared_ptr<ID21AuthService::PersonaConflictResolver> resolver) {
            conflicts.push_back(resolver->getConflictedPersonaIds().value_or(std::set<std::string>{}));
            resolver->cancelConflictResolution();
        },
        396};
    std::vector<std::set<std::string>> conflicts;
    bool conflicted = false;
};

TEST_F(SampleFlows, TheSecondGenerationReachesReadyAndAnAssociationMeetsTheGuestInAConflict)
{
    const auto guest = SignedInID21();
    EXPECT_EQ(hub->getIdentityService()->getStatus(0), Status::READY);
    EXPECT_TRUE(hub->getIdentityService()->getTokenInfo(0)->anonymous);
    EXPECT_EQ(guest->getStatus(), ID21AuthService::Status::INITIALIZED);
    EXPECT_FALSE(conflicted);

    SignedInID21(true);
    EXPECT_TRUE(conflicted);
    ASSERT_EQ(conflicts.size(), 1u);
    EXPECT_EQ(conflicts[0].size(), 2u); // the guest's persona and the vendor account's
    EXPECT_FALSE(hub->getIdentityService()->getTokenInfo(0)->anonymous);
}

TEST_F(SampleFlows, TheSecondGenerationAnswersWithTheClientAndTheSecretsOfItsEnvironment)
{
    for (const bool isProduction : {true, false}) {
        auto config = Config();
        config.overrideEnvironmentIdentifier = isProduction ? "PROD" : "DEV";
        Restart(config);
        const auto id21 = ID21AuthService::createService(hub);
        EXPECT_EQ(id21->getCryptSecret(), std::nullopt);
        EXPECT_EQ(id21->initialize("VELK_SDK_DEMO_GP_CLIENT", "int-secret", "prod-secret", "int-crypt", "prod-crypt",
                                   conflictCallback),
                  std::nullopt);
        EXPECT_EQ(id21->getClientId(), "VELK_SDK_DEMO_GP_CLIENT");
        EXPECT_EQ(id21->getClientSecret(), isProduction ? "prod-secret" : "int-secret");
        EXPECT_EQ(id21->getCryptSecret(), isProduction ? "prod-crypt" : "int-crypt");
    }
}

TEST_F(SampleFlows, AnAgeIsCheckedAfterASignInThatGaveIt)
{
    hub->getPersistenceService()->initializeWithStreamDelegate(nullptr);
    const auto id21 = SignedInID21();
    const auto ages = AgeComplianceService::createService(hub);
    Reports<Error> initialized;
    ages->initialize(initialized);
    EXPECT_EQ(std::get<0>(Await(initialized)), std::nullopt);
    EXPECT_EQ(ages->getUserAgeInfo(0)->dateOfBirth, 19950426);

    Reports<AgeComplianceService::AgeComplianceResponse, Error> checked;
    ages->checkAgeCompliance(0, checked.InGroup(396));
    const auto [answer, error] = Await(checked);
    ASSERT_TRUE(answer);
    EXPECT_FALSE(answer->isUnderage());
    ages->checkAgeCompliance(7, checked);
    EXPECT_THAT(std::get<1>(Await(checked)), IsError(AgeComplianceError::Code::MISSING_USER_AGE_INFO));
}

TEST_F(SampleFlows, AnEmailRegistrationSignsInWithItsCodeAndNotWithADummy)
{
    const auto kivo = KivoAuthService::createService(SignedInID21()->getRegistry());
    ASSERT_EQ(kivo->initialize("VELK_SDK_DEMO_GP_CLIENT", Secret("VELK_SDK_DEMO_GP_CLIENT"),
                               Crypt("VELK_SDK_DEMO_GP_CLIENT"), 0),
              std::nullopt);
    Reports<Error> step;
    kivo->registerUser(
        KivoAuthService::EmailRegisterRequest{.email = "sample@trelm.example", .dateOfBirth = "1991-04-14"},
        step.InGroup(396));
    EXPECT_EQ(std::get<0>(Await(step)), std::nullopt);
    kivo->resendRegistrationCode(KivoAuthService::EmailResendCodeRequest{.email = "sample@trelm.example"}, step);
    EXPECT_EQ(std::get<0>(Await(step)), std::nullopt);

    kivo->login(KivoAuthService::EmailCodeLoginRequest{.email = "sample@trelm.example", .registrationCode = "00000"},
                step);
    EXPECT_THAT(std::get<0>(Await(step)), IsError(3));
    const auto code = server->With<sandbox::SignInService>(
        [](sandbox::SignInService& service) { return service.CodeSentTo("sample@trelm.example"); });
    kivo->login(KivoAuthService::EmailCodeLoginRequest{.email = "sample@trelm.example", .registrationCode = code},
                step);
    EXPECT_EQ(std::get<0>(Await(step)), std::nullopt);

    Reports<KivoAuthService::Response, Error> token;
    kivo->requestAccessToken(token, 0);
    EXPECT_THAT(*std::get<0>(Await(token))->rawJsonResponse,
                testing::HasSubstr(*hub->getIdentityService()->getAccessToken(0)));
}

TEST_F(SampleFlows, ARetrofitSignsInByGameTokenUnlinksAndLinksInTheBrowser)
{
    const auto retrofit = ID21RetrofitService::createService(hub);
    ASSERT_EQ(retrofit->initialize("CNQR_GEO_IHOPXPKW_NJOA_RE_QYUPSJ", Secret("CNQR_GEO_IHOPXPKW_NJOA_RE_QYUPSJ"),
                                   Crypt("CNQR_GEO_IHOPXPKW_NJOA_RE_QYUPSJ")),
              std::nullopt);
    Reports<ID21RetrofitService::AuthResponse, Error> step;
    retrofit->login(ID21RetrofitService::LoginRequest{.gameToken = sandbox::tokens::IssueGameToken("full")},
                    step.InGroup(396));
    EXPECT_TRUE(std::get<0>(Await(step))->status);
    retrofit->unlink(0, sandbox::tokens::IssueGameToken("full"), step);
    EXPECT_TRUE(std::get<0>(Await(step))->status);
    retrofit->login(ID21RetrofitService::LoginRequest{.gameToken = "not.a.token"}, step);
    EXPECT_THAT(std::get<1>(Await(step)), IsError(foundation::FoundationError::Code::IDENTITY_INVALID_TOKEN_FAILURE));

    provider = browserprovider::SystemBrowserProvider::create(hub);
    retrofit->linkKivoAccount(
        ID21RetrofitService::LinkAccountRequest{.browserProvider = provider,
                                                .customBrowserParams = {{{"DummyKey1", "DummyValue1"}}}},
        step);
    ChooseOnThePage("account-leagues");
    EXPECT_TRUE(std::get<0>(Await(step))->status);
    EXPECT_EQ(hub->getIdentityService()->getUserId(0), std::to_string(sandbox::FindAccount("leagues")->id));
}

TEST_F(SampleFlows, TheThirdGenerationSignsInSilentlyAsAGuestThenWithTheAccount)
{
    provider = browserprovider::SystemBrowserProvider::create(hub);
    const auto id30 = ID30AuthService::createService(hub);
    ASSERT_EQ(id30->initialize(ID30AuthService::InitializeConfiguration{
                  .clientId = "WHAU_ZTB_PHQX_NG41_ZO_ES_UAWNYZ",
                  .nonProdClientSecret = Secret("WHAU_ZTB_PHQX_NG41_ZO_ES_UAWNYZ"),
                  .prodClientSecret = Secret("WHAU_ZTB_PHQX_NG41_ZO_ES_UAWNYZ"),
                  .browserProvider = provider}),
              std::nullopt);
    Reports<ID30AuthService::Response, Error> step;
    id30->loginSilent(ID30AuthService::LoginSilentRequest{.dateOfBirth = "1991-04-14"}, step.InGroup(396));
    EXPECT_EQ(std::get<1>(Await(step)), std::nullopt);
    EXPECT_TRUE(hub->getIdentityService()->getTokenInfo(0)->anonymous);

    id30->loginKivo(ID30AuthService::LoginKivoRequest{}, step);
    ChooseOnThePage("account-full");
    EXPECT_EQ(std::get<1>(Await(step)), std::nullopt);
    EXPECT_FALSE(hub->getIdentityService()->getTokenInfo(0)->anonymous);
}

TEST_F(SampleFlows, AnAnonymousLoginIsAGuestAndATestCanMakeAnyCallFail)
{
    service = MakeAppService();
    Reports<AuthenticationService::Response, Error> step;
    service->loginAnonymous(AuthenticationService::LoginAnonymousRequest{.dateOfBirth = "1991-04-14"},
                            step.InGroup(1337));
    EXPECT_TRUE(std::get<0>(Await(step))->success);
    EXPECT_TRUE(hub->getIdentityService()->getTokenInfo(0)->anonymous);

    native::control::FailNext("velk_authentication_AuthenticationService_logout",
                              {"velk.authentication", 1002, "Told to fail"});
    service->logout(0, step);
    EXPECT_THAT(std::get<1>(Await(step)), IsError(1002));
    server->Fault("account-token", "status", "503");
    service->loginAnonymous(AuthenticationService::LoginAnonymousRequest{}, step);
    EXPECT_THAT(std::get<1>(Await(step)), IsError(3));
}

} // namespace
} // namespace velk::authentication

/*
 * Runs the sample screens to their end against the sandbox and checks their exit codes and logs.
 * Most samples go through one parameterised suite: once with a healthy server, where they quit
 * with 0, and once with a fault on one of their requests, where they quit with -1. The browser
 * sample stays open instead, so its tests call its methods directly and wait on its state. Faults
 * and holds are set on the fixture's server, which is there before the screen opens.
 */
#include "devtools/DevScreenTest.h"
#include "devtools/samples/KivoAuthNFFExample.h"
#include "devtools/settings/DevSettings.h"
#include "engine/scene/Scenes.h"
#include "ui/FakeDevice.h"

namespace devtools {
namespace {

// One row of the suite: the screen to open and the fault for its failing run. The passing run uses
// the screen alone.
struct Sample {
    const char* screen;
    /// A request of the sample's sequence, and how the sandbox makes it fail.
    const char* failingRoute;
    // The kind of fault and its argument go to the server as they are, such as "status" with
    // "503"; "drop*" is given an empty one.
    const char* fault;
    const char* faultValue;
};

// GoogleTest finds this by its name and prints the screen in its messages, in place of the
// struct's raw bytes.
void PrintTo(const Sample& sample, std::ostream* out)
{
    *out << sample.screen;
}

class Samples : public DevScreenTest, public testing::WithParamInterface<Sample> {};

TEST_P(Samples, RunToTheirEndAndQuitWithZero)
{
    Open(GetParam().screen);
    // A sample that never quits gives no value, which does not equal 0 and so fails here too.
    EXPECT_EQ(RunToTheEnd(), 0) << Log().toStdString();
    // The e-mail sample's dummy code is refused, as it expects.
    if (std::string_view(GetParam().screen) == "kivo-auth") {
        EXPECT_TRUE(Log().contains("Could not authentication as expected due to using dummy registration code."));
    }
    EXPECT_TRUE(Log().contains("Demo completed successfully")) << Log().toStdString();
    Shot(GetParam().screen);
}

TEST_P(Samples, QuitWithMinusOneWhenACallFails)
{
    // The fault is in place before Open, as the sample may send its requests from the first frame
    // on.
    server->Fault(GetParam().failingRoute, GetParam().fault, GetParam().faultValue);
    Open(GetParam().screen);
    EXPECT_EQ(RunToTheEnd(), -1) << Log().toStdString();
    // Leaves out the first letter to match both "Failed" and "failed".
    EXPECT_TRUE(Log().contains("ailed")) << Log().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Every, Samples,
                         testing::Values(Sample{"authentication", "account-token", "status", "503"},
                                         Sample{"age-compliance", "account-age-limits", "status", "500"},
                                         Sample{"kivo-auth", "account-register", "status", "500"},
                                         Sample{"authentication-service", "account-token", "drop*", ""},
                                         Sample{"id30", "account-token", "status", "503"},
                                         Sample{"retrofit-link", "account-token", "status", "503"},
                                         Sample{"retrofit", "account-unlink", "status", "500"},
                                         Sample{"app-authentication", "account-token", "status", "503"}),
                         [](const auto& info) {
                             // GoogleTest takes only letters, digits and underscores in these
                             // names, so "age-compliance" becomes "agecompliance".
                             std::string name = info.param.screen;
                             std::erase(name, '-');
                             return name;
                         });

TEST_F(DevScreenTest, TheIdentitySamplesStartTheNativeIoOnceBeforeTheyRun)
{
    for (const char* screen : {"authentication", "id30"}) {
        SCOPED_TRACE(screen);
        // A new fake for each screen starts the count afresh, so 1 is this run's own start and not
        // a sum of both.
        const auto device = FakeDevice::Install();
        Open(screen);
        EXPECT_EQ(RunToTheEnd(), 0) << Log().toStdString();
        EXPECT_EQ(device->nativeIoStarts, 1);
    }
}

TEST_F(DevScreenTest, SamplesNeverLogATokenOrTheGameTokens)
{
    // Open does not clear the log, and the server is the same for both runs, so the one check at
    // the end covers both samples.
    for (const char* screen : {"authentication", "retrofit"}) {
        Open(screen);
        ASSERT_EQ(RunToTheEnd(), 0) << screen;
    }
    // Shows that a sample did log a line about its token; without it, the empty list below could
    // come from a log that says nothing.
    EXPECT_TRUE(Log().contains("Access Token: <"));
    EXPECT_EQ(SecretsInTheLog(), QStringList{});
}

} // namespace
} // namespace devtools

namespace devtools {
namespace {

using trelm::devtools::KivoAuthNFFExample;

TEST_F(DevScreenTest, TheAppsBrowserSampleSignsInAndOutOnRequestAndNeverQuits)
{
    // The guest sign-in that comes before the service's start waits until the refusals are seen, however fast the
    // native side runs.
    server->Hold("account-token");
    Open("app-browser-signin");
    auto* sample = engine::scenes::FindObjectOfType<KivoAuthNFFExample>();
    ASSERT_NE(sample, nullptr);
    sample->Logout();
    EXPECT_TRUE(Log().contains("[KivoAuthNFFExample] Cannot logout, not logged in."));
    sample->Login();
    EXPECT_TRUE(Log().contains("[KivoAuthNFFExample] Cannot login, KivoAuthService is not initialized."));
    server->Release("account-token");

    // The sample refuses a login until it has got this far, so the state is awaited before Login
    // is called again.
    ASSERT_TRUE(StepUntil([&] { return sample->_authExampleState == KivoAuthNFFExample::KivoState::INIT_COMPLETE; }))
        << Log().toStdString();
    sample->Login();
    ASSERT_TRUE(StepUntil([&] { return sample->IsLoggedIn(); })) << Log().toStdString();
    Shot("app-browser-signin");
    // Both sign-ins are the app's client's, with its integration secret and the demo client's crypt secret.
    const auto& settings = trelm::devtools::DevSettings::Get();
    // Two requests are expected: the guest sign-in at the start and the login asked for above.
    const auto tokens = server->Requests("account-token");
    EXPECT_EQ(tokens.size(), 2u);
    for (const auto& exchange : tokens) {
        EXPECT_EQ(exchange.Form("client_id"), "ZEFIA_75_YAVY_UHU");
        EXPECT_EQ(exchange.Form("client_secret"), settings.Values().IntClientSecret.toStdString());
    }
    EXPECT_EQ(sample->ID21AuthService->getCryptSecret(),
              settings.SecretsOf("VELK_SDK_DEMO_GP_CLIENT").CryptSecret.toStdString());
    // A logout brings the sample back to the state from which it can log in again, with the app
    // still running.
    sample->Logout();
    ASSERT_TRUE(StepUntil([&] { return sample->_authExampleState == KivoAuthNFFExample::KivoState::INIT_COMPLETE; }));
    EXPECT_FALSE(application->IsQuitting());
    EXPECT_TRUE(Log().contains("Status READY"));
}

TEST_F(DevScreenTest, TheAppsBrowserSampleStartsOverWithANewServiceAfterAFailedLogin)
{
    Open("app-browser-signin");
    auto* sample = engine::scenes::FindObjectOfType<KivoAuthNFFExample>();
    ASSERT_TRUE(StepUntil([&] { return sample->_authExampleState == KivoAuthNFFExample::KivoState::INIT_COMPLETE; }));
    // Noted before the failure, to tell the replacement service from this one.
    const auto first = sample->_kivoAuthService->GetHandle();
    // Set only now, so that the sign-in at the start succeeds and the login is the one to fail.
    server->Fault("account-token", "status", "503");
    sample->Login();
    // The state is still INIT_COMPLETE when Login is called, so waiting for the error first keeps
    // the next wait from ending on the old state.
    ASSERT_TRUE(StepUntil([&] { return Log().contains("An error occurred during the Kivo Auth process."); }))
        << Log().toStdString();
    ASSERT_TRUE(StepUntil([&] { return sample->_authExampleState == KivoAuthNFFExample::KivoState::INIT_COMPLETE; }));
    EXPECT_NE(sample->_kivoAuthService->GetHandle(), first);
    EXPECT_FALSE(application->IsQuitting());
}

} // namespace
} // namespace devtools

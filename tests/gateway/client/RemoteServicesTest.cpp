/*
 * Checks how versions are compared, how fetched remote values take over from the built-in
 * defaults, and when analytics events are sent. A test sets the server's configuration before
 * StartApp, because the fetch belongs to the start, and then waits for shell.remoteServicesReady;
 * until then PyreManager answers from its defaults. A failed fetch leaves that flag down and
 * offers a retry instead.
 */
#include "gateway/support/GatewayTest.h"

#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"

#include <nlohmann/json.hpp>

namespace trelm::testing {
namespace {

using ::testing::HasSubstr;
using RemoteServices = GatewayTest;

TEST(VersionCompare, ComparesDottedNumbersPartByPart)
{
    struct Case {
        const char* app;
        const char* market;
        bool less;
    };
    // A missing part counts as zero, so "1.2.0" is not less than "1.2". Parts compare as numbers,
    // so 9 is below 10, where comparing text would say the opposite. A part that is no number
    // makes the answer false when it is reached, as in "1.2.3" against "1.x.4", but "0.9" against
    // "1.x" is settled before that, by 0 and 1.
    const Case cases[] = {
        {"1.2.0", "1.2", false},   {"1.9", "1.10", true}, {"1.10", "1.9", false},
        {"1.2.3", "1.x.4", false}, {"0.9", "1.x", true},  {"26.3.34", "26.3.35", true},
    };
    for (const auto& each : cases)
        EXPECT_EQ(IsVersionLess(each.app, each.market), each.less) << each.app << " " << each.market;
}

TEST_F(RemoteServices, TheServicesValuesReplaceTheDefaultsOnceFetched)
{
    server->SetRemoteConfig("ForceUpdateData",
                            R"({"remoteProd": {"android": {"MarketVersion": "26.4", "CdnEpoch": 1861996311}}})");
    StartApp();
    auto& pyre = *PyreManager::Instance();
    // Checked before the fetch has finished, so these are the defaults: the franchise feature is
    // off and no update is forced.
    EXPECT_TRUE(pyre.IsFeatureDisabled(FeatureSwitches::FEATURE_FRANCHISE));
    EXPECT_FALSE(pyre.ShouldForceUpdate());
    RunUntil([&] { return shell.remoteServicesReady; });
    EXPECT_FALSE(pyre.IsFeatureDisabled(FeatureSwitches::FEATURE_FRANCHISE));
    EXPECT_TRUE(pyre.ShouldForceUpdate());

    // One below the epoch that the server gives. The first call therefore deletes the cached file
    // and stores the new epoch; the second finds the two equal and leaves the rewritten file
    // alone.
    engine::settings::SetString("CdnEpoch", "1861996310");
    const auto cache = engine::paths::PersistentData() + "/JsonCache/123";
    ASSERT_TRUE(engine::files::WriteAtomically(cache, "{}"));
    Network().ClearCdnCacheIfNeeded();
    EXPECT_FALSE(engine::files::Read(cache));
    EXPECT_EQ(engine::settings::GetString("CdnEpoch"), "1861996311");
    ASSERT_TRUE(engine::files::WriteAtomically(cache, "{}"));
    Network().ClearCdnCacheIfNeeded();
    EXPECT_TRUE(engine::files::Read(cache));
}

TEST_F(RemoteServices, WithoutAValueTheDefaultsHoldAndAKillSwitchNamesItsFeatures)
{
    server->SetRemoteConfig("KillSwitchData", "");
    StartApp();
    RunUntil([&] { return shell.remoteServicesReady; });
    auto& pyre = *PyreManager::Instance();
    // The services are ready, yet the default still holds: it takes a fetched value to switch the
    // feature on, not just a finished fetch.
    EXPECT_TRUE(pyre.IsFeatureDisabled(FeatureSwitches::FEATURE_FRANCHISE));
    EXPECT_FALSE(pyre.IsFeatureDisabled(FeatureSwitches::FEATURE_DRAV));
    EXPECT_FALSE(pyre.ShouldForceUpdate());
    QString epoch;
    EXPECT_FALSE(pyre.ShouldClearCdnCache(1761996311, epoch));

    QuitApp();
    // The flag still stands from the first run and would end the next wait before the new
    // configuration is in.
    shell.remoteServicesReady = false;
    server->SetRemoteConfig("KillSwitchData", R"({"remoteProd": {"android": {"disabledFeatures": [1]}}})");
    StartApp();
    RunUntil([&] { return shell.remoteServicesReady; });
    // The fetched list replaces the default instead of adding to it: [1] switches DRAV off, and
    // the franchise feature, off by default, comes on.
    EXPECT_TRUE(PyreManager::Instance()->IsFeatureDisabled(FeatureSwitches::FEATURE_DRAV));
    EXPECT_FALSE(PyreManager::Instance()->IsFeatureDisabled(FeatureSwitches::FEATURE_FRANCHISE));
}

TEST_F(RemoteServices, AFailedFetchIsOfflineUntilTheRetryWorks)
{
    server->Fault("remote-config", "status", "500");
    StartApp();
    RunUntil([&] { return bool(shell.retry); });
    EXPECT_FALSE(PyreManager::IsInitializationComplete());
    EXPECT_FALSE(shell.remoteServicesReady);
    // Each step of the fetch tells of the failure in turn, from the innermost out, each followed by the values in
    // force; then the start gives up.
    const std::string log = Log();
    const std::string failed = "Remote config fetch failed with status: ";
    // Moves forward only, so each message has to appear after the one before it.
    std::size_t at = 0;
    for (const std::string& step :
         {std::string("Remote config fetch was unsuccessful. Status: "), "Error in FetchCompleteAsync: " + failed,
          "Failed to fetch remote config: " + failed, "Failed to initialize Remote Config: " + failed}) {
        at = log.find("[PyreManager] " + step, at);
        ASSERT_NE(at, std::string::npos) << step << "\n" << log;
        // Goes to the start of the next line. The comparison with at then holds only if the values
        // follow directly, with no other line between.
        at = log.find('\n', at) + 1;
        EXPECT_EQ(log.find("[PyreManager] got new remote config values: ", at), at) << step;
    }
    EXPECT_NE(log.find("[PyreManager] Pyre initialization or fetch failed: " + failed, at), std::string::npos);
    shell.retry();
    RunUntil([&] { return shell.remoteServicesReady; });
    EXPECT_TRUE(PyreManager::IsInitializationComplete());
    EXPECT_EQ(server->Requests("remote-config").size(), 2u);
}

TEST_F(RemoteServices, EventsFollowConsentAndLongTextsAreCut)
{
    // Sent too early on purpose: it is dropped with a log line and not kept for later, which is
    // why just one request is counted further down.
    Telemetry::SendAuthenticationEvent(true, "before the start");
    StartApp();
    EXPECT_THAT(Log(), HasSubstr("[PyreManager] Pyre is not initialized yet. Event not logged: AuthenticationEvent"));
    RunUntil([&] { return shell.remoteServicesReady; });

    const QString message(150, 'm');
    Telemetry::SendAuthenticationEvent(false, message);
    Settle();
    auto sent = server->Requests("analytics");
    ASSERT_EQ(sent.size(), 1u);
    const auto event = nlohmann::json::parse(sent[0].body);
    // No run of 100 letters but one of 99 means that the text of 150 was cut to 99 for the event.
    // The log still has it whole.
    EXPECT_EQ(event.dump().find(std::string(100, 'm')), std::string::npos);
    EXPECT_NE(event.dump().find(std::string(99, 'm')), std::string::npos);
    EXPECT_THAT(Log(), HasSubstr(message.toStdString()));

    engine::settings::SetInt("userSharingEnabled", 0);
    PyreManager::Instance()->TogglePyreAnalytics(false);
    Telemetry::SendRequestErrorEvent("getMyLeagues", "L_ServerErrorEmptyMsg", 500);
    Settle();
    // Still the one from before: with consent withdrawn, the last event never reached the server.
    EXPECT_EQ(server->Requests("analytics").size(), 1u);
}

} // namespace
} // namespace trelm::testing

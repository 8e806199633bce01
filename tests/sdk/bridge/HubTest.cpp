#include "sdk/bridge/ConfigBinding.h"
#include "sdk/bridge/Error.h"
#include "sdk/bridge/interop/CallbackHelper.h"
#include "sdk/foundation/DirectorService.h"
#include "sdk/foundation/EnvironmentService.h"
#include "sdk/foundation/IdentityService.h"
#include "sdk/foundation/LoggingService.h"
#include "sdk/foundation/persistence/PersistenceService.h"
#include "sdk/support/SdkTest.h"

namespace velk {
namespace {

using namespace foundation;
using Hubs = support::SdkTest;

TEST(NativeEntries, EveryEntryThatTheBindingNamesResolves)
{
    for (NativeEntry* entry : NativeEntry::All())
        EXPECT_NO_THROW(entry->Address()) << entry->Name();
    EXPECT_GT(NativeEntry::All().size(), 200u);
}

TEST(NativeEntries, AMissingLibraryOrEntryIsNamed)
{
    EXPECT_THAT([] { FindEntry("VelkNowhere", "velk_nowhere_IThing_do"); },
                testing::ThrowsMessage<MissingEntry>(testing::HasSubstr("VelkNowhere cannot be loaded")));
    EXPECT_THAT([] { FindEntry("VelkFoundation", "velk_foundation_IThing_do"); },
                testing::ThrowsMessage<MissingEntry>(
                    testing::EndsWith("VelkFoundation has no entry velk_foundation_IThing_do")));
}

TEST(SdkLifetime, StartUseAndQuitLeaveNoBlockTokenOrNativeObject)
{
    auto hub = SdkManager::StartSdk(HubConfig{.clientId = "trelm", .encryptionSeed = "seed"});
    auto logging = hub->getLoggingService();
    auto persistence = hub->getPersistenceService();
    auto environment = hub->getEnvironmentService();
    auto identity = hub->getIdentityService();
    logging->setThresholdLogLevel(ILoggingService::LogLevel::NONE);
    persistence->initializeWithStreamDelegate(nullptr);
    environment->setReleaseType("release");
    identity->addStatusUpdateCallback({[](IIdentityService::Status, std::uint32_t) {}});
    identity->updateStatus(IIdentityService::Status::AUTHENTICATING, 0);
    EXPECT_NE(identity->getStatus(0), IIdentityService::Status::READY);
    EXPECT_EQ(identity->getTokenInfo(0), std::nullopt);
    hub->idle();
    hub->invokeCallbacks();

    logging.reset();
    persistence.reset();
    environment.reset();
    identity.reset();
    hub.reset();
    SdkManager::StopSdk();
    EXPECT_EQ(support::ledger::LiveBlocks(), 0u);
    EXPECT_EQ(CallbackHelper::PinnedCount(), 0u);
    EXPECT_EQ(native::control::LiveObjects(), 0u);
}

TEST_F(Hubs, KeepTheirConfigurationAndGiveItAnewEachTime)
{
    Restart({.clientId = "client",
             .overrideEnvironmentIdentifier = "DEV",
             .clientIndex = 3,
             .disableEnvironmentDetectionAutoStart = true});
    const auto config = hub->getConfig();
    ASSERT_TRUE(config);
    EXPECT_EQ(config->clientId, "client");
    EXPECT_EQ(config->productId, std::nullopt);
    EXPECT_EQ(config->overrideEnvironmentIdentifier, "DEV");
    EXPECT_EQ(config->clientIndex, 3u);
    EXPECT_TRUE(config->disableEnvironmentDetectionAutoStart);
    EXPECT_EQ(hub->getConfig()->clientId, "client");
}

TEST_F(Hubs, HandOutOneWrapperAServiceWhileItLives)
{
    const auto identity = hub->getIdentityService();
    EXPECT_EQ(hub->getIdentityService(), identity);
    EXPECT_EQ(IdentityService::getService(hub), identity);
    EXPECT_EQ(IdentityService::getService(nullptr), nullptr);
}

TEST_F(Hubs, OwnTheirServicesStateBeyondTheWrappers)
{
    hub->getDirectorService()->setConfigurationValue("colour", "teal");
    EXPECT_EQ(hub->getDirectorService()->getConfigurationValue("colour"), "teal");

    const auto second = SdkManager::StartSdk(Config(), {"ignored"});
    EXPECT_NE(second->GetHandle(), hub->GetHandle());
    EXPECT_EQ(second->getDirectorService()->getConfigurationValue("colour"), std::nullopt);
    second->getIdentityService()->updateStatus(IIdentityService::Status::READY, 0);
    EXPECT_EQ(hub->getIdentityService()->getStatus(0), IIdentityService::Status::UNUSED);
}

TEST_F(Hubs, ReleaseEveryTokenOnceAlsoWhenTheHubGoesFirst)
{
    support::Reports<IIdentityService::Status, std::uint32_t> updates;
    hub->getIdentityService()->addStatusUpdateCallback(updates);
    hub->getIdentityService()->addStatusUpdateCallback(updates);
    hub->getIdentityService()->updateStatus(IIdentityService::Status::READY, 0);
    EXPECT_EQ(CallbackHelper::PinnedCount(), 2u);
    hub.reset();
    EXPECT_EQ(CallbackHelper::PinnedCount(), 0u);
    EXPECT_THAT(updates.all, testing::IsEmpty());
}

TEST_F(Hubs, NameTheirPackageAndTheErrorDomains)
{
    EXPECT_EQ(ConfigBinding::getPackageName(), "VelkFoundation");
    EXPECT_THAT(ConfigBinding::getPackageVersion(), testing::Optional(testing::Not(testing::IsEmpty())));
    const std::set<Text> domains{FoundationError::getDomain(), GrpcStatusError::getDomain(), SocketError::getDomain(),
                                 HttpError::getDomain(), SslError::getDomain()};
    EXPECT_EQ(domains.size(), 5u);
    EXPECT_FALSE(domains.contains(std::nullopt));
}

} // namespace
} // namespace velk

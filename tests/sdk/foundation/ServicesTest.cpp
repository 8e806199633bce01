/*
 * Exercises the director, environment, lifecycle, reachability, network, rate limit and platform
 * user services through a real hub, from the typed call down to the words that reach the native
 * entry. Tests that care about the crossing install a spy with Spy, make the call, and look at the
 * captured words straight afterwards, because the entry runs inside the call. Tests that care
 * about answers register a Reports collector, call Pump, and only then read it, since these
 * answers wait for the pump. The tests share no service state of their own; each obtains what it
 * needs from the fixture's hub.
 */
#include "sdk/bridge/interop/ObjectStore.h"
#include "sdk/foundation/ApplicationLifecycleService.h"
#include "sdk/foundation/DirectorService.h"
#include "sdk/foundation/EnvironmentService.h"
#include "sdk/foundation/PlatformUserUpdates.h"
#include "sdk/foundation/network/NetworkReachabilityService.h"
#include "sdk/foundation/network/RateLimitService.h"
#include "sdk/foundation/network/Rpc.h"
#include "sdk/support/Bytes.h"
#include "sdk/support/SdkTest.h"

#include <unistd.h>

namespace velk::foundation {
namespace {

using Code = FoundationError::Code;

/// Services that the app itself does not use, each through its main paths.
class Services : public support::SdkTest {
protected:
    /// The words of the next call of the entry, and what `check` says of them while its blocks are still there.
    void Spy(std::string name, std::function<void(std::span<const std::uint64_t>)> check)
    {
        // The spy stays installed after this function returns, so it owns its copies of the name
        // and of the check. It is told of other entries too, hence the comparison: a check may
        // rely on the word layout of its one entry.
        native::control::SetSpy([name = std::move(name), check](std::string_view entry, auto arguments) {
            if (entry == name)
                check(arguments);
        });
    }
};

// Follows one value through three states: the default for the environment in force, an override on
// top of it, and the default again after the reset.
TEST_F(Services, TheDirectorGivesOverridesOverTheDefaultsOfItsEnvironment)
{
    const auto director = DirectorService::getService(hub);
    // Defaults are kept for each environment name. The hub runs as PROD, so the PROD address is
    // the one read back, and the DEV address set after it must not replace it.
    director->setDefaultServerConfigurationValues("gateway", "PROD", "https://prod.example");
    director->setDefaultServerConfigurationValues("gateway", "DEV", "https://dev.example");
    EXPECT_EQ(director->getConfigurationValue("gateway"), "https://prod.example");
    director->setConfigurationValue("gateway", "https://mine.example");
    EXPECT_EQ(director->getConfigurationValue("gateway"), "https://mine.example");
    // Only the override goes. The default underneath survives, which the dump shows as one
    // "name=value" line ending in a line break.
    director->resetConfigurationValue("gateway");
    EXPECT_EQ(director->dumpAllConfigurations(), "gateway=https://prod.example\n");

    bool defaultWasNull = false;
    // Word 0 is the service's handle and word 1 the key, so the default is word 2. An absent text
    // has to cross as 0 there, not as an empty text, or the caller could not get an absent answer
    // back.
    Spy("velk_foundation_IDirectorService_getConfigurationValue_1",
        [&](auto arguments) { defaultWasNull = arguments[2] == 0; });
    EXPECT_EQ(director->getConfigurationValue("missing", std::nullopt), std::nullopt);
    EXPECT_TRUE(defaultWasNull);
    EXPECT_EQ(director->getConfigurationValue("missing", "fallback"), "fallback");

    // Name and value are read back as one pair, which is absent until both have been set.
    EXPECT_EQ(director->getCustomAttribute(), std::nullopt);
    director->setCustomAttribute("team", "gold");
    EXPECT_EQ(director->getCustomAttribute(), std::pair(Text("team"), Text("gold")));
    director->setCustomAttribute("team", std::nullopt); // a pair with an absent item cannot cross
    EXPECT_EQ(director->getCustomAttribute(), std::nullopt);
}

// Checks both director callbacks, and that updating alone does not make a configuration available:
// the customization has to be finalized first.
TEST_F(Services, TheDirectorTellsItsListenersWithItsOwnWrapper)
{
    const auto director = hub->getDirectorService();
    support::Reports<IDirectorService> available;
    support::Reports<IDirectorService> updated;
    director->listenToNewConfigurationAvailable(available);
    director->listenToConfigurationUpdate(updated);
    director->updateConfiguration();
    // The first update came before the customization was finalized, so nothing is available yet,
    // even though the update was asked for.
    EXPECT_FALSE(director->isConfigurationAvailable());

    director->finalizeConfigurationCustomization(true);
    director->updateConfiguration();
    // The two reports are queued until here; taking them before the pump would find nothing.
    Pump();
    EXPECT_TRUE(director->isConfigurationAvailable());
    // The comparison is with the wrapper this test holds, so the report must lead to that same
    // wrapper and not to a second one around the same handle.
    EXPECT_EQ(std::get<0>(available.Take()), director);
    EXPECT_EQ(std::get<0>(updated.Take()), director);
}

TEST_F(Services, TheEnvironmentPassesTextsAndAnswersOn)
{
    const auto environment = EnvironmentService::getService(hub);
    bool wasNull = false;
    // Word 1 is the text. It is noted in a local and not asserted inside the spy, so that the test
    // also fails if the entry is never called.
    Spy("velk_foundation_IEnvironmentService_setReleaseType", [&](auto arguments) { wasNull = arguments[1] == 0; });
    environment->setReleaseType(std::nullopt);
    EXPECT_TRUE(wasNull);
    // The expected bytes are a text's layout: a count of 3 in four bytes, lowest byte first, then
    // the letters of "dev" with no closing zero. They have to be compared inside the spy, while
    // the block exists.
    Spy("velk_foundation_IEnvironmentService_setReleaseType", [](auto arguments) {
        EXPECT_TRUE(support::HasBytes(reinterpret_cast<Block>(arguments[1]), "03 00 00 00 64 65 76"));
    });
    environment->setReleaseType("dev");
    EXPECT_EQ(environment->getReleaseType(), "dev");

    // Three letters are refused with false, while two are accepted and come back in upper case:
    // "ca" is read as "CA".
    EXPECT_FALSE(environment->setCountryCode("usa"));
    EXPECT_TRUE(environment->setCountryCode("ca"));
    EXPECT_EQ(environment->getCountryCode(), "CA");
    EXPECT_EQ(environment->getEnvironmentIdentifier(), "PROD");
    EXPECT_EQ(environment->getValueFromConfigurationFile("nothing"), std::nullopt);

    // The answer to an unsupported request still arrives through the callback: an absent
    // identifier together with an error, and only after the pump.
    support::Reports<Text, bool, Error> advertising;
    environment->retrieveAndroidAdvertisingId(advertising);
    Pump();
    const auto [identifier, flag, error] = advertising.Take();
    EXPECT_EQ(identifier, std::nullopt);
    EXPECT_THAT(error, support::IsError(Code::UNSUPPORTED));
}

TEST_F(Services, LifecycleEventsArriveWithTheServiceAndTheirAttributes)
{
    const auto lifecycle = ApplicationLifecycleService::getService(hub);
    support::Reports<IApplicationLifecycleService, IApplicationLifecycleService::Event> events;
    lifecycle->addEventCallback(events);
    // The attribute's name comes from the service's own getter, so the event carries the key that
    // a reader of the attribute would ask for.
    native::control::RaiseLifecycleEvent(
        IApplicationLifecycleService::Event::IOS_APP_OPENED_BY_URL,
        {{IApplicationLifecycleService::getAttributeIosAppOpenedByUrl().value(), "trelm://league/4"}});
    // An event is passed on by its number. 42 is made directly from the number and must come out
    // as the same value, without being dropped or replaced.
    native::control::RaiseLifecycleEvent(IApplicationLifecycleService::Event{42});
    Pump();

    // The elements are read by index below, so a wrong count has to end the test here.
    ASSERT_EQ(events.all.size(), 2u);
    EXPECT_EQ(std::get<0>(events.all[0]), lifecycle);
    EXPECT_EQ(std::get<1>(events.all[1]), IApplicationLifecycleService::Event{42});
    EXPECT_EQ(lifecycle->getEventAttribute(std::nullopt), std::nullopt);
}

// Two services from one hub must not share a handle or a status, so initializing one leaves the
// other as it was.
TEST_F(Services, EachReachabilityServiceIsItsUsersOwn)
{
    const auto first = INetworkReachabilityService::createService(hub);
    const auto second = INetworkReachabilityService::createService(hub);
    EXPECT_NE(first->GetHandle(), second->GetHandle());
    EXPECT_EQ(first->getNetworkStatus(), NetworkStatus::UNKNOWN);
    // An absent result means success. The status of the first service leaves UNKNOWN here, while
    // the second, not initialized, must stay at UNKNOWN.
    EXPECT_EQ(first->initialize(), std::nullopt);
    EXPECT_NE(first->getNetworkStatus(), NetworkStatus::UNKNOWN);
    EXPECT_EQ(second->getNetworkStatus(), NetworkStatus::UNKNOWN);

    support::Reports<NetworkStatus> detected;
    // A forced detection works on the second service although it was never initialized. Both look
    // at the same machine, so its report has to agree with the first one's status.
    second->forceRedetectNetworkStatus(detected);
    Pump();
    EXPECT_EQ(std::get<0>(detected.Take()), first->getNetworkStatus());

    // For this entry the hub is word 1. A null hub crosses as 0 there, and a service is still
    // returned.
    bool hadNoHub = false;
    Spy("velk_foundation_INetworkReachabilityService_createService",
        [&](auto arguments) { hadNoHub = arguments[1] == 0; });
    EXPECT_TRUE(INetworkReachabilityService::createService(nullptr));
    EXPECT_TRUE(hadNoHub);
}

// Covers which calls share a handler and which make a new one, then the handler's own settings,
// and last the life of a stream context.
TEST_F(Services, TheNetworkKeepsOneHandlerForEachBaseAddress)
{
    const auto network = hub->getNetworkService();
    EXPECT_EQ(network->getDefaultCertificateInfo(), std::nullopt);
    Spy("velk_foundation_INetworkService_setDefaultCertificateInfo",
        [](auto arguments) { EXPECT_TRUE(support::HasBytes(reinterpret_cast<Block>(arguments[1]), "- -")); });
    network->setDefaultCertificateInfo(INetworkService::CertificateInfo{});

    // Asking again with the same address returns this same handler, so settings made through one
    // holder are seen by the others. The custom variant gives a separate handler even for an equal
    // address, and an absent address gives null.
    const auto handler = network->getRpcNetworkHandler("https://identity.example", std::nullopt);
    ASSERT_TRUE(handler);
    EXPECT_EQ(network->getRpcNetworkHandler("https://identity.example", std::nullopt), handler);
    EXPECT_NE(network->createCustomRpcNetworkHandler("https://identity.example", std::nullopt), handler);
    EXPECT_EQ(network->getRpcNetworkHandler(std::nullopt, std::nullopt), nullptr);
    EXPECT_EQ(handler->getBaseUrl(), "https://identity.example");
    EXPECT_EQ(handler->getHub(), hub);
    EXPECT_EQ(handler->openStream("/v1/x", nullptr, std::nullopt), IRpcNetworkHandler::kInvalidStreamId);

    // The handler can also be found by a configuration name: "identity" leads to the address
    // through the director, and the address to the handler already kept for it. A name without a
    // value gives null, not a handler without an address.
    hub->getDirectorService()->setConfigurationValue("identity", "https://identity.example");
    EXPECT_EQ(network->getRpcNetworkHandlerWithConfiguration("identity", std::nullopt), handler);
    EXPECT_EQ(network->getRpcNetworkHandlerWithConfiguration("unknown", std::nullopt), nullptr);

    handler->setGrpcCompressionOption(GrpcCompressionOption{.algorithm = GrpcCompressionAlgorithm::GZIP});
    EXPECT_EQ(handler->getGrpcCompressionOption()->algorithm, GrpcCompressionAlgorithm::GZIP);

    // A context can be made from null and is valid at once; cancelling it is what ends its
    // validity, while the wrapper itself remains usable.
    const auto context = StreamContext::create(nullptr);
    EXPECT_NE(context->GetHandle(), 0);
    EXPECT_TRUE(context->isValid());
    context->cancel();
    EXPECT_FALSE(context->isValid());
}

// A native side that takes the count as the block's size must find exactly that many bytes there, and no more.
TEST_F(Services, StreamDataCrossesAsOneBlockOfItsTrueSize)
{
    const auto handler = hub->getNetworkService()->getRpcNetworkHandler("https://identity.example", std::nullopt);
    // The handle is simply the number 7. The case looks only at the words and the block that
    // reportDataReceived sends out.
    const auto delegator = ObjectStore::FromHandle<RpcNetworkDelegator>(7);
    // The second byte is 0 on purpose: code that treated the data as a closed text would stop
    // after one byte instead of passing on five.
    const std::vector<std::uint8_t> data{0x0a, 0x00, 0xff, 0x42, 0x01};
    struct Case {
        const char* entry;
        std::size_t dataAt; // the word of the block; its count follows
        std::function<void(std::span<const std::uint8_t>)> send;
    };
    // For sendData the words are handle, stream, block, count, so the block is word 2;
    // reportDataReceived has no stream, which puts it at word 1. Stream 3 was never opened, hence
    // the invalid id as the answer.
    const Case cases[] = {
        {"velk_foundation_IRpcNetworkHandler_sendData", 2,
         [&](auto bytes) { EXPECT_EQ(handler->sendData(3, bytes, Error{}), IRpcNetworkHandler::kInvalidStreamId); }},
        {"velk_foundation_RpcNetworkDelegator_reportDataReceived", 1,
         [&](auto bytes) { delegator->reportDataReceived(bytes, std::nullopt); }},
    };
    for (const auto& [entry, dataAt, send] : cases) {
        SCOPED_TRACE(entry);
        std::vector<std::uint8_t> seen;
        // Starts at a number that neither send can produce, 5 and 0 being the right ones, so a spy
        // that never ran is noticed.
        std::uint64_t count = 99;
        Spy(entry, [&](auto arguments) {
            const auto* block = reinterpret_cast<const std::uint8_t*>(arguments[dataAt]);
            count = arguments[dataAt + 1];
            if (block) {
                // Raw data has no count in front, unlike a text: five bytes make a block of 5, not
                // 9, and the count travels only in the next word.
                EXPECT_EQ(support::ledger::SizeOf(block), count);
                seen.assign(block, block + count);
            }
        });
        send(data);
        EXPECT_EQ(seen, data);
        EXPECT_EQ(count, data.size());

        send({}); // no block at all, and nothing to read
        EXPECT_EQ(count, 0u);
        // The spy leaves these bytes alone when the block is null. That they are still the five
        // from the first send shows that the empty data crossed as 0; an empty but real block
        // would have cleared them.
        EXPECT_TRUE(seen == data);
    }
    // The fixture fails the test if the native side left a block unfreed.
}

// Sends a nested limit out and reads it back, once with an incomplete map and once with a complete
// one, then removes it.
TEST_F(Services, RateLimitsComeBackAsTheyWereSet)
{
    const auto limits = hub->getRateLimitService();
    RateLimit limit{
        .scope = RateLimitScope::RATE_LIMIT_SCOPE_SERVICE,
        .quota =
            RateLimitQuota{
                .expiringLimit = 9,
                .policies = {{{.quota = 10, .timeWindow = 60, .comments = {{{"z", "last"}, {"a", std::nullopt}}}}}}},
        .remaining = 4,
        .expiry = Timestamp{1700000000, 5}};
    limits->setRateLimit("login", limit);

    const auto read = limits->getRateLimit("login");
    // The lines below dereference each of these, so a missing one must stop the test.
    ASSERT_TRUE(read && read->quota && read->expiry);
    EXPECT_EQ(read->scope, RateLimitScope::RATE_LIMIT_SCOPE_SERVICE);
    EXPECT_EQ(read->remaining, 4u);
    EXPECT_EQ(read->expiry->nanosecond, 5u);
    const auto& comments = read->quota->policies->at(0).comments;
    EXPECT_EQ(comments, std::nullopt); // an absent value makes the whole map absent
    // The limit was stored without isActive, so the plain getter finds it and the active one does
    // not. Setting the flag further down makes both find it.
    EXPECT_EQ(limits->getActiveRateLimit("login"), std::nullopt);

    // With a value for each key the map survives the crossing. It goes in as "z", "a" and comes
    // out in key order, "a", "z".
    limit.quota->policies->at(0).comments = {{{"z", "last"}, {"a", "first"}}};
    limit.isActive = true;
    limits->setRateLimit("login", limit);
    EXPECT_THAT(limits->getActiveRateLimit("login")->quota->policies->at(0).comments,
                testing::Optional(testing::ElementsAre(testing::Key("a"), testing::Key("z"))));
    // Storing an absent limit removes the entry, after which the name reads like one that was
    // never set.
    limits->setRateLimit("login", std::nullopt);
    EXPECT_EQ(limits->getRateLimit("login"), std::nullopt);
}

// Walks a slot through being filled, refused and emptied, and checks that only the accepted
// changes are reported.
TEST_F(Services, PlatformUsersFillTheSlotsAndTheListenerHearsOfIt)
{
    // An index that no user can be made for gives null instead of an invalid user.
    EXPECT_EQ(PlatformUser::createForUserIndex(255), nullptr);
    const auto user = PlatformUser::createForUserIndex(0);
    ASSERT_TRUE(user);
    // The user at index 0 stands for the account that runs the test process, so the expected id is
    // asked of the system and not written down.
    EXPECT_EQ(user->getUserId(), getuid());
    EXPECT_EQ(user->getUserIdAsString(), std::to_string(getuid()));
    EXPECT_TRUE(user->isValid());

    const auto listener = PlatformUserUpdateListener::getService(hub);
    EXPECT_EQ(listener->getStatus(), IPlatformUserUpdateListener::Status::INITIALIZED);
    support::Reports<IPlatformUserUpdateService::Action, IPlatformUser, std::uint32_t> changes;
    listener->addPlatformUserUpdatedCallback(changes);

    const auto updates = hub->getPlatformUserUpdateService();
    using Action = IPlatformUserUpdateService::Action;
    // Slot 2 is free, so this succeeds with an absent error. Adding to it again is refused as
    // used, and removing from slot 3, never filled, is refused as empty.
    EXPECT_EQ(updates->updatePlatformUser(Action::ADD, user, 2), std::nullopt);
    EXPECT_THAT(updates->updatePlatformUser(Action::ADD, user, 2),
                support::IsError(Code::PLATFORMUSERUPDATE_INDEX_USED));
    EXPECT_THAT(updates->updatePlatformUser(Action::REMOVE, nullptr, 3),
                support::IsError(Code::PLATFORMUSERUPDATE_INDEX_EMPTY));
    EXPECT_THAT(updates->updatePlatformUser(Action::SET, nullptr, IPlatformUserUpdateService::kInvalidUserIndex),
                support::IsError(Code::INVALID_ARGUMENT));
    EXPECT_EQ(updates->updatePlatformUser(Action::REMOVE, nullptr, 2), std::nullopt);
    listener->getPlatformUserList({{{2, user}}});
    Pump();

    // Five updates were asked for and three refused, so two reports remain, in the order of the
    // calls. The removal carries a null user, and the slot number tells which one went.
    EXPECT_THAT(changes.all,
                testing::ElementsAre(std::tuple(Action::ADD, user, 2u), std::tuple(Action::REMOVE, nullptr, 2u)));
}

} // namespace
} // namespace velk::foundation

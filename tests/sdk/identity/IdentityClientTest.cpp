/*
 * Exercises the bridge's identity client from creation to destruction, with a spy on the raw calls
 * where the arguments matter. A typical call goes from a client made on the fixture's hub into the
 * library, and its answer waits until the hub is pumped, when it lands in a Reports collector.
 * Pinned tokens and live heap blocks are counted along the way, to show who still holds what. The
 * fixture's destructor repeats those counts, so a test must let go of its clients and take the
 * warnings it expects.
 */
#include "native/core/Control.h"
#include "native/identity/Answers.h"
#include "sdk/bridge/codec/MarshalUtility.h"
#include "sdk/bridge/interop/CallbackHelper.h"
#include "sdk/bridge/interop/ObjectStore.h"
#include "sdk/foundation/network/Rpc.h" // the stand-ins make no handlers: only an absent one is sent
#include "sdk/identity/ConfigBinding.h"
#include "sdk/identity/IdentityServiceService.h"
#include "sdk/support/SdkTest.h"

namespace velk::kivoid::grpc::model {
namespace {

using foundation::Error;
using support::IsError;
using support::ledger::LiveBlocks;
using Code = foundation::FoundationError::Code;

constexpr const char* kEntry = "velk_kivoid_grpc_model_IIdentityServiceService_";

/// The library's calls by their short names, with their first arguments.
struct Entries {
    Entries()
    {
        // The spy holds `this`, so the object must stay in place until its destructor clears the
        // spy. The arguments are copied because the span is only a view. The prefix is cut off,
        // which leaves names such as `getPid`; calls outside this service are dropped.
        native::control::SetSpy([this](std::string_view entry, std::span<const std::uint64_t> arguments) {
            if (entry.starts_with(kEntry))
                seen.emplace_back(entry.substr(std::string_view(kEntry).size()),
                                  std::vector<std::uint64_t>(arguments.begin(), arguments.end()));
        });
    }

    ~Entries() { native::control::SetSpy({}); }
    Entries(const Entries&) = delete;
    Entries& operator=(const Entries&) = delete;

    std::size_t Count(std::string_view name) const
    {
        // Compares the whole short name and ignores the arguments: `createService` would not count
        // a `createService_0`.
        return std::ranges::count(seen, name, &decltype(seen)::value_type::first);
    }

    std::vector<std::pair<std::string, std::vector<std::uint64_t>>> seen;
};

using IdentityClientTest = support::SdkTest;

TEST_F(IdentityClientTest, EachFormOfCreationSendsWhatItIsGivenOrZero)
{
    using Certificate = foundation::INetworkService::CertificateInfo;
    using Handler = foundation::IRpcNetworkHandler;
    const auto hubHandle = static_cast<std::uint64_t>(hub->GetHandle());
    const auto isZero = [](std::uint64_t word) { return word == 0; };
    const auto isBlock = [](std::uint64_t word) { return word != 0; };
    // One creation and the words it must send: the hub's handle comes second, and a third word is
    // checked where the form has one.
    struct Case {
        std::string entry;
        std::function<std::shared_ptr<IIdentityServiceService>()> create;
        std::uint64_t hub;
        std::function<bool(std::uint64_t)> isThird; // none for the first form
    };
    const std::vector<Case> cases{
        {"createService_0", [&] { return IIdentityServiceService::createService(hub); }, hubHandle, {}},
        {"createService_0", [] { return IIdentityServiceService::createService(nullptr); }, 0, {}},
        {"createService_1",
         [&] {
             return IIdentityServiceService::createService(hub, Certificate{"pem", "key"});
         },
         hubHandle, isBlock},
        {"createService_1", [&] { return IIdentityServiceService::createService(hub, Maybe<Certificate>{}); },
         hubHandle, isZero},
        {"createService_2", [&] { return IIdentityServiceService::createService(hub, std::shared_ptr<Handler>{}); },
         hubHandle, isZero},
    };

    for (const auto& [entry, create, hubArgument, isThird] : cases) {
        SCOPED_TRACE(entry);
        // Declared before the client, so it is destroyed after it: the list starts empty for each
        // case and is still alive when the client's own destroy call is recorded.
        Entries entries;
        const auto client = create();
        ASSERT_TRUE(client);
        ASSERT_EQ(entries.seen.size(), 1u);
        const auto& [name, arguments] = entries.seen.front();
        EXPECT_EQ(name, entry);
        // The first word sent must be the very handle that the finished proxy reports.
        EXPECT_EQ(arguments[0], static_cast<std::uint64_t>(client->GetHandle()));
        EXPECT_EQ(arguments[1], hubArgument);
        // The forms with an optional part send three words even when that part is absent; the word
        // is then zero, not left out.
        EXPECT_EQ(arguments.size(), isThird ? 3u : 2u);
        if (isThird) {
            EXPECT_TRUE(isThird(arguments.back()));
        }
    }
    EXPECT_EQ(LiveBlocks(), 0u) << "the library frees the certificate";
}

TEST_F(IdentityClientTest, TwoProxiesOnOneHandleDestroyTheNativeClientOnce)
{
    Entries entries;
    auto first = IIdentityServiceService::createService(hub);
    // Makes a second proxy for the same native client; no second creation takes place.
    auto second = ObjectStore::FromHandle<IIdentityServiceService>(first->GetHandle());
    // Counted while both proxies live, so the drop by exactly one can be pinned to the last reset.
    const auto objects = native::control::LiveObjects();

    first.reset();
    EXPECT_EQ(entries.Count("destroy"), 0u);
    EXPECT_EQ(native::control::LiveObjects(), objects);

    second.reset();
    EXPECT_EQ(entries.Count("destroy"), 1u);
    EXPECT_EQ(native::control::LiveObjects(), objects - 1);
}

TEST_F(IdentityClientTest, AnAnswerBringsBothItsResponseAndItsErrorAtThePumpOfTheCallsGroup)
{
    // Must be prepared before the call. Response and error are both filled, so a bridge that
    // dropped one when the other is present would fail here.
    native::identity::AnswerNext<GetPidResponse>(
        std::string(kEntry) + "getPid",
        GetPidResponse{PidType{.email = "wren@example.test", .extendStatus = ExtendStatus{.inCompletePhone = "1"}}},
        Error{.domain = "velk.kivoid", .code = 409, .reason = "partial"});
    support::Reports<GetPidResponse, Error> reports;
    const auto client = IIdentityServiceService::createService(hub);
    client->getPid(GetPidRequest{.pids = "7"}, reports.InGroup(12), std::nullopt);

    // The call was made in group 12, so pumping group 11 must leave its answer waiting.
    hub->invokeCallbacks(11);
    EXPECT_TRUE(reports.all.empty());
    hub->invokeCallbacks(12);

    const auto [response, error] = reports.Take();
    ASSERT_TRUE(response && response->content);
    EXPECT_EQ(response->content->email, "wren@example.test");
    EXPECT_EQ(response->content->extendStatus->inCompletePhone, "1");
    EXPECT_THAT(error, IsError(409));
    EXPECT_EQ(LiveBlocks(), 0u);
}

TEST_F(IdentityClientTest, ACallWithoutAnActionIsRefusedBeforeItsRequestIsWritten)
{
    Entries entries;
    const auto client = IIdentityServiceService::createService(hub);
    // Forgets the creation, so that an empty list below proves the refused call never reached the
    // library.
    entries.seen.clear();

    EXPECT_THROW(client->putUserPhoneNumber(PutUserPhoneNumberRequest{.content = PidType{.password = "hunter-2"}},
                                            Callback<PutUserPhoneNumberResponse, Error>{}, std::nullopt),
                 std::invalid_argument);
    EXPECT_TRUE(entries.seen.empty());
    EXPECT_EQ(LiveBlocks(), 0u);
    // The refusal must also come without a pinned token, since no answer would ever arrive to
    // release it.
    EXPECT_EQ(CallbackHelper::PinnedCount(), 0u);
}

TEST_F(IdentityClientTest, EachTokenIsReleasedOnceWhenTheClientOrTheHubGoesFirst)
{
    support::Reports<DeleteRelationshipResponse, Error> reports;
    auto client = IIdentityServiceService::createService(hub);
    client->deleteRelationship(DeleteRelationshipRequest{}, reports, std::nullopt);
    // The client goes while its answer is still pending. The token must stay pinned until the pump
    // has delivered that answer.
    client.reset();
    EXPECT_EQ(CallbackHelper::PinnedCount(), 1u);
    Pump();
    // No answer was prepared for this call, so it reports NOT_IMPLEMENTED.
    EXPECT_THAT(std::get<1>(reports.Take()), IsError(Code::NOT_IMPLEMENTED));
    EXPECT_EQ(CallbackHelper::PinnedCount(), 0u);

    client = IIdentityServiceService::createService(hub);
    client->deleteRelationship(std::nullopt, reports, std::nullopt);
    // Now the hub goes first, with an answer pending. Its end must release the token without
    // running the callback, and pumping the new hub must not bring the old answer back.
    Restart();
    EXPECT_EQ(CallbackHelper::PinnedCount(), 0u);
    Pump();
    EXPECT_TRUE(reports.all.empty());
}

// The library has no client under the handle: the call still answers, at the next pump, so nobody waits for ever.
TEST_F(IdentityClientTest, ACallOnAClientThatTheLibraryDoesNotKnowFailsAtTheNextPump)
{
    auto client = IIdentityServiceService::createService(hub);
    // Far enough from the one handle in use to name no client.
    const auto stranger = ObjectStore::FromHandle<IIdentityServiceService>(client->GetHandle() + 1000);
    client.reset(); // and one that the library has destroyed
    for (const auto& unknown :
         {stranger, ObjectStore::FromHandle<IIdentityServiceService>(stranger->GetHandle() - 1000)}) {
        support::Reports<GetPidResponse, Error> reports;
        unknown->getPid(GetPidRequest{.pids = "7"}, reports.InGroup(3), std::nullopt);
        EXPECT_TRUE(reports.all.empty());
        // The failure is queued in the call's own group 3, like a real answer, and not reported
        // from inside the call.
        hub->invokeCallbacks(3);
        const auto [response, error] = reports.Take();
        EXPECT_EQ(response, std::nullopt);
        EXPECT_THAT(error, IsError(Code::NOT_AVAILABLE));
    }
    EXPECT_EQ(CallbackHelper::PinnedCount(), 0u);
}

TEST_F(IdentityClientTest, AResultForAnUnknownTokenIsFreedAndWarnedOfAndRunsNothing)
{
    Entries entries;
    const auto client = IIdentityServiceService::createService(hub);
    support::Reports<GetSecurityStateResponse, Error> reports;
    client->getSecurityState(GetSecurityStateRequest{}, reports, std::nullopt);
    // Takes the bridge's own callback function and the token out of the recorded call, words 2 and
    // 4, to play the library's part by hand.
    const auto thunk = reinterpret_cast<void (*)(Token, Block, Block)>(entries.seen.back().second[2]);
    const auto token = static_cast<Token>(entries.seen.back().second[4]);

    // No call holds the next token. Both blocks pass to the callback function, which has to free
    // them although it finds nobody to tell.
    thunk(token + 1, MarshalUtility::Serialize(GetSecurityStateResponse{AuthSecurityType{}}),
          MarshalUtility::Serialize(Error{.domain = "velk.kivoid", .code = 1}));

    EXPECT_TRUE(reports.all.empty());
    EXPECT_EQ(LiveBlocks(), 0u);
    // Taking the warning also empties the list, which the fixture's destructor requires to be
    // empty.
    EXPECT_THAT(TakeWarnings(), testing::ElementsAre(testing::HasSubstr(std::to_string(token + 1))));
    // The true token was left untouched by the false result, so the real answer still arrives,
    // once.
    Pump();
    EXPECT_EQ(reports.all.size(), 1u);
}

TEST_F(IdentityClientTest, TheLibraryNamesItsServiceAndItsModel)
{
    EXPECT_EQ(IIdentityServiceService::getIdentityServiceServiceId(), IIdentityServiceService::kServiceId);
    EXPECT_EQ(ConfigBinding::getPackageName(), IIdentityServiceService::kDiscoveryEndpointConfig);
    // Only asks that a version is there and not empty, so a new version does not break the test.
    EXPECT_THAT(ConfigBinding::getPackageVersion(), testing::Optional(testing::Not(testing::IsEmpty())));
    EXPECT_EQ(LiveBlocks(), 0u);
}

} // namespace
} // namespace velk::kivoid::grpc::model

#include "sdk/bridge/interop/Call.h"
#include "sdk/bridge/interop/CallbackHelper.h"
#include "sdk/foundation/IdentityService.h"
#include "sdk/foundation/network/NetworkReachabilityService.h"
#include "sdk/foundation/persistence/PersistenceService.h"
#include "sdk/support/Bytes.h"
#include "sdk/support/SdkTest.h"

namespace velk {
namespace {

using namespace foundation;
using Status = IIdentityService::Status;

class Callbacks : public support::SdkTest {
protected:
    /// Each call's arguments, as words.
    std::vector<std::pair<std::string, std::vector<std::uint64_t>>> Calls()
    {
        const std::lock_guard lock(m_lock);
        return m_calls;
    }

    void SetUp() override
    {
        native::control::SetSpy([this](std::string_view entry, std::span<const std::uint64_t> arguments) {
            const std::lock_guard lock(m_lock);
            m_calls.emplace_back(std::string(entry), std::vector(arguments.begin(), arguments.end()));
        });
    }

private:
    std::mutex m_lock;
    std::vector<std::pair<std::string, std::vector<std::uint64_t>>> m_calls;
};

TEST_F(Callbacks, CrossAsThunkGroupAndTokenAfterTheArguments)
{
    const auto identity = hub->getIdentityService();
    identity->addStatusUpdateCallback({[](Status, std::uint32_t) {}});
    identity->addStatusUpdateCallback({[](Status, std::uint32_t) {}, 396});

    const auto calls = Calls();
    ASSERT_EQ(calls.size(), 3u);
    const auto& [entry, withoutGroup] = calls[1];
    const auto& withGroup = calls[2].second;
    EXPECT_EQ(entry, "velk_foundation_IIdentityService_addStatusUpdateCallback");
    ASSERT_EQ(withoutGroup.size(), 4u);
    EXPECT_EQ(withoutGroup[0], static_cast<std::uint64_t>(identity->GetHandle()));
    EXPECT_NE(withoutGroup[1], 0u);
    EXPECT_EQ(withoutGroup[2], 0u);
    EXPECT_EQ(withGroup[2], 396u);
    EXPECT_NE(withoutGroup[3], withGroup[3]);
    EXPECT_EQ(CallbackHelper::PinnedCount(), 2u);
}

TEST_F(Callbacks, WithoutAnActionAreRefusedBeforeAnythingCrosses)
{
    const auto persistence = hub->getPersistenceService();
    const auto before = Calls().size();
    EXPECT_THROW(persistence->checkContainerExistence("a name", Callback<bool, Error>()), std::invalid_argument);
    EXPECT_EQ(Calls().size(), before);
    EXPECT_EQ(support::ledger::LiveBlocks(), 0u);
    EXPECT_EQ(CallbackHelper::PinnedCount(), 0u);
}

TEST_F(Callbacks, ATokenReleasedTwiceOnlyWarns)
{
    const Token token = CallbackHelper::StoreCallback(Callback<>([] {}));
    CallbackHelper::ReleaseHandle(token);
    CallbackHelper::ReleaseHandle(token);
    EXPECT_THAT(TakeWarnings(),
                testing::ElementsAre("Could not find handlePtr '" + std::to_string(token) + "' in handle set."));
}

TEST_F(Callbacks, AnErrorIsDecodedAndFreedAndANullOneIsSuccess)
{
    std::vector<Maybe<Error>> errors;
    const Token token =
        CallbackHelper::StoreCallback(Callback<Error>([&](Maybe<Error> error) { errors.push_back(std::move(error)); }));
    crossing::Thunk<Error>(token, nullptr);
    crossing::Thunk<Error>(token, MarshalUtility::Serialize(Error{.domain = "here", .code = 3}));
    CallbackHelper::ReleaseHandle(token);

    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0], std::nullopt);
    EXPECT_THAT(errors[1], support::IsError(3));
    EXPECT_EQ(errors[1]->domain, "here");
}

TEST_F(Callbacks, WhatAnActionThrowsComesOutOfThePump)
{
    int reports = 0;
    hub->getIdentityService()->addStatusUpdateCallback({[&](Status status, std::uint32_t) {
        ++reports;
        if (status == Status::CONFLICT)
            throw std::runtime_error("conflict");
    }});
    hub->getIdentityService()->updateStatus(Status::CONFLICT, 0);
    hub->getIdentityService()->updateStatus(Status::READY, 0);

    EXPECT_THROW(hub->invokeCallbacks(), std::runtime_error);
    EXPECT_EQ(reports, 2);
    hub->getIdentityService()->updateStatus(Status::READY, 0);
    EXPECT_NO_THROW(hub->invokeCallbacks());
    EXPECT_EQ(reports, 3);
}

TEST_F(Callbacks, AnActionMayCallTheSdkAndDropTheLastWrapperOfItsService)
{
    auto identity = hub->getIdentityService();
    Status seen{};
    identity->addStatusUpdateCallback({[&](Status, std::uint32_t user) {
        identity.reset();
        seen = hub->getIdentityService()->getStatus(user);
        hub->invokeCallbacks();
    }});
    identity->updateStatus(Status::READY, 2);
    Pump();
    EXPECT_EQ(identity, nullptr);
    EXPECT_EQ(seen, Status::READY);
}

TEST_F(Callbacks, AreDeliveredOnlyWithTheirGroup)
{
    support::Reports<Status, std::uint32_t> ofGroup7;
    support::Reports<Status, std::uint32_t> ofGroup8;
    hub->getIdentityService()->addStatusUpdateCallback(ofGroup7.InGroup(7));
    hub->getIdentityService()->addStatusUpdateCallback(ofGroup8.InGroup(8));
    hub->getIdentityService()->updateStatus(Status::READY, 0);

    hub->invokeCallbacks(8);
    EXPECT_THAT(ofGroup7.all, testing::IsEmpty());
    EXPECT_EQ(ofGroup8.all.size(), 1u);
    hub->invokeCallbacks(7);
    EXPECT_EQ(ofGroup7.all.size(), 1u);
}

TEST_F(Callbacks, AListenerIsNoAnswerAwaitedAndAnAnswerIsAwaitedUntilItIsDelivered)
{
    support::Reports<Status, std::uint32_t> updates;
    hub->getIdentityService()->addStatusUpdateCallback(updates);
    support::Reports<NetworkStatus> reachability;
    const auto network = INetworkReachabilityService::createService(hub);
    network->registerNetworkStatusUpdateCallback(reachability);
    hub->getPersistenceService()->initializeWithStreamDelegate(nullptr);
    EXPECT_EQ(CallbackHelper::AwaitedCount(), 0u) << "a listener awaits nothing";
    support::Reports<IPersistenceContainer, Error> opened;
    hub->getPersistenceService()->requestContainer("awaited", false, opened);
    EXPECT_EQ(CallbackHelper::AwaitedCount(), 1u);
    Pump();
    EXPECT_EQ(opened.all.size(), 1u);
    EXPECT_EQ(CallbackHelper::AwaitedCount(), 0u);
    EXPECT_GE(CallbackHelper::PinnedCount(), 1u) << "the listener is kept";
}

} // namespace
} // namespace velk

/*
 * Checks that what is known of a user belongs to the hub and to one numbered slot, not to the
 * wrapper through which it was set. The tests therefore write through a temporary service and read
 * through another one. A restart forgets all of it, and status updates wait for invokeCallbacks
 * before a listener hears them.
 */
#include "sdk/foundation/IdentityService.h"
#include "sdk/support/SdkTest.h"

namespace velk::foundation {
namespace {

using Status = IIdentityService::Status;
using IdentityTest = support::SdkTest;

TEST_F(IdentityTest, ANewHubHasNobodySignedIn)
{
    // Signs slot 0 in first, so that the restart has something to forget.
    hub->getIdentityService()->updateStatus(Status::READY, 0);
    Restart();

    const auto identity = hub->getIdentityService();
    EXPECT_EQ(identity->getStatus(0), Status::UNUSED);
    EXPECT_FALSE(identity->isAuthenticated(0));
    EXPECT_FALSE(identity->getTokenInfo(0));
    EXPECT_FALSE(identity->getPersonaInfoList(0));
    EXPECT_EQ(identity->getUserId(0), std::nullopt);
}

TEST_F(IdentityTest, EachSlotKeepsItsOwnFactsThroughTemporaryWrappers)
{
    // Fills slot 1 only, as slot 0 must still be empty at the end. The time, 1LL << 40, does not
    // fit into 32 bits, so a narrower crossing would lose it.
    hub->getIdentityService()->setTokenInfo({{.clientId = "client",
                                              .expirationTime = 1LL << 40,
                                              .userId = "77",
                                              .isUnderage = true,
                                              .authenticators = {{{"mail", "9"}}}}},
                                            1);
    // Comes after the token info and must not undo it. The "é" takes two bytes in UTF-8, so a
    // length counted in characters would cut the token.
    hub->getIdentityService()->setAccessToken("é-token", 1);
    hub->getIdentityService()->setPersonaInfo({{.displayName = "Robin", .visible = true, .status = "ACTIVE"}}, 1);

    const auto identity = IdentityService::getService(hub);
    EXPECT_EQ(identity->getAccessToken(1), "é-token");
    EXPECT_EQ(identity->getTokenClientId(1), "client");
    EXPECT_EQ(identity->getExpirationTime(1), 1LL << 40);
    EXPECT_EQ(identity->getUserId(1), "77");
    EXPECT_TRUE(identity->isUnderage(1));
    EXPECT_EQ(identity->getTokenInfo(1)->authenticators->at(0).pidId, "9");
    EXPECT_EQ(identity->getDisplayName(1), "Robin");
    EXPECT_EQ(identity->getPersonaStatus(1), "ACTIVE");
    EXPECT_TRUE(identity->getPersonaVisibility(1));
    EXPECT_FALSE(identity->getTokenInfo(0));
}

TEST_F(IdentityTest, AListenerHearsEveryUpdateEvenOfAnUnknownStatus)
{
    support::Reports<Status, std::uint32_t> updates;
    hub->getIdentityService()->addStatusUpdateCallback(updates);
    hub->getIdentityService()->updateStatus(Status::READY, 0);
    hub->getIdentityService()->updateStatus(Status{99}, 3);
    // Idle alone must not deliver; both updates wait, in order, for invokeCallbacks.
    hub->idle();
    EXPECT_TRUE(updates.all.empty());

    hub->invokeCallbacks();
    EXPECT_THAT(updates.all, testing::ElementsAre(std::tuple(Status::READY, 0u), std::tuple(Status{99}, 3u)));
    // The unknown status went to slot 3, so slot 0 is still READY and counts as signed in.
    EXPECT_TRUE(hub->getIdentityService()->isAuthenticated(0));
}

} // namespace
} // namespace velk::foundation

/*
 * Opens the bid window through OpenAddToSet for a player, then for a coach, and checks which form
 * each gets and how the player's rating rows are filled. The price field must stay hidden for
 * both.
 */
#include "cardteam/detail/DetailTest.h"

namespace trelm {
namespace {

/// The bid window over the set binder view: a player card gets its pages, any other card the single view.
class AddToSetFormTest : public DetailTest {};

TEST_F(AddToSetFormTest, APlayerGetsItsPagesAndACoachTheSingleCardWithoutAPrice)
{
    OpenScene<PlayerDetailScreen>("detail/DetailScene.qml", "detail");
    const auto player = FirstOfType(ECardType::CARDTYPE_PLAYER);
    PlaceBidPopup* window = OpenAddToSet(player);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isPaged());
    EXPECT_TRUE(driver->Shows("addToSetPager"));
    EXPECT_EQ(window->playerAddToSetUICard()->playerCard(), player);
    EXPECT_EQ(window->secondName(), player->SecondName);
    EXPECT_EQ(window->attributeRows().size(), 8) << "as many ratings as rows fill every row";
    EXPECT_FALSE(driver->Shows("placeBidPrice"));
    // The player's window is closed first, so that the pager and price checks for the coach do not
    // see it.
    window->OnClick_Close();
    driver->Settle(1);

    const auto coach = FirstOfType(ECardType::CARDTYPE_COACH);
    window = OpenAddToSet(coach);
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->isPaged());
    EXPECT_FALSE(driver->Shows("addToSetPager"));
    EXPECT_EQ(window->playerBidUICard()->playerCard(), coach);
    driver->Expect("confirmBidButton");
    EXPECT_FALSE(driver->Shows("placeBidPrice"));
}

TEST_F(AddToSetFormTest, APositionWithMoreRatingsThanRowsFillsNone)
{
    OpenScene<PlayerDetailScreen>("detail/DetailScene.qml", "detail");
    const auto player = FirstOfType(ECardType::CARDTYPE_PLAYER);
    // The position number is an offset into the list, not a key: position 1 takes the second
    // entry. The reference reaches the shared static info, so the rating added next is there when
    // the window opens. The first test counts eight rows for a player, and a ninth rating must
    // empty them all, not drop one.
    auto& ratings = (data->staticInfo->PositionKeyAttributes.begin() + player->CardData.Value->Position)->second;
    ratings.push_back(PlayerAttribute::ATTRIBUTE_INJURY);
    PlaceBidPopup* window = OpenAddToSet(player);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isPaged());
    EXPECT_TRUE(window->attributeRows().isEmpty());
    EXPECT_FALSE(window->heightText().isEmpty()) << "the measures need no rows";
}

} // namespace
} // namespace trelm

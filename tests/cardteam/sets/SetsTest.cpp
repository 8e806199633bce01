/*
 * Walks the sets area through taps on a fake device and checks both what the screens show and
 * which requests go out. Two tests without a scene check how slot data is summed up and how the
 * body of an addition is built. The others share a fixture that plays the navigation: one stack of
 * states and one of their data grow and shrink together, and the loader is told of each step. A
 * scene test opens the list, then a set by its title, and only then taps further; a held or
 * failing request is arranged before the step that sends it.
 */
#include "cardteam/packs/CardTeamExchange.h"

#include "cardteam/reward/RewardScreen.h"
#include "cardteam/sets/SetAddition.h"
#include "cardteam/sets/SetCardGroup.h"
#include "cardteam/sets/SetDetailLoader.h"
#include "cardteam/sets/SetProgress.h"
#include "cardteam/sets/SetsBinderView.h"
#include "cardteam/sets/SetsLoader.h"
#include "cardteam/sets/SetsRedeemScreen.h"
#include "cardteam/sets/SetsUICard.h"

#include "engine/scene/Template.h"

#include "ui/FakeDevice.h"

namespace trelm {
namespace {

using Api = NetworkConfig::NetworkAPIs;

/// The sets area, its states entered as the navigation would: the set detail fetches its set on entry and on
/// every return, as its state does.
class SetsTest : public CardTeamExchange {
protected:
    // Pairs with the single default entry in `stored`, so both stacks start at the same height and
    // the browse state lies at the bottom.
    SetsTest() { states = {EStateKey::SetsBrowse}; }

    /// The sets in the whole width, or in that many units of it.
    void OpenSets(double width = 0)
    {
        Open("sets/SetsScene.qml");
        // The width has to stand before Initialize fills the list. Zero leaves the scene's own
        // width.
        if (width > 0)
            root->setProperty("setsWidth", width);
        sets = root->findChild<SetsLoader*>("sets");
        reward = root->findChild<RewardScreen*>("reward");
        sets->Initialize(true);
        driver->Settle();
        driver->Expect("setTile");
        driver->Wait(1);
    }

    void Enter(EStateKey key, const StateAdditionalData& data) override
    {
        // Both stacks are pushed before anything is shown, because FetchDetail reads its data from
        // the top of `stored`.
        states.push_back(key);
        stored.push_back(data);
        if (key == EStateKey::SetDetail) {
            sets->SwitchSetState(EStateKey::SetsBrowse, false, false);
            FetchDetail(true);
        } else if (key == EStateKey::Reward) {
            // The reward screen is separate from the sets loader, so it is shown and filled
            // directly, without a SwitchSetState.
            reward->setVisible(true);
            reward->PopulateReward(key, data, true);
        } else {
            // The binder view and the redeem screen are opened from a set, so the detail is
            // switched off before the new state is switched on with its data.
            sets->SwitchSetState(EStateKey::SetDetail, false, false);
            sets->SwitchSetState(key, true, true, data);
        }
    }

    /// Steps back to the left state's return key, as the state machine does.
    void Leave() override
    {
        // Copied before the loop, which pops the very entry that holds it.
        const EStateKey to = stored.back().Key;
        // Pops at least one state, so a state above the browse one is needed. With browse, detail,
        // redeem and reward on the stack and a return key of browse, three are popped. A key of
        // None takes one step only, and a key that is not on the stack ends at the bottom state.
        do {
            const EStateKey key = states.back();
            states.pop_back();
            stored.pop_back();
            if (key == EStateKey::Reward) {
                reward->setVisible(false);
                reward->OnExit();
            } else {
                sets->SwitchSetState(key, false, false);
            }
        } while (states.size() > 1 && states.back() != to && to != EStateKey::None);
        // The state that comes back on top is filled anew: the detail fetches its set, while the
        // browse list is shown and initialized with false, as this is a return and not a first
        // entry.
        if (states.back() == EStateKey::SetDetail) {
            FetchDetail(false);
        } else if (states.back() == EStateKey::SetsBrowse) {
            sets->SwitchSetState(EStateKey::SetsBrowse, true, false);
            sets->Initialize(false);
        }
    }

    // Changes only the key that the next Leave reads, so the step back ends elsewhere while both
    // stacks stay as they are.
    void UpdateBack(EStateKey key) override { stored.back().Key = key; }

    // Nothing is pushed or popped here; the set is fetched again only if its detail is on top.
    void Resume() override
    {
        if (states.back() == EStateKey::SetDetail)
            FetchDetail(false);
    }

    void FetchDetail(bool isEnterState)
    {
        // The top entry must hold the data of a set's detail, so this is called only while that
        // state is on top.
        auto data = stored.back().As<SetDetailsScreenData>();
        const auto reply = Reply<SetDetails>("Mobile_GetCardSetData", {{"cardSetId", data->Set->CardInstanceId}});
        // The fetched set replaces the one inside the stored slot data before the screen loads, so
        // a later fetch or return starts from the newest contents.
        data->SlotData->cardSetData = reply->CardSetData;
        sets->LoadSetDetailScreen(data, isEnterState);
    }

    /// Taps the set of that title in the list.
    void OpenSet(const QString& title)
    {
        const auto& items = sets->items();
        const auto found = std::ranges::find_if(
            items, [&](const auto& item) { return item->SlotData->cardSetData->StaticData.Title == title; });
        // A failed ASSERT leaves only this helper, and the calling test runs on.
        ASSERT_NE(found, items.end()) << title.toStdString();
        // Tile names count from 1 and the iterator distance from 0: the first item is setTile[1].
        // This relies on the tiles being found in the order of the items.
        driver->Tap(QString("setTile[%1]").arg(found - items.begin() + 1));
        driver->Settle();
        driver->Expect("setDetailGrid");
    }

    QString Progress() { return driver->Find("setDetailProgress")->property("text").toString(); }

    // Waits on both sides of the tap, so callers can go straight on to the next step.
    void Confirm(const QString& button)
    {
        driver->Wait(0.3);
        driver->Tap(button);
        driver->Wait(0.5); // the popup's closing look
    }

    // Both pointers are null until OpenSets finds the objects in the scene, which keeps owning
    // them. The paging test opens its scene itself and sets only this one.
    SetsLoader* sets = nullptr;
    RewardScreen* reward = nullptr;
    std::vector<StateAdditionalData> stored{StateAdditionalData()};
};

TEST(SetSlots, FollowTheSetsOwnSlotOrderAndCarryOnlyTheCardAndItsSlot)
{
    CardSetData data;
    const auto slot = [](int id, std::vector<CardSetSlotPosition> positions) {
        Slot made;
        made.SlotId = id;
        made.CardSetSlotPositions = std::move(positions);
        return made;
    };
    // The order 7, 3, 5 is neither ascending nor that of the filled slots below, so a summary in
    // any other order fails.
    data.StaticData.Slots = {slot(7, {}), slot(3, {}), slot(5, {})};
    // Slot 3 carries a position of 2 and a suggestion flag, so that the test can see both dropped
    // from the summary.
    data.Slots = {{"3", slot(3, {{.CardInstanceId = 31, .SlotId = 3, .SlotPosition = 2, .IsSuggestion = true}})},
                  {"5", slot(5, {{.CardInstanceId = 0, .SlotId = 5}})},
                  {"7", slot(7, {{.CardInstanceId = 71, .SlotId = 7}, {.CardInstanceId = 72, .SlotId = 7}})}};
    Set set;
    set.Description = "Gold rush";

    const auto summary = GetSlotData(data, set);
    std::vector<qint64> cards;
    for (const CardSetSlotPosition& position : summary->Slots) {
        cards.push_back(position.CardInstanceId);
        EXPECT_EQ(position.SlotPosition, 0);
        EXPECT_FALSE(position.IsSuggestion);
    }
    // Slot 7 gives 71 and 72, slot 3 gives 31, and slot 5 gives its empty position as 0.
    EXPECT_EQ(cards, (std::vector<qint64>{71, 72, 31, 0}));
    EXPECT_EQ(summary->Slots[2].SlotId, 3);
    // The empty position counts too: 2 + 1 + 1.
    EXPECT_EQ(summary->Count, 4);
    // The suggestion is not lost with its flag: the card's id moves to this list, as text.
    EXPECT_EQ(summary->SuggestedSlotsInstanceIds, std::vector<QString>{"31"});
    EXPECT_EQ(summary->Description, "Gold rush");
}

TEST(SetAddition, APickedPositionGoesOutWithItsOwnFlags)
{
    // Slot 4: position 0 empty, 1 suggested and known elsewhere, 2 empty and a wildcard elsewhere, 3 taken.
    SetDetailData set;
    set.cardSetData = std::make_shared<CardSetData>();
    Slot slot;
    slot.SlotId = 4;
    slot.CardSetSlotPositions = {
        {.CardInstanceId = 0, .SlotId = 4, .SlotPosition = 0},
        {.CardInstanceId = 41, .SlotId = 4, .IsEligibleForOtherSets = true, .SlotPosition = 1, .IsSuggestion = true},
        {.CardInstanceId = 0, .SlotId = 4, .SlotPosition = 2, .IsEligibleForWildCardInOtherSets = true},
        {.CardInstanceId = 43,
         .SlotId = 4,
         .IsEligibleForOtherSets = true,
         .SlotPosition = 3,
         .IsEligibleForWildCardInOtherSets = true},
    };
    set.cardSetData->Slots = {{"4", slot}};
    PlayerCard card;
    card.CardInstanceId = 900;
    // The chosen entry decides the set id of the body and the slot that the card goes into.
    const EligibleCardSet chosen{.CardSetId = 12, .CardSetName = "Rising Star", .SlotId = 4};

    const struct {
        int picked;
        int position;
        bool otherSets, wildcard;
    } cases[] = {
        {-1, 0, false, false}, // none picked: the first free position
        {1, 1, true, false},   {2, 2, false, true},
        {0, 0, false, false},  {7, 7, false, false}, // a position the slot does not list: the first free one's flags
    };
    for (const auto& [picked, at, otherSets, wildcard] : cases) {
        SCOPED_TRACE(picked);
        // For a pick of 7 the body keeps position 7 but takes its flags from position 0, the first
        // free one, so both are false.
        const auto body = AddToSetBody(set, card, chosen, picked);
        ASSERT_TRUE(body);
        EXPECT_EQ(body->CardSetId, 12);
        // Slots are keyed by their id as text, in the body as in the set.
        const auto* items = body->ItemsToAdd.Find("4");
        ASSERT_NE(items, nullptr);
        ASSERT_EQ(items->CardSetSlotPositions.size(), 1u);
        const CardSetSlotPosition& sent = items->CardSetSlotPositions[0];
        EXPECT_EQ(sent.CardInstanceId, 900);
        EXPECT_EQ(sent.SlotPosition, at);
        EXPECT_EQ(sent.IsEligibleForOtherSets, otherSets);
        EXPECT_EQ(sent.IsEligibleForWildCardInOtherSets, wildcard);
        // Holds for position 1 as well, although the set marks that one as a suggestion: a card
        // that is sent counts as placed.
        EXPECT_FALSE(sent.IsSuggestion);
    }

    // A slot with no free position takes nothing.
    for (auto& position : set.cardSetData->Slots.Find("4")->CardSetSlotPositions) {
        // Gives the positions the ids 50 to 53 and clears the suggestions, since a position with
        // id 0 would still be free. Even an explicit pick then yields no body.
        position.CardInstanceId = 50 + position.SlotPosition;
        position.IsSuggestion = false;
    }
    EXPECT_FALSE(AddToSetBody(set, card, chosen, 1));
}

TEST_F(SetsTest, ASetIsFilledFromTheBinderAndHasACardTakenOut)
{
    const LogLines log;
    OpenSets();
    OpenSet("Rising Star");
    EXPECT_EQ(Progress(), "3/4");
    const auto& tiles = sets->setDetailLoader()->tiles();
    const auto suggested = std::ranges::find(tiles, PlayerCardActionType::AddFromBinder, &SetPositionTile::action);
    ASSERT_NE(suggested, tiles.end());
    // The values are copied now, because the set is fetched again after the addition and its tiles
    // may then stand for other positions.
    const int slot = (*suggested)->slotId;
    const int position = (*suggested)->slotPosition;
    // A flag that the tile leaves unset is expected to go out as false.
    const bool otherSets = (*suggested)->usedInAnotherSet.value_or(false);
    const bool wildcard = (*suggested)->isWildCard.value_or(false);

    // The tap goes by name and the search above by action, so both have to arrive at the same tile
    // for the slot and position to match below.
    driver->Tap("setPositionSuggested");
    Confirm("button1");
    ASSERT_EQ(states.back(), EStateKey::SetsBinderViewState);
    driver->Expect("setBinderCard");
    ShotBoth("sets-binder-view");
    driver->Tap("setBinderCard");
    driver->Wait(0.6);
    ShotBoth("sets-add-to-set");
    Confirm("confirmBidButton");
    driver->Settle();

    const auto added = Sent("Mobile_AddItemsToCardSet");
    ASSERT_EQ(added.size(), 1u);
    const auto& items = added[0]["itemsToAdd"];
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items.begin().key(), std::to_string(slot)) << "the slot of the tile tapped";
    const auto& positions = items.begin().value()["cardSetSlotPositions"];
    EXPECT_EQ(positions[0]["SlotId"].get<int>(), slot);
    EXPECT_EQ(positions[0]["SlotPosition"].get<int>(), position) << "the tile's own place within its slot";
    EXPECT_FALSE(positions[0]["IsSuggestion"].get<bool>());
    EXPECT_EQ(positions[0]["IsEligibleForOtherSets"].get<bool>(), otherSets) << "the tapped position's own flags";
    EXPECT_EQ(positions[0]["IsEligibleForWildCardInOtherSets"].get<bool>(), wildcard);
    // No slot is left waiting for a card once the addition is done.
    EXPECT_EQ(sets->setDetailLoader()->CurrentAddToSetSlotIndex, -1);
    EXPECT_EQ(states.back(), EStateKey::SetDetail) << "back to the set, past the binder view";
    driver->Expect("\"Card added to the set\"");
    EXPECT_TRUE(log.Has("Add Card from Binder confirmed. Network call to add the card would be made here."));

    // Take the placed card out again.
    const int placedBefore = int(std::ranges::count(tiles, PlayerCardActionType::RemoveCardFromSet,
                                                    [](const auto& tile) { return tile->action; }));
    // The removal takes two popups: button2 of the first takes the card out, and button1 of the
    // second closes the message.
    driver->Tap("setPositionPlaced");
    Confirm("button2");
    driver->Expect("\"The card is back in your binder.\"");
    Confirm("button1");
    // The tiles are read from the loader again, as the removal changes what they offer.
    const int placedAfter =
        int(std::ranges::count(sets->setDetailLoader()->tiles(), PlayerCardActionType::RemoveCardFromSet,
                               [](const auto& tile) { return tile->action; }));
    EXPECT_EQ(placedAfter, placedBefore - 1);
    ASSERT_EQ(Sent("Mobile_RemoveItemsFromCardSet").size(), 1u);
    EXPECT_TRUE(log.Has("Remove Card confirmed. Network call to remove the card would be made here."));
    EXPECT_TRUE(log.Has("[SetsRedeemScreen] RemoveCard result: True"));
    driver->Tap("setPositionSuggested"); // the app still answers
    driver->Expect("\"Add from binder\"");
}

TEST_F(SetsTest, TheSetBinderViewSortsItsCardsOnThePhoneWithoutAskingAgain)
{
    OpenSets();
    OpenSet("Rising Star");
    driver->Tap("setPositionSuggested");
    Confirm("button1");
    driver->Expect("setBinderCard");
    const SetsBinderView* view = sets->binderView();
    ASSERT_GT(view->binderData().Deck.size(), 2u);
    // Counted after the binder's cards have arrived, so any request for a page beyond this number
    // would come from the sorting.
    const size_t asked = Sent("Mobile_GetBinderPage").size();

    // The binder's sort types and how each orders the cards, with equal keys in the order they came.
    const auto ordered = [view](auto key, bool ascending) {
        const auto& deck = view->binderData().Deck;
        // is_sorted fails only where a card should stand strictly before its left neighbour, so
        // equal keys pass: tiers 5, 5, 3 count as descending.
        return std::ranges::is_sorted(
            deck, [&](const auto& a, const auto& b) { return ascending ? key(*a) < key(*b) : key(*b) < key(*a); });
    };
    driver->Tap("setBinderSort");
    driver->Wait(0.5);
    driver->Tap("\"TIER\"");
    // The grid is looked at twice: after this wait it must still be empty, and after the next one
    // the sorted cards are back.
    driver->Wait(1);
    EXPECT_FALSE(driver->Shows("setBinderCard")) << "a sort chosen empties the grid for a while";
    driver->Wait(1.5);
    driver->Settle();
    EXPECT_TRUE(ordered([](const PlayerCard& card) { return card.Tier; }, false)) << "descending by default";

    // Only the direction is changed here, and the check below still goes by tier, so the chosen
    // sort type has to survive.
    driver->Tap("setBinderOrder");
    driver->Wait(0.5);
    driver->Tap("\"Ascending\"");
    driver->Wait(2.5);
    driver->Settle();
    EXPECT_TRUE(ordered([](const PlayerCard& card) { return card.Tier; }, true));
    EXPECT_EQ(Sent("Mobile_GetBinderPage").size(), asked) << "sorting asks for nothing";
    driver->Expect("setBinderCard");
}

/// The grid's shown tiles stand whole within it in that many columns of one size, drawn at their design's shape,
/// sharing its width and standing in its middle.
template <typename Tile>
void ExpectFitted(const DynamicScroll* grid, int columns, QSizeF design)
{
    // Grid and tiles are both mapped to scene coordinates, so they can be compared whatever scale
    // lies between them.
    const QRectF box = grid->mapRectToScene(grid->boundingRect());
    std::vector<QRectF> tiles;
    for (const Tile* tile : grid->template findChildren<Tile*>()) {
        // Hidden tiles are left out, since they take no place in the layout.
        if (tile->isVisible())
            tiles.push_back(tile->mapRectToScene(tile->boundingRect()));
    }
    ASSERT_FALSE(tiles.empty());
    std::set<long> lefts;
    // Starts the wrong way round, with the left edge at the far right, so that the first tile sets
    // both.
    double left = box.right(), right = box.left();
    for (const QRectF& tile : tiles) {
        EXPECT_GE(tile.left(), box.left() - 0.5);
        EXPECT_LE(tile.right(), box.right() + 0.5) << "every tile stands whole within the grid";
        EXPECT_NEAR(tile.width(), tiles[0].width(), 0.5);
        // Compares the shape and not the size: a design of 300 by 516 asks for a ratio of 1.72 at
        // any width.
        EXPECT_NEAR(tile.height() / tile.width(), design.height() / design.width(), 0.01);
        // Tiles below one another share a rounded left edge and count once, so the size of the set
        // is the number of columns.
        lefts.insert(std::lround(tile.left()));
        left = std::min(left, tile.left());
        right = std::max(right, tile.right());
    }
    EXPECT_EQ(int(lefts.size()), columns);
    // In a grid 700 units wide, three tiles must each be wider than about 163 units.
    EXPECT_GT(tiles[0].width() * columns, box.width() * 0.7) << "the columns share the width";
    EXPECT_NEAR(left - box.left(), box.right() - right, 2) << "the tiles stand in the middle";
}

TEST_F(SetsTest, ASetsPositionsAndTheBindersCardsForOneShareTheWidthTheyAreGiven)
{
    // Narrower than the three columns that the tiles are drawn for.
    OpenSets(720);
    OpenSet("Rising Star");
    driver->Wait(1);
    // With fewer than three positions the grid could not show three columns, and the check below
    // would fail for the wrong reason.
    ASSERT_GE(sets->setDetailLoader()->tiles().size(), 3u);
    ExpectFitted<SetsUICard>(sets->setDetailLoader()->setScroll(), 3, {300, 516});

    driver->Tap("setPositionSuggested");
    Confirm("button1");
    driver->Expect("setBinderCard");
    driver->Wait(1);
    const SetsBinderView* view = sets->binderView();
    ASSERT_GE(view->binderData().Deck.size(), 3u);
    ExpectFitted<SetsBinderCard>(view->auctionGridScroll(), 3, {300, 420});
    ShotBoth("sets-narrow-binder-view");
}

TEST_F(SetsTest, TheLegendsSayWhatTheMarksMean)
{
    OpenSets();
    driver->Tap("setsLegend");
    driver->Expect("\"Can be completed again after it is redeemed.\"");
    // The bar's two tones: the cards placed, and beyond them the binder's cards that fit, which count as filled.
    EXPECT_TRUE(driver->Shows("\"Positions holding a card placed in the set.\""));
    EXPECT_TRUE(driver->Shows("\"Positions that a card in your binder fits: they count as filled.\""));
    driver->Wait(0.3);
    // The same button closes the legend again, which leaves the list free for the tap on a set.
    driver->Tap("setsLegend");
    driver->Absent("setsLegendPanel");
    driver->Wait(0.5); // the tap's input lock
    OpenSet("Rising Star");
    driver->Tap("setDetailLegend");
    driver->Expect("\"Still missing. Tap to find it in the auctions.\"");
}

TEST_F(SetsTest, TheRedeemScreenHasARowForEachCardItUsesAndEachSetItAffects)
{
    OpenSets();
    OpenSet("Rising Star");
    auto setDetail = sets->setDetailLoader()->setDetails();
    const CardSetData& data = *setDetail->SlotData->cardSetData;
    // Without a conflict the tab of affected sets would have no row to check.
    ASSERT_FALSE(data.Conflicts.empty());
    // Hides the fixture's `held`, the requests kept back, for the length of this test.
    int held = 0;
    bool marked = false;
    for (const auto& entry : data.Slots) {
        for (const CardSetSlotPosition& position : entry.second.CardSetSlotPositions) {
            // A position counts by its card id alone, so a suggested card is included, as the
            // redeem screen uses it too.
            held += position.CardInstanceId != 0 ? 1 : 0;
            marked = marked || (position.CardInstanceId != 0 && position.IsEligibleForWildCardInOtherSets);
        }
    }
    // Opened from an incomplete set: only the way back is offered.
    sets->SwitchSetState(EStateKey::SetsRedeemScreen, true, true, StateAdditionalData(EStateKey::SetDetail, setDetail));
    driver->Settle();
    // The pointer is kept for the whole test, because the same screen is filled a second time
    // further down.
    const SetsRedeemScreen* redeem = sets->redeemScreen();
    EXPECT_EQ(int(redeem->setItemInUses().size()), held) << "placed and suggested cards alike";
    EXPECT_EQ(redeem->setsEffected().size(), data.Conflicts.size());
    EXPECT_TRUE(driver->Shows("redeemCancel"));
    EXPECT_FALSE(driver->Shows("redeemConfirm"));
    ASSERT_TRUE(marked) << "the fixture wants a card that may serve as a wildcard elsewhere";
    EXPECT_TRUE(driver->Shows("redeemItem_wildcard"));
    driver->Tap("redeemAffectedTab");
    driver->Expect(QString("\"%1\"").arg(data.Conflicts.front().Name));
    EXPECT_FALSE(driver->Shows("redeemNoAffected"));

    // Filled again for another set, it keeps no row of the first.
    const auto& items = sets->items();
    const auto complete = std::ranges::find_if(
        items, [](const auto& item) { return item->SlotData->cardSetData->StaticData.Title == "Sunrise Medals"; });
    ASSERT_NE(complete, items.end());
    // The second set must have no conflicts, so that any affected row still shown could only come
    // from the first.
    ASSERT_TRUE((*complete)->SlotData->cardSetData->Conflicts.empty());
    sets->SwitchSetState(EStateKey::SetsRedeemScreen, true, true, StateAdditionalData(EStateKey::SetDetail, *complete));
    driver->Settle();
    EXPECT_TRUE(redeem->setsEffected().empty());
    EXPECT_FALSE(driver->Shows("redeemAffected")) << "no row of the set shown before";
    driver->Tap("redeemAffectedTab");
    driver->Expect("redeemNoAffected");
    EXPECT_TRUE(driver->Shows("redeemConfirm"));
}

TEST_F(SetsTest, ARefusedAdditionSaysWhyAndStays)
{
    OpenSets();
    OpenSet("Rising Star");
    driver->Tap("setPositionSuggested");
    Confirm("button1");
    driver->Expect("setBinderCard");
    // Set only once the binder's cards are shown, and for the addition alone.
    faults[Api::addItemsToCardSet] = Fault::Refusal;
    driver->Tap("setBinderCard");
    Confirm("confirmBidButton");
    driver->Expect(QString("\"%1\"").arg(kRefusal));
    EXPECT_FALSE(driver->Shows("\"Card added to the set\""));
    // A refusal must not step back: the binder view stays on top, and its card can be tapped again
    // after the popup.
    EXPECT_EQ(states.back(), EStateKey::SetsBinderViewState);
    DismissPopup();
    driver->Tap("setBinderCard");
    driver->Expect("\"Add to set\"");
    EXPECT_FALSE(driver->Shows("placeBidPrice")) << "an addition has no price";
}

TEST_F(SetsTest, ACompleteSetIsRedeemedItsRewardsShowAndBackReturnsToTheSets)
{
    const LogLines log;
    OpenSets();
    OpenSet("Sunrise Medals");
    driver->Tap("setRedeem");
    driver->Settle();
    driver->Expect("redeemConfirm");
    ShotBoth("sets-redeem");
    driver->Tap("redeemConfirm");
    Confirm("button1");
    driver->Expect("\"Set redeemed. Your rewards are ready.\"");
    Confirm("button1");
    driver->Settle();
    ASSERT_EQ(states.back(), EStateKey::Reward);
    // The reward's return key names the list, so confirming the rewards passes over the set that
    // was just redeemed.
    EXPECT_EQ(stored.back().Key, EStateKey::SetsBrowse);
    driver->Expect("rewardGridPanel");
    EXPECT_FALSE(reward->rewardCards().empty());
    // Redeeming uses the same request as adding a card; autoComplete is what marks it.
    const auto body = Sent("Mobile_AddItemsToCardSet").back();
    EXPECT_TRUE(body["autoComplete"].get<bool>());
    EXPECT_TRUE(log.Has("Redeem Set confirmed. Network call to redeem the set would be made here."));
    EXPECT_TRUE(log.Has("[SetsRedeemScreen] RedeemSet result: True"));
    driver->Tap("rewardConfirm");
    driver->Settle();
    EXPECT_EQ(states.back(), EStateKey::SetsBrowse);
    driver->Expect("setsGrid");
}

TEST_F(SetsTest, ARedeemThatWinsNothingSaysSoAndGoesBackToTheSet)
{
    OpenSets();
    OpenSet("Sunrise Medals");
    driver->Tap("setRedeem");
    driver->Settle();
    driver->Expect("redeemConfirm");
    // The redeem still counts as done with this answer, so neither the connection message nor the
    // reward screen may follow, and the step back ends at the set.
    faults[Api::addItemsToCardSet] = Fault::Bare;
    driver->Tap("redeemConfirm");
    Confirm("button1");
    driver->Expect("\"Set redeemed.\"");
    EXPECT_FALSE(driver->Shows("\"The server did not answer. Check your connection and try again.\""));
    Confirm("button1");
    driver->Settle();
    EXPECT_EQ(states.back(), EStateKey::SetDetail);
    EXPECT_FALSE(driver->Shows("loader"));
}

TEST_F(SetsTest, NoNextPageIsAskedForBeforeTheFirstIsShownAndTheLastPageEndsThePaging)
{
    // Held before the scene opens, so that the first page stays on its way. OpenSets cannot be
    // used here, as it waits for tiles.
    held = {Api::getCardSetsPage};
    Open("sets/SetsScene.qml");
    sets = root->findChild<SetsLoader*>("sets");
    sets->Initialize(true);
    driver->Wait(0.3);
    ASSERT_EQ(Sent("Mobile_GetCardSetsPage").size(), 1u);
    // Raises the end-of-list event by hand, as scrolling to the last row would.
    sets->auctionGridScroll()->onLastIndexReached.Raise();
    EXPECT_EQ(Sent("Mobile_GetCardSetsPage").size(), 1u) << "the first page is still on its way";

    // Cleared before the held page is served, so that the pages after it are answered without a
    // hold.
    held.clear();
    ServeHeld(Api::getCardSetsPage);
    driver->Settle();
    const int total = sets->setBase()->Total;
    // A page holds 15 sets, so a total above that needs at least one more request.
    ASSERT_GT(total, 15);
    while (sets->FetchedDataCount() < total) {
        sets->auctionGridScroll()->onLastIndexReached.Raise();
        // Each page has to arrive before the next event, since an event during a running request
        // asks for nothing.
        driver->Settle();
    }
    const auto pages = Sent("Mobile_GetCardSetsPage");
    // Offsets grow by 15 from 0: with three pages the last one starts at 30.
    EXPECT_EQ(pages.back()["deckPageRequestData"]["offset"].get<int>(), 15 * (int(pages.size()) - 1));
    sets->auctionGridScroll()->onLastIndexReached.Raise();
    EXPECT_EQ(Sent("Mobile_GetCardSetsPage").size(), pages.size()) << "nothing is left to ask for";
    EXPECT_EQ(int(sets->items().size()), total);
}

TEST_F(SetsTest, ASetRowShowsTheSetsItIsGivenAndIsFilledAgainAtItsOwnIndex)
{
    OpenSets();
    const auto& items = sets->items();
    ASSERT_GE(items.size(), 3u);
    // The row is made on its own, outside the list, so that the test alone decides when it is
    // filled and at which index.
    auto* row = engine::Template(":/Trelm/CardTeam/sets/SetCardGroupView.qml").Instantiate<SetCardGroup>(root);
    ASSERT_TRUE(row);
    driver->Settle();
    const auto& tiles = row->setCards();
    ASSERT_EQ(tiles.size(), 3u);
    // Marks a row that has not been filled yet.
    EXPECT_EQ(row->index(), -1);

    const auto fill = [&](std::size_t first, std::size_t count, int index) {
        auto data = std::make_shared<SetCardRow>();
        // Takes `count` sets from `first` on: fill(1, 1, 2) puts only the second set into the row
        // with index 2.
        data->sets.assign(items.begin() + std::ptrdiff_t(first), items.begin() + std::ptrdiff_t(first + count));
        row->UpdateTuple(data, index);
        driver->Settle();
    };
    const auto titleOf = [&](std::size_t column) { return tiles[column]->title()->property("text").toString(); };
    const auto titleOfItem = [&](std::size_t item) { return items[item]->SlotData->cardSetData->StaticData.Title; };
    fill(0, 3, 2);
    EXPECT_EQ(row->index(), 2);
    for (std::size_t column = 0; column < 3; ++column) {
        EXPECT_TRUE(tiles[column]->isVisible());
        EXPECT_EQ(titleOf(column), titleOfItem(column));
    }
    // A reused row filled at the same index shows its new sets, not its last ones.
    fill(1, 1, 2);
    EXPECT_EQ(titleOf(0), titleOfItem(1));
    EXPECT_FALSE(tiles[1]->isVisible()) << "a column without a set shows nothing";
    EXPECT_FALSE(tiles[2]->isVisible());
    // A row without data still takes the new index but shows no set.
    row->UpdateTuple(nullptr, 3);
    driver->Settle();
    EXPECT_EQ(row->index(), 3);
    EXPECT_FALSE(tiles[0]->isVisible());
}

} // namespace
} // namespace trelm

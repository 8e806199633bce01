/*
 * Checks the card team's replies, request bodies and recent filter against short JSON texts, with
 * no server involved. Reply parses a text into a record and runs its Init, so the tests see a
 * record as Init leaves it. Weight is the usual sign that a card was made ready: Init adds 160, so
 * the 40 that CARD sends reads 200 after one pass and would read 360 after two. The order of setup
 * matters: the wall clock is stepped before a timed reply is made, and a CardTeamData is
 * constructed before the replies that use it.
 */
#include "engine/core/Clock.h"
#include "records/cardteam/Auctions.h"
#include "records/cardteam/Binder.h"
#include "records/cardteam/CardBodies.h"
#include "records/cardteam/CardSets.h"
#include "records/cardteam/CardTeamData.h"
#include "records/cardteam/ChemistryInfo.h"
#include "records/cardteam/DepthChart.h"
#include "records/cardteam/Hub.h"
#include "records/cardteam/ItemStats.h"
#include "records/cardteam/Packs.h"
#include "records/cardteam/RecentFilter.h"

#include <gtest/gtest.h>

namespace trelm {
namespace {

/// Reads a reply in which CARD stands for a card of weight 40 and NOW for a status block sent at second 1000.
template <typename T>
std::shared_ptr<T> Reply(QByteArray text)
{
    // Both words are replaced wherever they stand in capitals, so a text cannot use them for
    // anything else. NOW becomes a bare member without braces, and has to stand inside an object
    // that the text opens itself.
    text.replace("CARD", R"({"cardData":{"value":{"weight":40}}})");
    text.replace("NOW", R"("responseData":{"responseTime":1000000000})");
    auto record = std::make_shared<T>();
    QString error;
    // A failed read is recorded but does not end the function, so Init still runs on whatever was
    // read. Exceptions are not caught here: they reach the caller, which IncompleteOnesFail relies
    // on.
    EXPECT_TRUE(engine::json::Read(text, *record, &error)) << error.toStdString();
    record->Init();
    return record;
}

// Needs a card that is set and has player data, since both are dereferenced unchecked. Tests with
// bare cards look at CardData.Value first.
int Weight(const std::shared_ptr<PlayerCard>& card)
{
    return card->CardData.Value->Weight;
}

// Reply has already run Init, so the call in this test is the second one. The weight sent is 200
// and has to stay at 200 + 160 = 360; deriving it again would give 520.
TEST(PlayerCard, InitDerivesItsValuesOnce)
{
    const auto card = Reply<PlayerCard>(R"({"cardInstanceId":9007199254740993,"type":3,"cardState":"nonsense",
        "acquisitionMethod":"acquisition_auction","cardData":{"value":{"weight":200}},
        "uiDataList":[{"attribute":"UIATTRIBUTE_MAIN_TITLE","string":"Title"},{"attribute":18,"string":"Footer"}]})");
    card->Init();

    // This id is 2^53 + 1, the first whole number that a double cannot hold, so it survives only
    // if it is read as an integer all the way.
    EXPECT_EQ(card->CardInstanceId, 9007199254740993);
    EXPECT_EQ(Weight(card), 360);
    EXPECT_EQ(card->AcquisitionMethodEnum, EAcquisitionMethod::ACQUISITION_AUCTION);
    // A state name that the enum does not know becomes NONE and does not fail the read.
    EXPECT_EQ(card->cardStateEnum, CardState::NONE);
    // One attribute is given by name and the other by number, and both forms have to be read. The
    // sorting name comes from attribute 18, not from the title that precedes it.
    EXPECT_EQ(card->sortingName, "Footer");
}

// Each case adds only the fields that matter to a card at position 3. A type 4 card takes its
// label from the end of the second name, so "Anchors light Uniform" splits into "LIGHT UNIFORM"
// and "Anchors", while a name that is nothing but the label is kept whole. Types 0 and 1 use their
// own text, trimmed and in capitals ("Deep threat - WR" gives "DEEP THREAT"), and without one fall
// back to the position name as it is spelled in the map.
TEST(PlayerCard, PositionLabelAndSecondName)
{
    // The cards are never handed this object, yet the fallback label "Wide out" comes from its
    // staticInfo, so it has to outlive the loop.
    CardTeamData data;
    data.staticInfo = Reply<StaticInfo>(R"({"positionNameMap":{"3":"Wide out"}})");
    const struct {
        QByteArray fields;
        QString position, name;
    } cases[] = {
        {R"("type":4,"secondName":"Anchors light Uniform")", "LIGHT UNIFORM", "Anchors"},
        {R"("type":4,"secondName":"DARK UNIFORM")", "DARK UNIFORM", "DARK UNIFORM"},
        {R"("type":4,"secondName":"Retro")", "UNIFORM", "Retro"},
        {R"("type":0,"staticCardData":{"value":{"archetypeDescription":"Deep threat - WR"}})", "DEEP THREAT", ""},
        {R"("type":0)", "Wide out", ""},
        {R"("type":1,"uiDataList":[{"attribute":20,"string":" Coach "}])", "COACH", ""},
        {R"("type":1)", "Wide out", ""},
    };
    for (const auto& [fields, position, name] : cases) {
        QString shownPosition, shownName;
        Reply<PlayerCard>(R"({"cardData":{"value":{"position":3}},)" + fields + "}")
            ->GetPositionAndSecondNameString(shownPosition, shownName);
        EXPECT_EQ(shownPosition, position) << fields.data();
        EXPECT_EQ(shownName, name) << fields.data();
    }
}

// Cards sit at different depths in these replies, and the Init of the reply has to reach each of
// them. A weight of 200 shows that it did, once. The null in the deck keeps its place, which is
// why the card is found at index 1.
TEST(CardReplies, EveryCardThatIsShownIsInitialised)
{
    EXPECT_EQ(Weight(Reply<BinderData>(R"({"deck":[null,CARD]})")->Deck[1]), 200);

    const auto set = Reply<SetDetailData>(R"({"cardSetData":{"pendingCardDeck":[]},"awardItems":[{"cards":[CARD]}]})");
    EXPECT_EQ(Weight(set->AwardItems[0].cards[0]), 200);

    const auto pack = Reply<OpenPackResponse>(R"({"cardAwardItemList":[{"draftPackInfo":{"availableCards":[CARD]}}]})");
    EXPECT_EQ(Weight(pack->cardAwardItemList[0].draftPackInfo->availableCards[0]), 200);

    // The state is sent as a number inside a string, and "2" has to be understood as the completed
    // state.
    const auto pick = Reply<DraftPackPickResponse>(R"({"nextRound":{"state":"2","availableCards":[CARD]}})");
    EXPECT_EQ(Weight(pick->nextRound->availableCards[0]), 200);
    EXPECT_EQ(pick->nextRound->stateEnum, DraftPackStatus::DRAFTPACKSTATE_COMPLETED);
}

// Each text leaves out something that its record cannot do without: the status block of an auction
// list, even an empty one; the card of an auction; the next round of a pick; and the available
// cards of a round. The failure has to be an exception, as a mere read error would be reported by
// Reply itself.
TEST(CardReplies, IncompleteOnesFail)
{
    EXPECT_ANY_THROW(Reply<AuctionData>(R"({"details":[]})"));
    EXPECT_ANY_THROW(Reply<AuctionData>(R"({NOW,"details":[{}]})"));
    EXPECT_ANY_THROW(Reply<DraftPackPickResponse>("{}"));
    EXPECT_ANY_THROW(Reply<DraftPackPickResponse>(R"({"nextRound":{"state":"draftpackstate_drafting"}})"));
}

/// The cards of a reply, in the order the reply holds them.
template <typename T>
std::vector<std::shared_ptr<PlayerCard>> CardsOf(const T& reply)
{
    // The member is chosen at compile time by its exact spelling, so CardAwardItemList and
    // cardAwardItemList are two different cases. A type with none of these members does not
    // compile. Only the first award is looked at, and at() throws if there is none.
    std::vector<std::shared_ptr<PlayerCard>> cards;
    if constexpr (requires { reply.Deck; }) {
        cards.assign(reply.Deck.begin(), reply.Deck.end());
    } else if constexpr (requires { reply.Details; }) {
        for (const auto& auction : reply.Details)
            cards.push_back(auction->Card);
    } else if constexpr (requires { reply.CardAwardItemList; }) {
        cards = reply.CardAwardItemList.at(0).cards;
    } else {
        cards = reply.cardAwardItemList.at(0).cards;
    }
    return cards;
}

/// One card that came without player data, then one that has it: the bare one is kept as it came, the other is ready.
template <typename T>
void ExpectBareCardKept(const char* text)
{
    SCOPED_TRACE(text);
    // The reply is a temporary that ends with this statement; the cards live on because the vector
    // holds shared pointers to them.
    const auto cards = CardsOf(*Reply<T>(text));
    // Guards the indexing below. It leaves only this helper, so the remaining replies of the test
    // are still checked.
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_EQ(cards[0]->CardId, 77);
    EXPECT_FALSE(cards[0]->CardData.Value);
    EXPECT_EQ(Weight(cards[1]), 200);
}

// The bare card comes first in each text, so a pass that stopped at it would leave the second card
// at its raw weight of 40. The auction text needs NOW as well, since an auction list without a
// status block is refused.
TEST(CardReplies, ACardWithoutPlayerDataIsKeptAsItCameInEveryReply)
{
    ExpectBareCardKept<BinderData>(R"({"deck":[{"cardId":77},CARD]})");
    ExpectBareCardKept<EligiblePlayerPage>(R"({"deck":[{"cardId":77},CARD]})");
    ExpectBareCardKept<AuctionData>(R"({NOW,"details":[{"card":{"cardId":77}},{"card":CARD}]})");
    ExpectBareCardKept<BidOnAuction>(R"({"cardAwardItemList":[{"cards":[{"cardId":77},CARD]}]})");
    ExpectBareCardKept<OpenPackResponse>(R"({"cardAwardItemList":[{"cards":[{"cardId":77},CARD]}]})");
}

// A set reply may lack its cards, its set or its status block and still be read. When the gateway
// refuses, its message has to survive, and cardSetData stays unset; an empty cardSetData object,
// in contrast, counts as a set.
TEST(CardSetReplies, AbsentPartsReadAndTheStatusBlockDecides)
{
    const struct {
        const char* text;
        const char* message;
    } pages[] = {
        {"{}", ""},
        {R"({"responseData":{"uiErrorCode":1,"message":"The sets are being counted"}})", "The sets are being counted"},
        {R"({"cardDeck":[null,CARD],"total":1})", ""},
    };
    for (const auto& [text, message] : pages) {
        const auto page = Reply<SetBase>(text);
        EXPECT_EQ(page->ResponseData.message, message) << text;
    }
    EXPECT_EQ(Weight(Reply<SetBase>(R"({"cardDeck":[null,CARD]})")->CardDeck->at(1)), 200);

    const struct {
        const char* text;
        const char* message;
        bool hasSet;
    } sets[] = {
        {R"({"responseData":{"uiErrorCode":1,"message":"That place is taken"}})", "That place is taken", false},
        {R"({"cardSetData":{}})", "", true},
        {R"({"cardSetData":{"pendingCardDeck":[CARD]}})", "", true},
    };
    for (const auto& [text, message, hasSet] : sets) {
        const auto set = Reply<SetDetailData>(text);
        EXPECT_EQ(set->ResponseData.message, message) << text;
        EXPECT_EQ(bool(set->cardSetData), hasSet) << text;
    }

    // A won card without player data is kept as it came; the others are made ready for the reward screen.
    const auto won = Reply<SetDetailData>(R"({"cardSetData":{"pendingCardDeck":[]},
        "awardItems":[{"cards":[{"cardId":77},CARD]}]})");
    ASSERT_EQ(won->AwardItems.at(0).cards.size(), 2u);
    EXPECT_EQ(won->AwardItems[0].cards[0]->CardId, 77);
    EXPECT_FALSE(won->AwardItems[0].cards[0]->CardData.Value);
    EXPECT_EQ(Weight(won->AwardItems[0].cards[1]), 200);
}

// The replies are dropped at once, so what is checked is what they left in data. The wallet's keys
// come both as a name and as a number: "4" has to land under TRAINING.
TEST(CardReplies, WalletAndDepthChartInstallThemselves)
{
    CardTeamData data;
    Reply<EnterHubData>(R"({"wallet":{"balances":{"COIN":5,"4":7}}})");
    Reply<DepthChart>(R"({"depthChartMap":{"PLAYERPOSITION_3DRB":{}}})");

    EXPECT_EQ(data.wallet->balances.ValueOr(CurrencyType::TRAINING), 7);
    EXPECT_TRUE(data.depthChart->DepthChartMap.contains(PlayerPositionRole::PLAYERPOSITION_3DRB));
}

TEST(Countdowns, OnlyAnActiveAuctionExpires)
{
    // The clock stands at 1003.9 seconds and the reply was sent at 1000, so three whole seconds
    // have gone by and 4 - 3 = 1 is left.
    engine::clock::UseSteppedWallTime(1'003'900);
    const auto reply = Reply<AuctionData>(R"({NOW,"details":[{"secondsRemaining":4,"card":CARD},
        {"secondsRemaining":0,"auctionStatus":"AUCTIONSTATUS_CANCELLED","card":CARD}]})");
    const AuctionDetail& active = *reply->Details[0];
    EXPECT_EQ(active.SecondsRemaining, 1);

    Countdown::TickAll(1);
    // The last second has now been ticked away, but the status turns only on the tick after it.
    // The cancelled auction also stands at zero and keeps its own status throughout.
    EXPECT_EQ(active.AuctionStatus, AuctionStatus::AUCTIONSTATUS_ACTIVE);
    Countdown::TickAll(1);
    EXPECT_EQ(active.SecondsRemaining, 0);
    EXPECT_EQ(active.AuctionStatus, AuctionStatus::AUCTIONSTATUS_EXPIRED);
    EXPECT_EQ(reply->Details[1]->AuctionStatus, AuctionStatus::AUCTIONSTATUS_CANCELLED);
}

// The reply is two seconds old, so the running sale starts at 50 - 2 = 48 and the ticks take it to
// 47 and then 37. The ended sale stands before it in the list and must neither halt the pass nor
// fall below zero. Recent sales are not counted down at all: -60 stays -60.
TEST(Countdowns, AnEndedSaleDoesNotStopTheOthers)
{
    engine::clock::UseSteppedWallTime(1'002'000);
    const auto sales = Reply<ItemAuctionSale>(R"({NOW,"recentAuctions":[{"secondsRemaining":-60}],
        "activeAuctions":[{"secondsRemaining":0},{"secondsRemaining":50}]})");
    Countdown::TickAll(1);
    Countdown::TickAll(10);

    EXPECT_EQ(sales->ActiveAuctions[0].SecondsRemaining, 0);
    EXPECT_EQ(sales->ActiveAuctions[1].SecondsRemaining, 37);
    EXPECT_EQ(sales->RecentAuctions[0].SecondsRemaining, -60);
}

// The whole text is compared, so the order of the keys, their capitals and the defaults all count.
// A value that was never set may be written as 0, as null or as an empty list, depending on the
// body. The slot positions are the odd ones, with keys that begin with a capital.
TEST(CardBodies, AreWrittenInTheGatewaysSpelling)
{
    AddItemsToCardSet_PostBody add;
    add.ItemsToAdd["7"].SlotId = 7;
    RemoveItemsFromCardSet_PostBody remove;
    remove.CardSetId = 4;
    remove.ItemsToRemove["2"].CardSetSlotPositions = {{.CardInstanceId = 9, .SlotId = 2, .SlotPosition = 1}};
    PostAuction_PostBody post;
    post.Buyout = 5000;
    // The first body carries numbers that are easily damaged: an id beyond what a double holds
    // exactly, and a price of 2^32 - 1, which does not fit a signed 32-bit integer.
    const std::pair<RequestBody, QByteArray> cases[] = {
        {BidOnAuction_PostBody{{}, 9007199254740993, 4294967295, true},
         R"({"auctionId":9007199254740993,"price":4294967295,"isBuyout":true})"},
        {CardSetData_PostBody(), R"({"cardSetId":0})"},
        {GetPostedAuctions_PostBody(), "{}"},
        {GetEligibleCardSetsForCard_PostBody(), R"({"cardInstanceId":0})"},
        {GetEligiblePlayerPage_PostBody(), R"({"count":200,"sort":3,"strictness":1,"position":1,"omitInstanceId":0})"},
        {GetItemAuctionSales_PostBody(), R"({"itemId":0})"},
        {GetStatsServiceStatData_PostBody(), R"({"entityIds":[],"pageNumber":1})"},
        {MakeDraftPackPicks_PostBody(), R"({"cardInstanceID":0,"pickList":[]})"},
        {OpenPacks_PostBody(), R"({"cardInstanceId":0})"},
        {post, R"({"itemInstanceId":0,"auctionMinutes":0,"startBid":0,"buyout":5000})"},
        {RefreshAuctionDetails_PostBody(), R"({"auctionIdList":[]})"},
        {SearchAuctions_PostBody(), R"({"filters":[],"itemName":""})"},
        {SearchAuctionsItemId_PostBody(), R"({"itemIds":[]})"},
        {SetPlayerToDepthChart_PostBody(),
         R"({"playerInstanceId":0,"depth":0,"position":0,"isPreview":false,"assignmentType":0})"},
        {TerminateAuction_PostBody(), R"({"cardInstanceId":0,"auctionId":0})"},
        {remove, R"({"cardSetId":4,"itemsToRemove":{"2":{"cardCount":0,"cardSetSlotPositions":[{"CardInstanceId":9,)"
                 R"("SlotId":2,"IsEligibleForOtherSets":false,"SlotPosition":1,"IsSuggestion":false,)"
                 R"("IsEligibleForWildCardInOtherSets":false}],"slotId":0,"hasEligibleCards":false,)"
                 R"("isWildcardSlot":false}}})"},
        {GetBinderPage_PostBody(), R"({"count":15,"filterNodeList":[],"offset":0,"sort":3})"},
        {GetBinderPage_RestrictItemIds_PostBody(), R"({"restrictItemIds":null,"filterNodeList":null,"count":99})"},
        {PostAuction_PostBody(), R"({"itemInstanceId":0,"auctionMinutes":0,"startBid":0,"buyout":null})"},
        {GetAuctionBids_PostBody(), "{}"},
        {GetCardSetsPage_PostBody(),
         R"({"deckPageRequestData":{"offset":0,"count":15,"filterNodeList":[],"sort":9,"itemName":""}})"},
        {add, R"({"cardSetId":0,"itemsToAdd":{"7":{"cardCount":0,"cardSetSlotPositions":[],"slotId":7,)"
              R"("hasEligibleCards":false,"isWildcardSlot":false}},"autoComplete":false})"},
    };
    for (const auto& [body, text] : cases)
        EXPECT_STREQ(body.Text(), text);
}

// The first argument is the tab. The third call is for tab 1 again, so it overwrites the entry at
// index 0 with category 11 and option 7 and adds no third one.
TEST(RecentFilter, KeepsOneChoiceForEachTab)
{
    RecentFilter filter;
    filter.UpdateActiveFilter(1, 10, {.Key = 5});
    filter.UpdateActiveFilter(2, 20, {.Key = 6});
    filter.UpdateActiveFilter(1, 11, {.Key = 7});

    ASSERT_EQ(filter.ActiveFilter.size(), 2u);
    EXPECT_EQ(filter.ActiveFilter[0].Category->Key, 11);
    EXPECT_EQ(filter.ActiveFilter[0].Option->Key, 7);

    // An entry whose option is gone no longer counts as the tab's choice, so the update for tab 2
    // appends a new entry at index 2.
    filter.ActiveFilter[1].Option.reset();
    filter.UpdateActiveFilter(2, 21, {.Key = 8});
    ASSERT_EQ(filter.ActiveFilter.size(), 3u) << "a tab without a choice is left alone";
    EXPECT_EQ(filter.ActiveFilter[2].Option->Key, 8);

    filter.itemName = "Ward";
    filter.label = "Quick backs";
    filter.IsPinned = true;
    // Clearing drops the choices and the searched name, but the label and the pin belong to the
    // saved filter and stay.
    filter.ClearFilters();
    EXPECT_TRUE(filter.ActiveFilter.empty());
    EXPECT_TRUE(filter.itemName.isEmpty());
    EXPECT_EQ(filter.label, "Quick backs");
    EXPECT_TRUE(filter.IsPinned);
}

} // namespace
} // namespace trelm

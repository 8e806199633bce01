/*
 * Plays the card-team part of the sandbox as a client would and checks binder pages, auctions,
 * packs, sets and pictures. Commands go through Send, and the checks read either the JSON replies
 * or the team itself through WithCardTeam. Each test gets a fresh server whose clock is set to the
 * same moment, and the auction tests move that clock on to make auctions end. Many requests are
 * built from earlier replies, so the steps within a test depend on their order.
 */
#include "sandbox/cardteam/CardTeams.h"

#include <gmock/gmock.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <regex>

namespace sandbox::cardteam {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

class SandboxCardTeam : public testing::Test {
protected:
    SandboxCardTeam() { server.SetTime(start); }

    Json Send(const std::string& command, const Json& payload = Json::object())
    {
        return server.Command(MainPersona(), "Mobile_" + command, payload);
    }
    /// Empty when the command was accepted.
    std::string RefusalOf(const std::string& command, const Json& payload)
    {
        // at throws when a reply has no responseData or message, so a reply of another shape fails
        // the test instead of passing for an acceptance.
        return Send(command, payload).at("responseData").at("message");
    }
    std::int64_t Coins() { return Send("GetHubEntryData")["wallet"]["balances"]["COIN"]; }
    bool Owns(std::int64_t cardId)
    {
        return WithCardTeam(server, [&](CardTeam& team) { return team.club.cards.contains(cardId); });
    }
    Json Binder(int offset, int sort, const Json& filters = Json::array())
    {
        return Send("GetBinderPage", {{"count", 15}, {"filterNodeList", filters}, {"offset", offset}, {"sort", sort}});
    }
    Json Sets()
    {
        return Send("GetCardSetsPage", {{"deckPageRequestData", {{"offset", 0}, {"count", 99}, {"sort", 199}}}});
    }

    const Time start{1'800'000'000s};
    Server server;
};

// The price argument names a field of the auction, nextBid or buyoutPrice. Wrapping the literal in
// std::string compares the text; two char pointers would compare addresses.
Json BidOf(const Json& auction, const char* price)
{
    return {{"auctionId", auction["auctionId"]},
            {"price", auction[price]},
            {"isBuyout", price == std::string("buyoutPrice")}};
}

TEST_F(SandboxCardTeam, BinderIsPagedSortedAndFilteredByTheOptionsOfTheStaticData)
{
    EXPECT_EQ(Binder(0, 3)["deck"][0]["cardInstanceId"], kHugeId);
    const int total = Binder(0, 3)["total"];
    EXPECT_GT(total, 250);
    EXPECT_EQ(Binder(total - 4, 3)["deck"].size(), 4u);
    EXPECT_EQ(Binder(total, 3)["deck"].size(), 0u);
    EXPECT_EQ(Binder(0, 2)["deck"][0]["cardData"]["value"]["overallRating"], 0);

    const Json info = Send("GetStaticInfo"), filters = Send("GetBinderFilterData");
    // A multimap keeps items that share a name, so the count below can tell one from two.
    std::multimap<std::string, Json> items;
    for (const Json& item : filters["filterItems"])
        items.emplace(item["name"], item);
    // Each trade option needs exactly one binder filter of the same name, save an option with key
    // -1, which must have none.
    for (const Json& feature : info["searchOptions"]["SEARCHFEATURE_TRADES"]) {
        for (const Json& option : feature["options"])
            EXPECT_EQ(items.count(option["displayString"]), option["key"] == -1 ? 0u : 1u) << option;
    }
    const Json& coaches = items.find("Coach")->second;
    EXPECT_EQ(Binder(0, 3, Json::array({{{"id", coaches["id"]}}}))["total"], coaches["count"]);
    // An id that no filter has must match no card; ignoring it would return the whole binder.
    EXPECT_EQ(Binder(0, 3, Json::array({{{"id", 2147483647}}}))["total"], 0);
}

TEST_F(SandboxCardTeam, BidsHoldCoinsUntilBeatenAndTheLastOneWinsTheCard)
{
    const auto refreshed = [&] { return Send("RefreshAuctionDetails", {{"auctionIdList", {kHugeId}}})["details"][0]; };
    // This reply is a snapshot: its nextBid stays at the first price even after others have bid,
    // which the later checks rely on.
    const Json auction = Send("SearchAuctions", {{"filters", Json::array()}, {"itemName", ""}})["details"][0];
    ASSERT_EQ(auction["auctionId"], kHugeId);
    ASSERT_EQ(RefusalOf("BidOnAuction", BidOf(auction, "nextBid")), "");
    EXPECT_EQ(Coins(), kStartingCoins - auction["nextBid"].get<int>());

    WithCardTeam(server, [](CardTeam& team) { team.market.Outbid(kHugeId); });
    EXPECT_EQ(Coins(), kStartingCoins);
    // The price from the first snapshot no longer beats the rival's, so the same bid is refused;
    // refreshed() below fetches a price that does.
    EXPECT_THAT(RefusalOf("BidOnAuction", BidOf(auction, "nextBid")), HasSubstr("outbid"));

    server.SetTime(start + 9min - 5s);
    ASSERT_EQ(RefusalOf("BidOnAuction", BidOf(refreshed(), "nextBid")), "");
    // The bid lands at 8:55 and leaves 30 seconds on the auction, so it now runs to 9:25. By the
    // ten-minute mark it is over and the card has changed hands.
    EXPECT_EQ(refreshed()["secondsRemaining"], 30);
    server.SetTime(start + 10min);
    EXPECT_TRUE(Owns(auction["card"]["cardInstanceId"]));
    EXPECT_THAT(RefusalOf("BidOnAuction", BidOf(auction, "buyoutPrice")), HasSubstr("ended"));
}

TEST_F(SandboxCardTeam, APostedCardIsTiedUpUntilCancelledOrSold)
{
    Json post = {{"itemInstanceId", kHugeId}, {"auctionMinutes", 60}, {"startBid", 50}, {"buyout", nullptr}};
    EXPECT_THAT(RefusalOf("PostAuction", post), HasSubstr("Prices"));
    // With no buyout and a start bid of 50 the post is refused over its prices. Raising the start
    // bid to 1000 is enough, so a null buyout is allowed.
    post["startBid"] = 1000;
    ASSERT_EQ(RefusalOf("PostAuction", post), "");
    EXPECT_THAT(RefusalOf("PostAuction", post), HasSubstr("up for auction"));
    const auto newest = [&] { return Send("GetPostedAuctions")["details"][0]["auctionId"]; };
    ASSERT_EQ(RefusalOf("TerminateAuction", {{"cardInstanceId", kHugeId}, {"auctionId", newest()}}), "");

    ASSERT_EQ(RefusalOf("PostAuction", post), "");
    WithCardTeam(server, [id = newest()](CardTeam& team) { team.market.Outbid(id); });
    EXPECT_THAT(RefusalOf("TerminateAuction", {{"cardInstanceId", kHugeId}, {"auctionId", newest()}}),
                HasSubstr("bids"));
    server.SetTime(start + 1h);
    EXPECT_FALSE(Owns(kHugeId));
    // The purse grows by 900 where bidding opened at 1000, so the seller does not get the whole
    // price.
    EXPECT_EQ(Coins(), kStartingCoins + 900);
}

TEST_F(SandboxCardTeam, EveryPackOpensOnceAndItsCardsReachTheBinder)
{
    int opened = 0;
    // Packs are listed anew on each turn, so one found inside another pack is opened as well.
    for (Json packs; !(packs = Send("GetMyPacks")["packs"]).empty(); ++opened) {
        const Json request = {{"cardInstanceId", packs[0]["cardInstanceId"]}};
        Json reply = Send("OpenPack", request);
        // A pack without draft rounds skips this loop: a missing key reads as null, and null
        // counts as empty. Otherwise each accepted pick brings the next round, until one has no
        // cards left to offer.
        for (Json round = reply["cardAwardItemList"][0]["draftPackInfo"]; !round["availableCards"].empty();
             round = reply["nextRound"]) {
            Json picks = {{"cardInstanceID", round["cardInstanceId"]}, {"pickList", Json::array()}};
            EXPECT_EQ(Send("MakeDraftPackPicks", picks)["nextRound"], round) << "a refusal keeps the round";
            for (int i = 0; i < round["numUserPicksAllowed"]; ++i)
                picks["pickList"].push_back(round["availableCards"][i]["cardId"]);
            reply = Send("MakeDraftPackPicks", picks);
        }
        ASSERT_FALSE(reply["cardAwardItemList"][0]["cards"].empty());
        for (const Json& card : reply["cardAwardItemList"][0]["cards"])
            EXPECT_TRUE(Owns(card["cardInstanceId"]));
        ASSERT_NE(RefusalOf("OpenPack", request), "");
    }
    EXPECT_EQ(opened, 9) << "eight packs, and one found in the bundle";
}

TEST_F(SandboxCardTeam, ASetIsFilledFromTheMarketAndSuggestionsThenRedeemed)
{
    const Json setCard = Sets()["cardDeck"][0];
    const Json set = Send("GetCardSetData", {{"cardSetId", setCard["cardInstanceId"]}})["cardSetData"];
    const Json id = set["staticData"]["cardSetId"], lacking = set["slots"].back();
    // Turns slots as the server sends them into the form it takes back, where the position's keys
    // begin with a capital. The slots come by value, so set stays as it was for the comparison
    // below.
    const auto redemption = [&](Json slots) -> Json {
        for (Json& slot : slots) {
            for (Json& position : slot["cardSetSlotPositions"])
                position = {{"CardInstanceId", position["cardInstanceId"]}, {"SlotPosition", position["slotPosition"]}};
        }
        return {{"cardSetId", id}, {"itemsToAdd", slots}, {"autoComplete", true}};
    };
    const Json refused = Send("AddItemsToCardSet", redemption(set["slots"]));
    EXPECT_THAT(refused["responseData"]["message"], HasSubstr("not complete"));
    EXPECT_EQ(refused["cardSetData"], set);

    const Json auction = Send("SearchAuctions", {{"itemIds", {lacking["cardId"]}}})["details"][0];
    ASSERT_EQ(RefusalOf("BidOnAuction", BidOf(auction, "buyoutPrice")), "");
    const Json bought = auction["card"]["cardInstanceId"];
    const Json slot = {{"slotId", lacking["slotId"]},
                       {"cardSetSlotPositions", Json::array({{{"CardInstanceId", bought}, {"SlotPosition", 0}}})}};
    // A position is counted within its slot: one the slot lacks is refused.
    Json beyond = slot;
    beyond["cardSetSlotPositions"][0]["SlotPosition"] = 3;
    EXPECT_THAT(
        RefusalOf("AddItemsToCardSet",
                  {{"cardSetId", id}, {"itemsToAdd", {{lacking["slotId"].dump(), beyond}}}, {"autoComplete", false}}),
        HasSubstr("no such place"));
    // Filling the last slot with autoComplete false awards nothing; redeeming is a step of its
    // own.
    const Json added =
        Send("AddItemsToCardSet",
             {{"cardSetId", id}, {"itemsToAdd", {{lacking["slotId"].dump(), slot}}}, {"autoComplete", false}});
    EXPECT_TRUE(added["awardItems"].empty());

    const Json redeemed = Send("AddItemsToCardSet", redemption(added["cardSetData"]["slots"]));
    EXPECT_TRUE(Owns(redeemed["awardItems"][0]["cards"][0]["cardInstanceId"]));
    EXPECT_FALSE(Owns(bought));
    EXPECT_NE(Sets()["cardDeck"][0]["cardId"], setCard["cardId"]);
}

TEST_F(SandboxCardTeam, EveryPersonaHasAWorldAndItsPicturesAreServedByBothAddresses)
{
    for (const Persona& persona : Personas()) {
        EXPECT_EQ(server.Command(persona, "Mobile_EnterDrav")["teamFound"], persona.hasCardTeam);
        EXPECT_EQ(server.Command(persona, "Mobile_GetDepthChart").contains("depthChartMap"), persona.hasCardTeam);
    }

    httplib::Client client(server.Origin());
    const std::string text = Binder(0, 3)["deck"][0].dump() + Send("GetMyPacks")["packs"][0]["mainImage"].dump() +
                             Send("GetChemistryInfo")["chemistryDataMap"]["7"].dump();
    // A reference such as $/images/x|kqimage:A:B holds a path and two parts. The second address
    // names the same picture with the parts the other way round, as swap-B-A.png.
    const std::regex reference(R"(\$(/images/[^|]+)\|kqimage:([^:]+):(\w+))");
    int pictures = 0;
    for (std::sregex_iterator match(text.begin(), text.end(), reference), end; match != end; ++match, ++pictures) {
        const std::string png = client.Get(match->str(1))->body;
        EXPECT_EQ(png.substr(1, 3), "PNG") << match->str(1);
        EXPECT_TRUE(client.Get("/resource/mobile/img/png/swap-" + match->str(3) + '-' + match->str(2) + ".png")->body ==
                    png);
    }
    // Without the count, a pattern that matched nothing would pass the loop unchecked.
    EXPECT_EQ(pictures, 7);
    EXPECT_EQ(client.Get("/images/item/1.png")->status, 404);
}

} // namespace
} // namespace sandbox::cardteam

/*
 * Compares the sandbox's replies with the app's records, so that the two cannot drift apart
 * unnoticed. A test sends a command, and EXPECT_FITS hands the reply to UnreadKeys, which reads it
 * into a record, writes the record out again and lists the keys that were lost on the way. Only
 * key paths are compared, not values. The commands of a test build on each other: ids from earlier
 * replies go into later payloads, and an auction has to be posted before it can be listed and
 * ended.
 */
#include "engine/json/Json.h"
#include "records/cardteam/Auctions.h"
#include "records/cardteam/Binder.h"
#include "records/cardteam/CardSets.h"
#include "records/cardteam/ChemistryInfo.h"
#include "records/cardteam/DepthChart.h"
#include "records/cardteam/Hub.h"
#include "records/cardteam/ItemStats.h"
#include "records/cardteam/Packs.h"
#include "records/cardteam/StaticInfo.h"
#include "records/franchise/FranchiseReplies.h"
#include "records/franchise/League.h"
#include "records/franchise/LeagueHub.h"
#include "sandbox/Server.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <set>

namespace trelm {
namespace {

using Json = nlohmann::json;

/// Every key path of a document, lower case, with the elements of an array folded into "[]".
void CollectPaths(const Json& node, const std::string& path, std::set<std::string>& paths)
{
    // For {"a":[{"B":1},{"c":2}]} this collects ".a", ".a[].b" and ".a[].c". As the elements share
    // one path, a key that is kept in one element hides its loss in another. Plain values and
    // empty containers add nothing beyond their own key.
    if (node.is_object()) {
        for (const auto& entry : node.items()) {
            std::string key = entry.key();
            // Case is ignored because a record may write a key in other capitals than the reply
            // used. The unsigned char matters: std::tolower is undefined for negative values.
            std::ranges::transform(key, key.begin(), [](unsigned char c) { return std::tolower(c); });
            std::string child = path;
            child.append(".").append(key);
            paths.insert(child);
            CollectPaths(entry.value(), child, paths);
        }
    } else if (node.is_array()) {
        for (const Json& element : node)
            CollectPaths(element, path + "[]", paths);
    }
}

/// The keys of the sandbox's reply that the app's record does not take in: each is a misspelt or a missing field.
/// The record is read, prepared and written again; what it kept is what it read. `skipped` names the top-level
/// members that the gateway sends beside the record's own and that this record has no use for.
template <typename T>
std::vector<std::string> UnreadKeys(const Json& reply, std::initializer_list<std::string_view> skipped = {})
{
    T record;
    QString error;
    const QByteArray text = QByteArray::fromStdString(reply.dump());
    // Failures come back as a list of one message, so the comparison in EXPECT_FITS prints the
    // reason and the test goes on to the next reply.
    if (!engine::json::Read(text, record, &error))
        return {"unreadable: " + error.toStdString()};
    try {
        record.Init();
    } catch (const std::exception& failure) {
        return {std::string("refused by Init: ") + failure.what() + " in " + reply.dump()};
    }
    std::set<std::string> sent, kept;
    CollectPaths(reply, "", sent);
    CollectPaths(Json::parse(engine::json::Write(record).toStdString()), "", kept);
    std::vector<std::string> unread;
    // Both sets are sorted, as set_difference requires. The difference is one-sided: keys that the
    // record writes but the sandbox never sent are not reported.
    std::ranges::set_difference(sent, kept, std::back_inserter(unread));
    // The skipped keys have to be given in lower case, like the paths. "responsedata" removes
    // ".responsedata" and ".responsedata.message", but not a longer name that merely begins the
    // same way. The length is tested first, so the character after the key is read only when there
    // is one.
    std::erase_if(unread, [&](const std::string& path) {
        return std::ranges::any_of(skipped, [&](std::string_view key) {
            return path.starts_with("." + std::string(key)) &&
                   (path.size() == key.size() + 1 || path[key.size() + 1] == '.');
        });
    });
    return unread;
}

// Returns the draft round of the first award, or an empty object when there is no award, no round
// or a null one, so callers can use value() and contains() on the result without a check.
Json DraftRound(const Json& opened)
{
    const Json awards = opened.value("cardAwardItemList", Json::array());
    const Json round = awards.empty() ? Json() : awards[0].value("draftPackInfo", Json());
    return round.is_object() ? round : Json::object();
}

// Each test gets a fixture, and so a server, of its own; the bids, posts and picks of one test do
// not show in the other.
class SandboxReplies : public testing::Test {
protected:
    Json Send(const std::string& command, const Json& payload = Json::object())
    {
        Json reply = server.Command(sandbox::MainPersona(), "Mobile_" + command, payload);
        // An error reply is recorded with its command but still returned, so the caller's own
        // check runs on it too.
        EXPECT_FALSE(reply.contains("error")) << command << ": " << reply;
        return reply;
    }

    sandbox::Server server;
};

// The arguments are variadic so that the list of skipped keys can be passed or left out. On
// failure the unread paths are printed next to the record's name.
#define EXPECT_FITS(Record, ...) EXPECT_EQ(UnreadKeys<Record>(__VA_ARGS__), std::vector<std::string>{}) << #Record

TEST_F(SandboxReplies, EveryCardTeamReplyIsTakenInWholeByItsRecord)
{
    EXPECT_FITS(EnterDrav, Send("EnterDrav"));
    EXPECT_FITS(StaticInfo, Send("GetStaticInfo"));
    EXPECT_FITS(ChemistryInfo, Send("GetChemistryInfo"));
    EXPECT_FITS(EnterHubData, Send("GetHubEntryData"));
    EXPECT_FITS(DepthChart, Send("GetDepthChart"));
    EXPECT_FITS(DeckFilter, Send("GetBinderFilterData"));

    const Json binder = Send("GetBinderPage", {{"count", 15}, {"filterNodeList", Json::array()}, {"offset", 0}});
    EXPECT_FITS(BinderData, binder);
    // This first binder card serves the rest of the test: its ids are used for the stats, the
    // depth chart, the auction and the sets. The binder must therefore not be empty.
    const Json card = binder["deck"][0];
    EXPECT_FITS(EligiblePlayerPage,
                Send("GetEligiblePlayerPage",
                     {{"count", 200}, {"sort", 3}, {"strictness", 1}, {"position", 1}, {"omitInstanceId", 0}}));
    // The braces around the single id make it a JSON array with one element, as the list of ids
    // has to be.
    EXPECT_FITS(ItemStats, Send("GetStatsServiceStatData", {{"entityIds", {card["cardId"]}}, {"pageNumber", 1}}));
    EXPECT_FITS(SetPlayerToDepthChart, Send("SetPlayerToDepthChart", {{"playerInstanceId", card["cardInstanceId"]},
                                                                      {"depth", 0},
                                                                      {"position", 1},
                                                                      {"isPreview", true},
                                                                      {"assignmentType", 0}}));

    const Json auctions = Send("SearchAuctions", {{"filters", Json::array()}, {"itemName", ""}});
    EXPECT_FITS(AuctionData, auctions);
    const Json auction = auctions["details"][0];
    EXPECT_FITS(AuctionData, Send("RefreshAuctionDetails", {{"auctionIdList", {auction["auctionId"]}}}));
    EXPECT_FITS(ItemAuctionSale, Send("GetItemAuctionSales", {{"itemId", auction["card"]["cardId"]}}));
    // The bid offers exactly the nextBid that the search returned for this auction.
    EXPECT_FITS(BidOnAuction,
                Send("BidOnAuction",
                     {{"auctionId", auction["auctionId"]}, {"price", auction["nextBid"]}, {"isBuyout", false}}));
    EXPECT_FITS(AuctionData, Send("GetAuctionBids"));
    EXPECT_FITS(PostAuction, Send("PostAuction", {{"itemInstanceId", card["cardInstanceId"]},
                                                  {"auctionMinutes", 60},
                                                  {"startBid", 1000},
                                                  {"buyout", nullptr}}));
    // Has to follow PostAuction, because the id needed to end the auction is taken from the first
    // entry of this list.
    const Json posted = Send("GetPostedAuctions");
    EXPECT_FITS(AuctionData, posted);
    EXPECT_FITS(TerminateAuctionData, Send("TerminateAuction", {{"cardInstanceId", card["cardInstanceId"]},
                                                                {"auctionId", posted["details"][0]["auctionId"]}}));

    const Json packs = Send("GetMyPacks");
    EXPECT_FITS(MyPacks, packs);
    Json opened;
    // Opens packs until one yields a draft round with cards to choose from, and checks the reply
    // of each pack on the way. The loop leaves that pack's reply in opened; if no pack has a
    // round, the assertion below stops the test.
    for (const Json& pack : packs["packs"]) {
        opened = Send("OpenPack", {{"cardInstanceId", pack["cardInstanceId"]}});
        EXPECT_FITS(OpenPackResponse, opened);
        if (!DraftRound(opened).value("availableCards", Json::array()).empty())
            break;
    }
    const Json round = DraftRound(opened);
    ASSERT_TRUE(round.contains("availableCards")) << "the sandbox holds a draft pack";
    Json picks = {{"cardInstanceID", round["cardInstanceId"]}, {"pickList", Json::array()}};
    // Takes the first cards on offer, as many as the round allows: with two picks, those at 0 and
    // 1. The picks are named by cardId, while the pack is named by its instance id.
    for (int i = 0; i < round["numUserPicksAllowed"]; ++i)
        picks["pickList"].push_back(round["availableCards"][i]["cardId"]);
    EXPECT_FITS(DraftPackPickResponse, Send("MakeDraftPackPicks", picks));

    const Json sets = Send("GetCardSetsPage", {{"deckPageRequestData", {{"offset", 0}, {"count", 99}, {"sort", 9}}}});
    EXPECT_FITS(SetBase, sets);
    const Json setCard = sets["cardDeck"][0];
    EXPECT_FITS(EligibleCardSetsForCard,
                Send("GetEligibleCardSetsForCard", {{"cardInstanceId", card["cardInstanceId"]}}), {"responsedata"});
    // The set is asked for by the instance id of its card in the list; the calls that add and
    // remove items use the cardSetId found inside the reply.
    const Json set = Send("GetCardSetData", {{"cardSetId", setCard["cardInstanceId"]}});
    EXPECT_FITS(SetDetailData, set);
    // The same reply is read by a second record, which has no use for the status block.
    EXPECT_FITS(SetDetails, set, {"responsedata"});
    const Json id = set["cardSetData"]["staticData"]["cardSetId"];
    // Nothing is added or removed here, since both item lists are empty; the calls serve to check
    // the shape of the replies.
    EXPECT_FITS(SetDetailData, Send("AddItemsToCardSet",
                                    {{"cardSetId", id}, {"itemsToAdd", Json::object()}, {"autoComplete", false}}));
    EXPECT_FITS(SetDetailData, Send("RemoveItemsFromCardSet", {{"cardSetId", id}, {"itemsToRemove", Json::object()}}));
}

TEST_F(SandboxReplies, EveryLeagueReplyIsTakenInWholeByItsRecord)
{
    const Json leagues = Send("GetMyLeagues");
    EXPECT_FITS(LeagueResponse, leagues);
    // The hub of each league is checked, so a key that only one of them carries is still compared.
    for (const Json& league : leagues["leagues"]) {
        const Json hub =
            server.Command(sandbox::MainPersona(), "Mobile_Career_GetLeagueHub", {{"leagueId", league["leagueId"]}});
        EXPECT_FITS(LeagueHub, hub);
    }
    const Json id = leagues["leagues"][0]["leagueId"];
    // Takes the payload by value, because the first league's id is added to it before it goes out.
    // Command names are given in full here, with no prefix added.
    const auto send = [&](const std::string& command, Json payload) {
        payload["leagueId"] = id;
        return server.Command(sandbox::MainPersona(), command, payload);
    };
    EXPECT_FITS(AutoPilotToggleResponse,
                send("Mobile_UserAdmin_ToggleAutoPilot", {{"actionTimeout", 0}, {"ToggleAutoPilotUserId", 0}}));
    EXPECT_FITS(ReadyToAdvanceResponse, send("Mobile_Career_SubmitResponse", {{"requestId", 0}, {"responseKey", 0}}));
    EXPECT_FITS(UserActionResponse, send("Mobile_UserAdmin_ClearCapPenalties", {{"clearedUserId", 0}}));
    EXPECT_FITS(ForceResultResponse, send("Mobile_GameSchedule_ForceNoWin", {{"seasonGameKey", 0}}), {"success"});
}

} // namespace
} // namespace trelm

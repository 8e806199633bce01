/*
 * Answers requests about the player's own club: balances, line-up, binder, card statistics and
 * packs. Each handler reads the payload, works on the `CardTeam` and returns a newly built record,
 * with no state kept here between calls. The binder lists share one path: take the card pointers
 * from `Binder()`, erase those that do not match, sort the rest, cut out the requested page and
 * write records for that page alone. Fields read with `at` are required, and a missing one throws
 * before any reply is made.
 */
#include "sandbox/cardteam/wire/Wire.h"
#include "sandbox/cardteam/world/Positions.h"

#include <fmt/format.h>

namespace sandbox::cardteam::replies {
namespace {

// Indexed by the numeric value of `Filter::group`, so the names must stand in the order of that
// enumeration, and a new group needs a name here.
constexpr const char* kFilterGroups[] = {"FILTERGROUP_TYPE", "FILTERGROUP_QUALITY", "FILTERGROUP_TEAM",
                                         "FILTERGROUP_SYNERGY", "FILTERGROUP_PROGRAM"};

// An absent or null "sort" leaves the cards in the order given. Codes for which `SortKeyOf` has no
// key order by the time of acquisition in whole seconds; the sort is stable, so cards acquired in
// the same second keep their order.
void SortCards(std::vector<const Card*>& cards, const Json& payload)
{
    if (payload.contains("sort") && !payload["sort"].is_null()) {
        Sort(cards, payload["sort"], [](const Card* card, int code) {
            return SortKeyOf(*card->item, code).value_or(SortKey{static_cast<double>(Seconds(card->acquired))});
        });
    }
}

/// Something counted while a card is in play, and how much of it a good player gets in a game, times 100.
struct Statistic {
    std::string_view name;
    std::string_view label;
    // In hundredths: 24000 is 240 passing yards a game, and 190 is 1.9 touchdowns.
    int perGame;
    // An average does not grow with the number of games, and the two modes are weighted rather
    // than summed.
    bool isAverage = false;
};

using RoleStatistics = std::array<Statistic, 5>;
/// By `Position::Role`.
constexpr RoleStatistics kStatistics[] = {
    {{{"passYards", "Passing yards", 24000},
      {"passTouchdowns", "Passing touchdowns", 190},
      {"completions", "Completions", 2100},
      {"interceptionsThrown", "Interceptions", 70},
      {"yardsPerAttempt", "Yards per attempt", 760, true}}},
    {{{"rushYards", "Rushing yards", 8200},
      {"rushTouchdowns", "Rushing touchdowns", 80},
      {"carries", "Carries", 1700},
      {"brokenTackles", "Broken tackles", 240},
      {"yardsPerCarry", "Yards per carry", 480, true}}},
    {{{"receivingYards", "Receiving yards", 7400},
      {"receivingTouchdowns", "Receiving touchdowns", 60},
      {"catches", "Catches", 560},
      {"drops", "Drops", 30},
      {"yardsPerCatch", "Yards per catch", 1320, true}}},
    {{{"snaps", "Snaps played", 5800},
      {"knockdowns", "Knockdown blocks", 310},
      {"sacksAllowed", "Sacks allowed", 30},
      {"penalties", "Penalties", 20},
      {"blockGrade", "Blocking grade", 8100, true}}},
    {{{"tackles", "Tackles", 520},
      {"sacks", "Sacks", 45},
      {"interceptions", "Interceptions", 25},
      {"forcedFumbles", "Forced fumbles", 20},
      {"tacklesPerGame", "Tackles per game", 520, true}}},
    {{{"kicks", "Kicks", 520},
      {"kickYards", "Kicking yards", 22000},
      {"longKicks", "Kicks over 50 yards", 60},
      {"kicksBlocked", "Kicks blocked", 6},
      {"yardsPerKick", "Yards per kick", 4300, true}}},
};

Json StatisticRecord(std::string_view name, std::string_view label, int valueTimesHundred, const char* mode,
                     const char* user)
{
    Json record = RecordOf("name", name);
    Put(record, "displayName", label);
    Put(record, "valueTimesHundred", valueTimesHundred);
    Put(record, "dimensionsMapWrapper", RecordOf("dimensionsMap", {{"mode", mode}, {"user", user}}));
    return record;
}

/// "All" adds up the two modes, and the present owner's games are some of those of all time.
Json StatisticsOf(const Card& card)
{
    // All random numbers come from one `Dice` made from the card's id, in a fixed order: both game
    // counts, then one draw per statistic for all time, then one per statistic for the present
    // owner.
    Dice dice(card.id, 2);
    const int solo = dice.Between(8, 60), online = dice.Between(6, 45);
    // The position is used as an index into `Positions()`, so the card has to be a player's;
    // `Statistics` lets no other type through.
    const auto& statistics = kStatistics[static_cast<int>(Positions()[card.item->position].role)];

    Json list = Json::array();
    for (const auto& [user, divisor] : {std::pair{"AllTime", 1}, {"Current", 3}}) {
        // Whole division: 20 solo and 10 online games leave the present owner 6 and 3. Even draws
        // of 8 and 6 leave 2 each, so the weighted average below has games to divide by.
        const int games[] = {solo / divisor, online / divisor};
        // `both` is passed in because only totals can be added; an average needs its own sum.
        const auto add = [&, user = user](std::string_view name, std::string_view label, int first, int second,
                                          int both) {
            list.push_back(StatisticRecord(name, label, first, "vsCPU", user));
            list.push_back(StatisticRecord(name, label, second, "H2H", user));
            list.push_back(StatisticRecord(name, label, both, "All", user));
        };
        add("gamesPlayed", "Games played", games[0] * 100, games[1] * 100, (games[0] + games[1]) * 100);
        for (const Statistic& statistic : statistics) {
            // With 190 per game, an overall of 80 and a draw of 10, the rate is 190 * 90 / 100 =
            // 171, and online it is 171 * 9 / 10 = 153.
            const int rate = statistic.perGame * (card.item->overall + dice.Between(5, 20)) / 100,
                      slower = rate * 9 / 10;
            // Dividing by 100 and multiplying again drops the fraction, so that totals count whole
            // things: 171 over 7 games is 1197, which becomes 1100, or 11 touchdowns.
            const int first = rate * games[0] / 100 * 100, second = slower * games[1] / 100 * 100;
            // Weighted by games: 684 over 10 games and 615 over 5 give (6840 + 3075) / 15 = 661.
            if (statistic.isAverage)
                add(statistic.name, statistic.label, rate, slower,
                    (rate * games[0] + slower * games[1]) / (games[0] + games[1]));
            else
                add(statistic.name, statistic.label, first, second, first + second);
        }
    }
    return RecordOf("playerStatList", std::move(list));
}

// The mean overall of the first player at each position of the unit, or at all positions when
// `unit` is empty, rounded down: 85, 90 and 88 give 263 / 3 = 87. At least one position of the
// line-up must match, and each matching one must list a player.
int StarterRating(const Club& club, std::string_view unit)
{
    int sum = 0, count = 0;
    for (const auto& [position, players] : club.lineup) {
        if (unit.empty() || Positions()[position].unit == unit) {
            sum += club.cards.at(players.front()).item->overall;
            ++count;
        }
    }
    return sum / count;
}

} // namespace

Json Wallet(CardTeam& team, const Json&)
{
    // Only the coins follow the club; the other two balances are fixed. The currency names are the
    // ones `StaticInfo` describes.
    return RecordOf("wallet",
                    RecordOf("balances", {{"COIN", team.club.coins}, {"POINT", 2'200}, {"TRAINING", 18'450}}));
}

Json DepthChart(CardTeam& team, const Json&)
{
    const Club& club = team.club;
    Json chart = Json::object();
    std::size_t count = 0;
    for (const auto& [position, players] : club.lineup) {
        count += players.size();
        // The same key that `StaticInfo` uses for a position's key attributes.
        Put(chart, fmt::format("PLAYERPOSITION_{}", Positions()[position].name),
            RecordOf("depthChartEntityList", ListOf(players, [&](std::int64_t id) -> Json {
                         const Card& card = club.cards.at(id);
                         return {{"cardId", card.item->id},
                                 {"cardInstanceId", id},
                                 {"playerId", card.item->person},
                                 {"depth", club.Depth(card)},
                                 {"effectiveOvr", card.item->overall}};
                     })));
    }
    Json record = RecordOf("depthChartMap", std::move(chart));
    Put(record, "depthChartPlayerCount", count);
    // A position that belongs to neither unit counts only towards the overall rating.
    Put(record, "lineup",
        {{"lineupId", 1},
         {"lineupNameString", "First Team"},
         {"overallRating", StarterRating(club, {})},
         {"offensiveRating", StarterRating(club, "Offense")},
         {"defensiveRating", StarterRating(club, "Defense")}});
    return record;
}

Json SetPlayerDepth(CardTeam& team, const Json& payload)
{
    // A preview changes nothing and gets the same empty reply; the other fields are read only when
    // the change is real.
    if (!payload.at("isPreview").get<bool>())
        team.club.SetDepth(payload.at("playerInstanceId"), payload.at("position"), payload.at("depth"));
    return Json::object();
}

// Lists the cards that could take a place in the line-up: those of the wanted position whose place
// is the binder, without the one card the request leaves out.
Json EligiblePlayers(CardTeam& team, const Json& payload)
{
    const int position = payload.at("position");
    const std::int64_t omitted = payload.at("omitInstanceId");
    std::vector<const Card*> cards = team.club.Binder();
    std::erase_if(cards, [&](const Card* card) {
        return card->item->position != position || card->id == omitted || card->place != Card::Place::Binder;
    });
    SortCards(cards, payload);
    return RecordOf("deck", CardRecords(team.club, PageOf(cards, payload)));
}

Json BinderPage(CardTeam& team, const Json& payload)
{
    const Search search{.filters = FilterIdsOf(payload), .itemIds = ListAt(payload, "restrictItemIds")};
    // The presence of the key alone, even with a null or empty list, marks a request made for a
    // set, and then only spare cards are offered.
    const bool forSet = payload.contains("restrictItemIds");
    std::vector<const Card*> cards = team.club.Binder();
    std::erase_if(
        cards, [&](const Card* card) { return !search.Finds(*card->item) || (forSet && !team.club.IsSpare(*card)); });
    SortCards(cards, payload);

    const std::vector<const Card*> page = PageOf(cards, payload);
    Json record = RecordOf("deck", CardRecords(team.club, page));
    // Runs parallel to "deck", one item id per card of the page, while "total" counts the matches
    // on all pages.
    Put(record, "itemIdList", ListOf(page, [](const Card* card) { return card->item->id; }));
    Put(record, "total", cards.size());
    return record;
}

Json BinderFilters(CardTeam& team, const Json&)
{
    const std::vector<const Card*> cards = team.club.Binder();
    Json counts;
    Json record =
        RecordOf("filterItems", ListOf(Filters(), [&](const Filter& filter) -> Json {
                     const char* group = kFilterGroups[static_cast<int>(filter.group)];
                     // Counts the filters of the group, not cards. Each filter of a group writes
                     // the same number again, and `counts` is complete only once the list is
                     // built, so it is added to the record afterwards.
                     counts[group] = std::ranges::count(Filters(), filter.group, &Filter::group);
                     return {{"id", filter.id},
                             {"name", filter.name},
                             {"categoryName", filter.category},
                             {"group", group},
                             {"count", std::ranges::count_if(
                                           cards, filter.test, [](const Card* card) -> auto& { return *card->item; })}};
                 }));
    Put(record, "filterGroupCounts", std::move(counts));
    return record;
}

Json Statistics(CardTeam& team, const Json& payload)
{
    Json lists = Json::object();
    for (const std::int64_t id : payload.at("entityIds")) {
        // The club's own cards come first, then those on the market. An id found in neither, or
        // one that is not a player's, is left out of the map without an error.
        const Card* card = team.club.cards.contains(id) ? &team.club.Owned(id) : team.market.FindCard(id);
        if (card && card->item->type == ItemType::Player)
            Put(lists, std::to_string(id), StatisticsOf(*card));
    }
    Json record = RecordOf("entityIdToPlayerStatListMap", std::move(lists));
    Put(record, "totalPages", 1);
    return record;
}

Json MyPacks(CardTeam& team, const Json&)
{
    return RecordOf("packs", CardRecords(team.club, team.club.Packs()));
}

Json OpenPack(CardTeam& team, const Json& payload)
{
    return RecordOf("cardAwardItemList", AwardRecords(team.club, team.packs.Open(payload.at("cardInstanceId"))));
}

Json PickCards(CardTeam& team, const Json& payload)
{
    // The pick is made before the records are written, so "nextRound" shows the draft as the pick
    // left it.
    const Opening opening = team.packs.Pick(payload.at("cardInstanceID"), payload.at("pickList"));
    Json record = RecordOf("cardAwardItemList", AwardRecords(team.club, opening));
    Put(record, "nextRound", DraftRecord(team.club, opening.draft));
    return record;
}

// Reports the draft as it stands, under the same "nextRound" key as `PickCards`, without picking
// anything.
Json UnchangedDraft(CardTeam& team, const Json& payload)
{
    return RecordOf("nextRound", DraftRecord(team.club, team.packs.FindDraft(payload.at("cardInstanceID"))));
}

} // namespace sandbox::cardteam::replies

/*
 * Builds the Json for cards, drafts and awards. CardRecord writes what belongs to one copy, such
 * as its place and how it was acquired, then PutItem adds what all copies of the item share,
 * including the nested skills and biography. Draft and award records are made of these card
 * records. Invented details of a player are rolled from dice started with the person's number, so
 * they are worked out again for each reply and need no storage.
 */
#include "sandbox/cardteam/wire/Wire.h"
#include "sandbox/cardteam/world/Positions.h"

#include <fmt/chrono.h>

namespace sandbox::cardteam::replies {
namespace {

constexpr int kColleges = 48;
/// The wire leaves this much out of every weight.
constexpr int kBaseWeight = 160;

// This table and the three after it are indexed by number, so their order has to match the values
// passed to Word.
constexpr std::string_view kTypeWords[] = {"PLAYER",   "COACH",       "PLAYBOOK", "STADIUM", "UNIFORM",
                                           "CARDPACK", "COLLECTIBLE", "WILDCARD", "TICKET",  "STRATEGY"};
constexpr std::string_view kSourceWords[] = {"INVALID_METHOD", "PACK_OPENING",    "AUCTION",
                                             "STARTER_PACK",   "OBJECTIVE_AWARD", "COLLECTION_COMPLETION_AWARD",
                                             "DRAFT_PACK_PICK"};
constexpr std::string_view kPlaceWords[] = {"ACTIVE", "INAUCTION", "INSET"};
constexpr std::string_view kDepthWords[] = {"NONE", "STARTER", "SECOND_STRING"};

template <class Index>
std::string Word(std::string_view prefix, std::span<const std::string_view> words, Index index)
{
    // Joins prefix and word, so index 0 of the type words gives CARDTYPE_PLAYER. The index is not
    // checked, and a negative one would turn into a huge position.
    return fmt::format("{}_{}", prefix, words[static_cast<std::size_t>(index)]);
}

/// What does not change from one of a player's cards to the next.
Json Biography(const Item& item)
{
    Json data = RecordOf("firstname", item.firstName);
    Put(data, "lastname", item.secondName);
    Put(data, "position", item.position);
    Put(data, "overallRating", item.overall);
    Put(data, "teamId", item.teamId);
    // Other types stop at these common fields; the position table is looked up only for players.
    if (item.type != ItemType::Player)
        return data;

    const Position& position = Positions()[item.position];
    const std::string_view archetype = position.archetypes[item.person % 2];
    // Starting from the person alone gives every card of that person the same details. The order
    // of the rolls matters too: a new one placed before the age would change age, height and
    // weight for everyone.
    Dice dice(item.person, 0);
    Put(data, "playerId", item.person);
    Put(data, "college", dice.Between(1, kColleges));
    Put(data, "age", dice.Between(22, 34));
    Put(data, "height", position.height + dice.Between(-2, 2));
    // With a position weight of 220 and a roll of 5, the value sent is 225 - 160 = 65.
    Put(data, "weight", position.weight + dice.Between(-12, 12) - kBaseWeight);
    Put(data, "jerseyNumber", item.Jersey());
    Put(data, "archetypeTitle", archetype);
    Put(data, "archetypeDescription", fmt::format("{} - {}", archetype, position.name));
    return data;
}

Json Skills(const Item& item)
{
    Json data = Biography(item);
    if (item.type == ItemType::Wildcard) {
        Put(data, "filterNodeList", ListOf(item.filters, [](int id) -> Json {
                return {{"children", Json::array()}, {"id", id}, {"operator", "AND"}};
            }));
    }
    if (item.type != ItemType::Player)
        return data;

    // The second number differs from the one in Biography, which keeps the ratings apart from the
    // rolls for college, age and build.
    Dice dice(item.person, 1);
    for (const Attribute& attribute : Attributes()) {
        const bool key = Positions()[item.position].IsKey(attribute);
        // Each attribute takes one roll, near the overall rating if it is key to the position and
        // well below it if not. An overall of 97 with a roll of 5 makes 102, which is cut to 99
        // when stored.
        const int rating = item.overall + (key ? dice.Between(-11, 5) : dice.Between(-40, -12));
        Put(data, std::string(attribute.skillKey), std::min(rating, 99));
    }
    return data;
}

Json Wrapped(Json skills)
{
    Json wrapper = RecordOf("tdfid", 3310);
    Put(wrapper, "tdfclass", "PlayerCardData");
    Put(wrapper, "value", std::move(skills));
    return wrapper;
}

Json DisplayTexts(const Item& item)
{
    const std::string_view look = item.CardLook().name;
    const std::pair<const char*, std::string> texts[] = {
        {"UIATTRIBUTE_BACK_BACKGROUND_IMAGE", PictureReference("backdrop", look)},
        {"UIATTRIBUTE_FRONT_FOREGROUND_IMAGE", PictureReference(item.overall > 0 ? "ratedframe" : "frame", look)},
        {"UIATTRIBUTE_MAIN_TITLE", item.Name()},
        {"UIATTRIBUTE_BACK_SUBTITLE", item.secondName},
        {"UIATTRIBUTE_FRONT_FOOTER_LABEL1", item.Name()},
        {"UIATTRIBUTE_CARD_TYPE_LABEL", std::string(NameOf(item.type))},
    };
    return ListOf(texts, [](const auto& text) -> Json { return {{"attribute", text.first}, {"string", text.second}}; });
}

void PutItem(Json& record, const Item& item)
{
    const Program& program = *item.program;
    Put(record, "cardId", item.id);
    Put(record, "type", Word("CARDTYPE", kTypeWords, item.type));
    // The enum is sent one higher, so a tier of value 0 goes out as 1.
    Put(record, "tier", static_cast<int>(item.tier) + 1);
    Put(record, "teamId", item.teamId);
    Put(record, "firstName", item.firstName);
    Put(record, "secondName", item.secondName);
    // For a person the first name shrinks to its first byte: "Abc" and "Xyz" become "A. Xyz". An
    // empty first name does not fail, as substr(0, 1) then returns an empty string.
    Put(record, "condensedName", item.person != 0 ? item.firstName.substr(0, 1) + ". " + item.secondName : item.Name());
    Put(record, "description", item.description);
    Put(record, "mainImage", PictureReference("item", std::to_string(item.id)));
    Put(record, "isLightMode", item.CardLook().light);
    Put(record, "isLimitedEdition", item.IsLimited());
    Put(record, "isCollectable", item.type != ItemType::Pack && item.type != ItemType::Ticket);
    Put(record, "cardValue", item.Value());
    Put(record, "discardValue", DiscardValue(item));
    Put(record, "medianListingPrice", item.Value());
    Put(record, "minListingPrice", rules::kMinPrice);
    Put(record, "maxListingPrice", rules::kMaxPrice);
    Put(record, "program",
        {{"programId", program.id},
         {"programName", program.name},
         {"programDescription", program.description},
         {"color", program.look.bright},
         {"stampImage", PictureReference("stamp", program.look.name)}});
    Put(record, "synergyList", ListOf(item.chemistries, [](int id) -> Json {
            return {{"synergyId", id}, {"onCardCount", 1}, {"isSynergyEnabled", true}};
        }));
    Put(record, "uiDataList", DisplayTexts(item));
    // Skills starts from Biography, so cardData repeats everything in staticCardData and adds
    // ratings or wildcard filters where the type has them.
    Put(record, "cardData", Wrapped(Skills(item)));
    Put(record, "staticCardData", Wrapped(Biography(item)));
}

Json CopiesOf(const Club& club, const std::vector<Card>& cards)
{
    return ListOf(cards, [&](const Card& card) { return CardRecord(club, card); });
}

} // namespace

Json CardRecord(const Club& club, const Card& card)
{
    // One rule decides both auctioning and trading: bound copies, packs and wildcards are
    // excluded.
    const bool sellable = !card.bound && card.item->type != ItemType::Pack && card.item->type != ItemType::Wildcard;
    Json record = RecordOf("cardInstanceId", card.id);
    Put(record, "cardState", Word("CARDSTATE", kPlaceWords, card.place));
    // The words start with NONE, so a depth of -1 becomes index 0 and depth 0 becomes STARTER. A
    // depth above 1 would run past the table.
    Put(record, "depthChartRank", Word("DEPTHCHART", kDepthWords, club.Depth(card) + 1));
    Put(record, "acquisitionMethod", Word("ACQUISITION", kSourceWords, card.source));
    Put(record, "acquisitionTimestamp", Seconds(card.acquired));
    // gmtime makes this the UTC date, whatever time zone the server runs in.
    Put(record, "acquisitionDateString", fmt::format("{:%Y-%m-%d}", fmt::gmtime(Seconds(card.acquired))));
    Put(record, "isBound", card.bound);
    Put(record, "isAuctionable", sellable);
    Put(record, "isTradeable", sellable);
    PutItem(record, *card.item);
    return record;
}

Json CardRecords(const Club& club, const std::vector<const Card*>& cards)
{
    return ListOf(cards, [&](const Card* card) { return CardRecord(club, *card); });
}

Json DraftRecord(const Club& club, const std::optional<Draft>& draft)
{
    // Having no draft is a state of its own, sent with an empty card list. It differs from a draft
    // whose offer has run out, which is reported below as completed and keeps its pack and round
    // numbers.
    if (!draft)
        return {{"availableCards", Json::array()}, {"state", "DRAFTPACKSTATE_INVALID"}};
    Json record = RecordOf("availableCards", CopiesOf(club, draft->offer));
    Put(record, "cardId", draft->pack.item->id);
    Put(record, "draftCardPackId", draft->pack.item->id);
    Put(record, "cardInstanceId", draft->pack.id);
    Put(record, "currentRound", draft->round);
    Put(record, "maxRounds", draft->rounds);
    Put(record, "numUserPicksAllowed", draft->picksAllowed);
    Put(record, "state", draft->offer.empty() ? "DRAFTPACKSTATE_COMPLETED" : "DRAFTPACKSTATE_DRAFTING");
    return record;
}

Json AwardRecords(const Club& club, const Opening& opening)
{
    return ListOf(opening.awards, [&](const Award& award) {
        Json record = RecordOf("title", award.title);
        Put(record, "nestedCardPackId", award.nestedPackId);
        Put(record, "cards", CopiesOf(club, award.cards));
        // The draft belongs to the whole opening, so every award repeats the same record. A bought
        // auction card, whose opening sets no draft, carries the invalid state here.
        Put(record, "draftPackInfo", DraftRecord(club, opening.draft));
        return record;
    });
}

} // namespace sandbox::cardteam::replies

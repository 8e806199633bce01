/*
 * Describes the game's fixed data: auction rules, search options, attributes, positions, teams,
 * tiers and chemistries. The helpers turn the shared tables into JSON, and `StaticInfo` and
 * `ChemistryInfo` gather the results into one record each. Neither looks at the team or the
 * payload, so the replies depend on the tables alone. Several numbers and names written here are
 * keys that other replies refer to, so they have to change together.
 */
#include "sandbox/Teams.h"
#include "sandbox/cardteam/wire/Wire.h"
#include "sandbox/cardteam/world/Positions.h"

#include <fmt/format.h>

namespace sandbox::cardteam::replies {
namespace {

Json AuctionConfig()
{
    return {{"auctionDurationList", rules::kDurationMinutes},
            {"defaultAuctionDuration", rules::kDurationMinutes[0]},
            {"autoExtensionTimeSeconds", rules::kExtension.count()},
            {"autoExtensionThresholdSeconds", rules::kExtension.count()},
            {"processingFeePercentage", rules::kFeePercent},
            {"maxAuctions", rules::kMaxAuctions},
            {"maxResults", rules::kMaxResults},
            {"minPrice", rules::kMinPrice},
            {"maxPrice", rules::kMaxPrice},
            {"startingPrice", 1000},
            {"startingBuyItNow", 2000},
            {"isDisabled", false}};
}

// `perRow` must be from 1 to 4, as it picks the size: 2 gives "ONE_HALF". A negative key marks the
// default choice, which is how "ALL" with its key of -1 becomes one.
Json Option(int key, std::string_view category, std::string_view name, int perRow = 1)
{
    constexpr const char* kSizes[] = {"WHOLE", "ONE_HALF", "ONE_THIRD", "ONE_QUARTER"};
    return {{"categoryName", category},
            {"displayString", name},
            {"key", key},
            {"isDefault", key < 0},
            {"size", kSizes[perRow - 1]}};
}

/// A feature for each group of filters. Only the first lists "ALL", which the sheet copies to the other tabs.
Json SearchFeatures()
{
    Json features = Json::array();
    for (const Filter& filter : Filters()) {
        const int group = static_cast<int>(filter.group);
        // The next feature starts when the group number equals the count of features so far: the
        // first filter of group 0 finds none, the first of group 1 finds one. `Filters()` must
        // therefore be sorted by group, with groups numbered from 0 without gaps; otherwise an
        // option would land in the feature of another group.
        if (std::ssize(features) == group) {
            features.push_back(
                {{"filterGroup", group},
                 {"optionsHaveQueryColumnNames", false},
                 {"search", Option(group + 1, filter.category, filter.category)},
                 {"options", group == 0 ? Json::array({Option(-1, filter.category, "ALL")}) : Json::array()}});
        }
        features.back()["options"].push_back(Option(filter.id, filter.category, filter.name, filter.perRow));
    }
    return features;
}

void PutAttributes(Json& info)
{
    Json shortNames = Json::object(), longNames = Json::object();
    // Both maps use the wire name, the one by which positions and chemistry boosts refer to an
    // attribute.
    for (const Attribute& attribute : Attributes()) {
        Put(shortNames, attribute.WireName(), attribute.shortName);
        Put(longNames, attribute.WireName(), attribute.longName);
    }
    Put(info, "attributeShortNames", std::move(shortNames));
    Put(info, "attributeLongNames", std::move(longNames));
}

void PutPositions(Json& info)
{
    Json names = Json::object(), keyAttributes = Json::object();
    // A position's number is its index in `Positions()`, the same number that items carry, so
    // reordering that table changes what the number means.
    for (int number = 0; const Position& position : Positions()) {
        Put(names, std::to_string(number++), position.name);
        Put(keyAttributes, fmt::format("PLAYERPOSITION_{}", position.name),
            ListOf(position.KeyAttributes(), std::mem_fn(&Attribute::WireName)));
    }
    // The coach is named apart from the table, and its number must not equal an index in it, or
    // the key would appear twice.
    Put(names, std::to_string(kCoachPosition), "HC");
    Put(info, "positionNameMap", std::move(names));
    Put(info, "positionKeyAttributes", std::move(keyAttributes));
}

Json TeamNames()
{
    Json teams = Json::object();
    for (const Team& team : Teams()) {
        Put(teams, std::to_string(team.id),
            {{"displayName", team.city + ' ' + team.nickname},
             {"longName", team.city},
             {"nickName", team.nickname},
             {"shortName", team.abbreviation}});
    }
    return teams;
}

Json Rarities()
{
    Json tiers = Json::object();
    // Numbered from 1 in the order of `kTiers`; a tier put in the middle renumbers those after it.
    for (int rarity = 1; const Tier tier : kTiers) {
        Put(tiers, std::to_string(rarity),
            {{"color", LookOf(tier).bright}, {"cardTier", NameOf(tier)}, {"rarity", rarity}});
        ++rarity;
    }
    return tiers;
}

Json ChemistryTier(const Chemistry& chemistry, int tier)
{
    // The result is dereferenced unchecked, so each chemistry must name an attribute by its exact
    // short name.
    const Attribute& attribute = *std::ranges::find(Attributes(), chemistry.attribute, &Attribute::shortName);
    const Json modifier = {{"boostModStatName", attribute.shortName},
                           {"boostModStatText", attribute.longName},
                           {"modStat", attribute.WireName()},
                           {"modValue", tier}};
    // `Json::array` makes the list explicit; plain braces around a single value may be read as
    // that value itself.
    const Json boost = {{"boostTargetName", "Lineup"}, {"modList", Json::array({modifier})}};
    return {{"tierId", tier},
            {"tierThreshold", 5 * tier},
            {"flavorText", fmt::format("+{} {} for the whole lineup", tier, attribute.shortName)},
            {"boostList", Json::array({boost})}};
}

} // namespace

Json StaticInfo(CardTeam&, const Json&)
{
    Json info = RecordOf("auctionConfigDef", AuctionConfig());
    // Each step pairs the lowest bid it applies to with the increment from there on.
    Put(info, "auctionBidIncrements", ListOf(rules::kBidSteps, [](const auto& step) -> Json {
            return {{"bidLowerBound", step.first}, {"increment", step.second}};
        }));
    // Each key repeats the "id" inside its record, and the types are the names under which
    // `Wallet` gives the balances.
    Put(info, "bankCurrencySharedMap",
        {{"1", {{"id", 1}, {"currencyType", "COIN"}, {"title", "Coins"}}},
         {"2", {{"id", 2}, {"currencyType", "POINT"}, {"title", "Points"}}},
         {"4", {{"id", 4}, {"currencyType", "TRAINING"}, {"title", "Training"}}}});
    Put(info, "itemTierInfoMap", Rarities());
    Put(info, "defaultClientPageSize", 15);
    PutAttributes(info);
    PutPositions(info);
    Put(info, "tovarTeamInfoMap", TeamNames());
    // Built once and used twice, so auctions and trades offer the same filters.
    const Json features = SearchFeatures();
    Put(info, "searchOptions", {{"SEARCHFEATURE_AUCTIONS", features}, {"SEARCHFEATURE_TRADES", features}});
    return info;
}

Json ChemistryInfo(CardTeam&, const Json&)
{
    Json chemistries = Json::object();
    for (const Chemistry& chemistry : Chemistries()) {
        const std::string icon = PictureReference("chemistry", std::to_string(chemistry.id));
        Put(chemistries, std::to_string(chemistry.id),
            {{"synergyId", chemistry.id},
             {"displayOrder", chemistry.id},
             {"titleText", chemistry.name},
             {"flavorText", chemistry.description},
             {"iconImageLowResolution", icon},
             {"iconImageHighResolution", icon},
             {"tierList", ListOf(std::array{1, 2, 3}, [&](int tier) { return ChemistryTier(chemistry, tier); })}});
    }
    return RecordOf("chemistryDataMap", std::move(chemistries));
}

} // namespace sandbox::cardteam::replies

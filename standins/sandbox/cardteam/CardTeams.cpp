/*
 * Binds the names of the card-team commands to functions that take one persona's CardTeam and the
 * call's payload and return JSON. The constructor walks a table and gives the router a handler for
 * each entry, plus one for refusals where the entry has it. A handler fetches the caller's team
 * through Of, which brings it up to the present first, and adds the call's response data to the
 * answer.
 */
#include "sandbox/cardteam/CardTeams.h"

#include "sandbox/cardteam/wire/Wire.h"

namespace sandbox::cardteam {
namespace {

using Answer = Json (*)(CardTeam&, const Json& payload);

struct Command {
    std::string_view name;
    Answer answer;
    // When null, no refusal handler is registered for the command.
    Answer refused = nullptr; ///< What a refusal carries besides its message.
};

using namespace replies;
constexpr Command kCommands[] = {
    {"Mobile_GetStaticInfo", StaticInfo},
    {"Mobile_GetChemistryInfo", ChemistryInfo},
    {"Mobile_GetHubEntryData", Wallet},
    {"Mobile_GetDepthChart", DepthChart},
    {"Mobile_SetPlayerToDepthChart", SetPlayerDepth},
    {"Mobile_GetEligiblePlayerPage", EligiblePlayers},
    {"Mobile_GetBinderPage", BinderPage},
    {"Mobile_GetBinderFilterData", BinderFilters},
    {"Mobile_GetStatsServiceStatData", Statistics},
    {"Mobile_SearchAuctions", SearchAuctions},
    {"Mobile_GetPostedAuctions", PostedAuctions},
    {"Mobile_GetAuctionBids", FollowedAuctions},
    {"Mobile_RefreshAuctionDetails", RefreshAuctions},
    {"Mobile_GetItemAuctionSales", ItemSales},
    {"Mobile_BidOnAuction", Bid},
    {"Mobile_PostAuction", PostAuction},
    {"Mobile_TerminateAuction", CancelAuction},
    {"Mobile_GetMyPacks", MyPacks},
    {"Mobile_OpenPack", OpenPack},
    {"Mobile_MakeDraftPackPicks", PickCards, UnchangedDraft},
    {"Mobile_GetCardSetsPage", SetsPage, NoSets},
    {"Mobile_GetEligibleCardSetsForCard", EligibleSets},
    {"Mobile_GetCardSetData", SetDetail, UnchangedSet},
    {"Mobile_AddItemsToCardSet", AddToSet, UnchangedSet},
    {"Mobile_RemoveItemsFromCardSet", RemoveFromSet, UnchangedSet},
};

} // namespace

CardTeams::CardTeams(Router& router) : m_router(router)
{
    // Registered apart from the table because it must also answer a persona without a team, which
    // the handlers below refuse.
    router.Command("Mobile_EnterDrav", [](const Call& call) -> Json {
        return {{"teamFound", call.persona.hasCardTeam}};
    });

    // The inner lambda copies the function pointer but keeps `this`, so this object has to stay in
    // place while the router can still call it.
    const auto handler = [this](Answer answer) {
        return [this, answer](const Call& call) {
            if (!call.persona.hasCardTeam)
                throw GatewayError{0x10802, "DRAV_ERR_TEAM_NOT_FOUND", "This persona has no card team."};
            Json record = answer(Of(call.persona), call.payload);
            Put(record, "responseData", call.ResponseData());
            return record;
        };
    };
    for (const Command& command : kCommands) {
        router.Command(std::string(command.name), handler(command.answer));
        if (command.refused)
            router.Refused(std::string(command.name), handler(command.refused));
    }
}

CardTeam& CardTeams::Of(const Persona& persona)
{
    CardTeam& team = m_teams.Of(persona, m_router.Now());
    // The market works on this same club, so the clock is set before Settle runs.
    team.club.now = m_router.Now();
    team.market.Settle();
    return team;
}

} // namespace sandbox::cardteam

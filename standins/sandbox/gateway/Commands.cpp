/*
 * Holds the fixed table of commands and looks one up by its name. The row found tells the envelope
 * code which ids and class name to put into a reply, and its family decides the shape of answers
 * and refusals. Nothing is added at run time, so a command needs a row here, spelt exactly as its
 * handler is registered, for a lookup to find it.
 */
#include "sandbox/gateway/Commands.h"

#include <algorithm>

namespace sandbox {
namespace {

using enum Family;

// Several rows share the ids 2050 and 9110, even across the component names drav, trelm and
// careermode, so a search by id could not tell them apart. The envelope packs both ids into one
// number with 16 bits for the command id, which therefore has to stay below 65536. Choose the
// family with refusals in mind: Franchise gets a normal reply with `success` false, CardTeam a
// record with an error code in its status, and Export and Utility get an error.
constexpr CommandInfo kCommands[] = {
    {"Mobile_EnterDrav", 2050, 9110, "drav", CardTeam},
    {"Mobile_GetStaticInfo", 2050, 9112, "drav", CardTeam},
    {"Mobile_GetBinderPage", 2050, 9121, "drav", CardTeam},
    {"Mobile_GetPostedAuctions", 2050, 9151, "drav", CardTeam},
    {"Mobile_PostAuction", 2050, 9150, "drav", CardTeam},
    {"Mobile_SearchAuctions", 2050, 9153, "drav", CardTeam},
    {"Mobile_GetItemAuctionSales", 2050, 9155, "drav", CardTeam},
    {"Mobile_GetAuctionBids", 2050, 9157, "drav", CardTeam},
    {"Mobile_BidOnAuction", 2050, 9156, "drav", CardTeam},
    {"Mobile_GetHubEntryData", 2050, 9114, "drav", CardTeam},
    {"Mobile_GetChemistryInfo", 2050, 9113, "drav", CardTeam},
    {"Mobile_RefreshAuctionDetails", 2050, 9154, "drav", CardTeam},
    {"Mobile_GetPlayerAbilityData", 2050, 9116, "drav", CardTeam},
    {"Mobile_TerminateAuction", 2050, 9152, "drav", CardTeam},
    {"Mobile_GetDepthChart", 2050, 9131, "drav", CardTeam},
    {"Mobile_SetPlayerToDepthChart", 2050, 9133, "drav", CardTeam},
    {"Mobile_SetNonPlayerItemToActive", 2050, 9136, "drav", CardTeam},
    {"Mobile_GetEligiblePlayerPage", 2050, 9132, "drav", CardTeam},
    {"GetDravRewards", 2050, 9110, "trelm", CardTeam},
    {"Mobile_GetUserActionTrackingInfo", 2050, 9110, "drav", CardTeam},
    {"Mobile_GetBinderFilterData", 2050, 9120, "drav", CardTeam},
    {"Mobile_GetStatsServiceStatData", 2050, 9168, "drav", CardTeam},
    {"Mobile_GetCardSetsPage", 2050, 9110, "drav", CardTeam},
    {"Mobile_GetEligibleCardSetsForCard", 2050, 9110, "drav", CardTeam},
    {"Mobile_AddItemsToCardSet", 2050, 9110, "drav", CardTeam},
    {"Mobile_RemoveItemsFromCardSet", 2050, 9110, "drav", CardTeam},
    {"Mobile_GetCardSetData", 2050, 9110, "drav", CardTeam},
    {"Mobile_GetFilterData", 2050, 9110, "drav", CardTeam},
    {"Mobile_GetMyPacks", 2050, 9110, "drav", CardTeam},
    {"Mobile_OpenPack", 2050, 9110, "drav", CardTeam},
    {"Mobile_MakeDraftPackPicks", 2050, 9110, "drav", CardTeam},
    {"Mobile_GetMyLeagues", 2060, 801, "careermode", Franchise},
    {"Mobile_Career_GetLeagueHub", 2060, 811, "careermode", Franchise},
    {"Mobile_UserAdmin_ToggleAutoPilot", 2050, 9110, "careermode", Franchise},
    {"Mobile_Career_SubmitResponse", 2060, 824, "careermode", Franchise},
    {"Mobile_UserAdmin_ClearCapPenalties", 2050, 9110, "careermode", Franchise},
    {"Mobile_GameSchedule_ForceNoWin", 2060, 865, "careermode", Franchise},
    {"Mobile_GameSchedule_ForceHomeWin", 2060, 863, "careermode", Franchise},
    {"Mobile_GameSchedule_ForceAwayWin", 2060, 864, "careermode", Franchise},
    {"Mobile_UserAdmin_TransferAdmin", 2060, 845, "careermode", Franchise},
    {"Mobile_UserAdmin_RemoveAdmin", 2060, 848, "careermode", Franchise},
    {"Mobile_UserAdmin_AddAdmin", 2060, 847, "careermode", Franchise},
    {"Mobile_UserAdmin_BootUser", 2060, 844, "careermode", Franchise},
    {"CareerMode_GetTeamRostersExport", 2060, 111, "careermode", Export},
    {"CareerMode_GetLeagueTeamsExport", 2060, 101, "careermode", Export},
    {"CareerMode_GetStandingsExport", 2060, 102, "careermode", Export},
    {"CareerMode_GetWeeklySchedulesExport", 2060, 121, "careermode", Export},
    {"CareerMode_GetWeeklyRushingStatsExport", 2060, 123, "careermode", Export},
    {"CareerMode_GetWeeklyReceivingStatsExport", 2060, 124, "careermode", Export},
    {"CareerMode_GetWeeklyDefensiveStatsExport", 2060, 125, "careermode", Export},
    {"CareerMode_GetWeeklyKickingStatsExport", 2060, 127, "careermode", Export},
    {"CareerMode_GetWeeklyPuntingStatsExport", 2060, 126, "careermode", Export},
    {"CareerMode_GetWeeklyTeamStatsExport", 2060, 128, "careermode", Export},
    {"CareerMode_GetWeeklyPassingStatsExport", 2060, 122, "careermode", Export},
    {"SetCaptchaSessionToken", 2069, 11, "frontdoor", Utility},
    {"ValidateCaptcha", 2069, 10, "frontdoor", Utility},
    {"ping", 9, 2, "util", Utility},
};

} // namespace

const CommandInfo* FindCommandInfo(std::string_view name)
{
    // Compares the whole name, case included, from the top of the table. Names must therefore be
    // unique: a second row with the same name would not be reached.
    const auto* command = std::ranges::find(kCommands, name, &CommandInfo::name);
    // A search without a match stops at the array's end, which is turned into null, so callers
    // have to test for it. Any other pointer leads into the constant table itself and stays valid
    // for the whole run.
    return command == std::end(kCommands) ? nullptr : command;
}

} // namespace sandbox

/*
 * Turns a NetworkAPIs value into the fixed facts a request needs: its names and ids, the extra
 * address parameters, and the text for a failing HTTP status. The command table is indexed
 * directly by the enum's number, so its rows and the enum must stay in step, while the other two
 * lookups do not depend on that order. The data is constant, and a value without an entry comes
 * back as none or null rather than as an error.
 */
#include "gateway/protocol/NetworkConfig.h"

#include <array>

namespace trelm::NetworkConfig {

namespace {

// A row's numeric component and its component name are chosen separately: toggleAutoPilot pairs
// kDrav with "careermode", so neither can be derived from the other.
constexpr int kDrav = 0x802;
constexpr int kCareer = 0x80C;
constexpr int kFrontDoor = 0x815;
// Thirteen commands share these ids and are told apart by their names alone.
constexpr int kShared = 9110;

// Plain character pointers let the table be a compile-time constant; FindMethodConfig makes the
// QStrings on each call. A row that gives only four values is not an export.
struct Row {
    const char* commandName;
    int componentId;
    int commandId;
    const char* componentName; // null when the row has none
    bool isExport = false;
};

// In the order of NetworkAPIs, which ends with autoLogin, the one command without a row.
constexpr std::array<Row, 57> kRows{{
    {"Mobile_EnterDrav", kDrav, kShared, nullptr},
    {"Mobile_GetStaticInfo", kDrav, 9112, nullptr},
    {"Mobile_GetBinderPage", kDrav, 9121, nullptr},
    {"Mobile_GetPostedAuctions", kDrav, 9151, nullptr},
    {"Mobile_PostAuction", kDrav, 9150, nullptr},
    {"Mobile_SearchAuctions", kDrav, 9153, nullptr},
    {"Mobile_GetItemAuctionSales", kDrav, 9155, nullptr},
    {"Mobile_GetAuctionBids", kDrav, 9157, nullptr},
    {"Mobile_BidOnAuction", kDrav, 9156, nullptr},
    {"Mobile_GetHubEntryData", kDrav, 9114, nullptr},
    {"Mobile_GetChemistryInfo", kDrav, 9113, nullptr},
    {"Mobile_RefreshAuctionDetails", kDrav, 9154, nullptr},
    {"Mobile_GetPlayerAbilityData", kDrav, 9116, nullptr},
    {"Mobile_TerminateAuction", kDrav, 9152, nullptr},
    {"Mobile_GetDepthChart", kDrav, 9131, nullptr},
    {"Mobile_SetPlayerToDepthChart", kDrav, 9133, nullptr},
    {"Mobile_SetNonPlayerItemToActive", kDrav, 9136, nullptr},
    {"Mobile_GetEligiblePlayerPage", kDrav, 9132, nullptr},
    {"GetDravRewards", kDrav, kShared, "trelm"},
    {"Mobile_GetUserActionTrackingInfo", kDrav, kShared, nullptr},
    {"Mobile_GetMyLeagues", kCareer, 801, "careermode"},
    {"Mobile_Career_GetLeagueHub", kCareer, 811, "careermode"},
    {"Mobile_UserAdmin_ToggleAutoPilot", kDrav, kShared, "careermode"},
    {"Mobile_Career_SubmitResponse", kCareer, 824, "careermode"},
    {"Mobile_UserAdmin_ClearCapPenalties", kDrav, kShared, "careermode"},
    {"Mobile_GameSchedule_ForceNoWin", kCareer, 865, "careermode"},
    {"Mobile_GameSchedule_ForceHomeWin", kCareer, 863, "careermode"},
    {"Mobile_GameSchedule_ForceAwayWin", kCareer, 864, "careermode"},
    {"Mobile_GetBinderFilterData", kDrav, 9120, nullptr},
    {"Mobile_GetStatsServiceStatData", kDrav, 9168, nullptr},
    {"CareerMode_GetTeamRostersExport", kCareer, 111, "careermode", true},
    {"CareerMode_GetLeagueTeamsExport", kCareer, 101, "careermode", true},
    {"CareerMode_GetStandingsExport", kCareer, 102, "careermode", true},
    {"CareerMode_GetWeeklySchedulesExport", kCareer, 121, "careermode", true},
    {"CareerMode_GetWeeklyRushingStatsExport", kCareer, 123, "careermode", true},
    {"CareerMode_GetWeeklyReceivingStatsExport", kCareer, 124, "careermode", true},
    {"CareerMode_GetWeeklyDefensiveStatsExport", kCareer, 125, "careermode", true},
    {"CareerMode_GetWeeklyKickingStatsExport", kCareer, 127, "careermode", true},
    {"CareerMode_GetWeeklyPuntingStatsExport", kCareer, 126, "careermode", true},
    {"CareerMode_GetWeeklyTeamStatsExport", kCareer, 128, "careermode", true},
    {"CareerMode_GetWeeklyPassingStatsExport", kCareer, 122, "careermode", true},
    {"SetCaptchaSessionToken", kFrontDoor, 11, "frontdoor"},
    {"ValidateCaptcha", kFrontDoor, 10, "frontdoor"},
    {"Mobile_GetCardSetsPage", kDrav, kShared, "drav"},
    {"Mobile_GetEligibleCardSetsForCard", kDrav, kShared, "drav"},
    {"Mobile_AddItemsToCardSet", kDrav, kShared, "drav"},
    {"Mobile_RemoveItemsFromCardSet", kDrav, kShared, "drav"},
    {"Mobile_GetCardSetData", kDrav, kShared, "drav"},
    {"Mobile_GetFilterData", kDrav, kShared, "drav"},
    {"Mobile_GetMyPacks", kDrav, kShared, "drav"},
    {"Mobile_OpenPack", kDrav, kShared, "drav"},
    {"Mobile_MakeDraftPackPicks", kDrav, kShared, "drav"},
    {"Mobile_UserAdmin_TransferAdmin", kCareer, 845, "careermode"},
    {"Mobile_UserAdmin_RemoveAdmin", kCareer, 848, "careermode"},
    {"Mobile_UserAdmin_AddAdmin", kCareer, 847, "careermode"},
    {"Mobile_UserAdmin_BootUser", kCareer, 844, "careermode"},
    {"ping", 9, 2, "util"},
}};

// Compares counts only: two swapped rows would still pass, and each command would then go out
// under the other's name and ids. A new command therefore goes in at the same place in the enum
// and in the table, before autoLogin, with the array size raised by one.
static_assert(kRows.size() == static_cast<size_t>(NetworkAPIs::autoLogin));

} // namespace

// Finds the row by position, without a search: getBinderPage is number 2, so it gets row 2,
// Mobile_GetBinderPage with kDrav and 9121.
std::optional<MethodConfig> FindMethodConfig(NetworkAPIs api)
{
    // The unsigned cast lets one comparison catch both ends: autoLogin is 57, equal to the row
    // count, and a negative value would turn into a huge one.
    const auto index = static_cast<size_t>(api);
    if (index >= kRows.size())
        return std::nullopt;
    const Row& row = kRows[index];
    // A null name has to become an absent optional. A QString built from it would count as
    // present, and the envelope's default component would no longer apply.
    return MethodConfig{row.commandName, row.componentId, row.commandId,
                        row.componentName ? std::optional<QString>(row.componentName) : std::nullopt, row.isExport};
}

// The result points to a static map that both paged commands share, so it stays valid between
// calls and the caller must not delete it.
const QueryPairs* FindNetworkParameters(NetworkAPIs api)
{
    static const QueryPairs firstPage{{"offset", "0"}, {"count", "99"}};
    return api == NetworkAPIs::getBinderPage || api == NetworkAPIs::searchAuctions ? &firstPage : nullptr;
}

// Scans from the top and stops at the first equal code: 404 gives the "Not Found" text, while 502
// has no entry and gives none.
std::optional<QString> FindNetworkErrorText(int code)
{
    // The keys 2 to 4 cannot collide with statuses, which have three digits.
    static const std::pair<int, const char*> texts[] = {
        {400, "Bad Request - The server cannot process the request due to client error (e.g., malformed syntax)."},
        {401, "Unauthorized - Authentication is required or has failed."},
        {403, "Forbidden - The server understood the request but refuses to authorize it."},
        {404, "Not Found - The requested resource could not be found."},
        {500, "Internal Server Error - A generic error message, given when an unexpected condition was encountered."},
        {503, "Service Unavailable - The server is not ready to handle the request."},
        // Keyed by the HTTP client's result kinds; only statuses are ever looked up.
        {2, "Connection Error - Cannot connect to the server (e.g., DNS resolution failed, no internet)."},
        {3, "Protocol Error - An HTTP error occurred (e.g., 404, 500 status code)."},
        {4, "Data Processing Error - Data could not be written to or read from the network."},
    };
    for (const auto& [each, text] : texts) {
        if (each == code)
            return QString(text);
    }
    return std::nullopt;
}

} // namespace trelm::NetworkConfig

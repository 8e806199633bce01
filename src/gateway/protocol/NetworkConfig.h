#pragma once

#include "engine/json/OrderedMap.h"
#include "shell/EStateKey.h"

#include <QString>

#include <optional>

/// The fixed tables that turn a gateway command into what goes on the wire.
namespace trelm::NetworkConfig {

/// Every gateway command. The names are written into logs, cache keys, dummy-reply names and analytics as they stand.
NAMED_ENUM(NetworkAPIs, enterDrav, getStaticInfo, getBinderPage, getPostedAuctions, postAuction, searchAuctions,
           getItemAuctionSales, getAuctionBids, bidOnAuction, getHubEntryData, getChemistryInfo, refreshAuctionDetails,
           getPlayerAbilityData, terminateAuction, getDepthChart, setPlayerToDepthChart, setNonPlayerItemToActive,
           getEligiblePlayerPage, getPackInfo, getUserActionTrackingInfo, getMyLeagues, getLeagueHub, toggleAutoPilot,
           submitResponse, clearCapPenalties, forceNoWin, forceHomeWin, forceAwayWin, getBinderFilterData,
           getStatsServiceStatData, getTeamRostersExport, getLeagueTeamsExport, getStandingsExport,
           getWeeklySchedulesExport, getWeeklyRushingStatsExport, getWeeklyReceivingStatsExport,
           getWeeklyDefensiveStatsExport, getWeeklyKickingStatsExport, getWeeklyPuntingStatsExport,
           getWeeklyTeamStatsExport, getWeeklyPassingStatsExport, setCaptchaSessionToken, validateCaptcha,
           getCardSetsPage, getEligibleCardSetsForCard, addItemsToCardSet, removeItemsFromCardSet, getCardSetData,
           getSetsFilterData, getMyPacks, openPack, makeDraftPackPicks, userAdminTransferAdmin, userAdminRemoveAdmin,
           userAdminAddAdmin, userAdminBootUser, ping, autoLogin);

/// One row of the command table.
struct MethodConfig {
    QString commandName;
    int componentId = 0;
    int commandId = 0;
    /// Absent for most card-team commands; the envelope then names the default component.
    std::optional<QString> componentName;
    /// Posted bare to an address of its own; an answer without the reply envelope is the caller's raw text.
    bool isExport = false;
};

/// None for a command that cannot be sent (`autoLogin`).
std::optional<MethodConfig> FindMethodConfig(NetworkAPIs api);

using QueryPairs = engine::OrderedMap<QString, QString>;

/// The pairs appended to the command's address, in order; null for most commands.
const QueryPairs* FindNetworkParameters(NetworkAPIs api);

/// The text that stands for an HTTP failure status, or none.
std::optional<QString> FindNetworkErrorText(int code);

NAMED_ENUM(NetworkDetailsStatus, InProgress, Completed, Failed);

/// One row of the request log.
struct NetworkDetails {
    NetworkAPIs networkAPI = NetworkAPIs::enterDrav;
    /// The address without the session id; empty until the request is built.
    QString url;
    /// The headers as one JSON object, already a CSV field.
    QString headers;
    /// The posted text, already a CSV field.
    QString body;
    /// Whole Unix seconds.
    qint64 startDateTime = 0;
    qint64 duration = 0;
    NetworkDetailsStatus status = NetworkDetailsStatus::InProgress;
    EStateKey currentState = EStateKey::None;
};

} // namespace trelm::NetworkConfig

/*
 * Defines the bodies that league commands are sent with, as plain records whose field macros fix
 * the JSON keys. Each body derives from one base that carries the league's id. A body with fields
 * of its own names that base first in JSON_FIELDS_AFTER, so the id stays in the record beside
 * them.
 */
#pragma once

#include "records/PostBody.h"

namespace trelm {

/// The base of every body that is about one league.
struct Franchise_Base_PostBody : Base_PostBody {
    quint64 LeagueId = 0;

    JSON_FIELDS(JSON_KEY(LeagueId, "leagueId"))
};

struct GetLeagueHub_PostBody : Franchise_Base_PostBody {};

struct ToggleAutoPilot_PostBody : Franchise_Base_PostBody {
    int ActionTimeout = 0; ///< In weeks; 0 switches the auto-pilot off.
    // Listed without JSON_KEY, unlike its neighbour, so the member's own spelling serves as the
    // key and renaming it changes the JSON.
    qint64 ToggleAutoPilotUserId = 0;

    JSON_FIELDS_AFTER(Franchise_Base_PostBody, JSON_KEY(ActionTimeout, "actionTimeout"), ToggleAutoPilotUserId)
};

struct SubmitResponse_PostBody : Franchise_Base_PostBody {
    int RequestId = 0;
    int ResponseKey = 0;

    JSON_FIELDS_AFTER(Franchise_Base_PostBody, JSON_KEY(RequestId, "requestId"), JSON_KEY(ResponseKey, "responseKey"))
};

struct ClearCapPenalties_PostBody : Franchise_Base_PostBody {
    quint64 ClearedUserId = 0;

    JSON_FIELDS_AFTER(Franchise_Base_PostBody, JSON_KEY(ClearedUserId, "clearedUserId"))
};

struct ForceResult_PostBody : Franchise_Base_PostBody {
    int SeasonGameKey = 0;

    JSON_FIELDS_AFTER(Franchise_Base_PostBody, JSON_KEY(SeasonGameKey, "seasonGameKey"))
};

/// Sets one of its two ids; `NewAdminUserId` names the member for a demotion too.
struct AdminAction_PostBody : Franchise_Base_PostBody {
    // Optional, so an id that was not set can be told from an id of 0.
    std::optional<qint64> BootedUserId;
    std::optional<qint64> NewAdminUserId;

    JSON_FIELDS_AFTER(Franchise_Base_PostBody, JSON_KEY(BootedUserId, "bootedUserId"),
                      JSON_KEY(NewAdminUserId, "newAdminUserId"))
};

struct GetTeamRostersExport_PostBody : Franchise_Base_PostBody {
    // The lower-case names double as the JSON keys; keep them as they are.
    quint64 teamId = 0;
    bool returnFreeAgent = false;
    int listIndex = 0;

    JSON_FIELDS_AFTER(Franchise_Base_PostBody, teamId, returnFreeAgent, listIndex)
};

struct GetWeeklyExport_PostBody : Franchise_Base_PostBody {
    // Both indexes have counterparts of the same names in a hub's AvailableWeekInfoList.
    int StageIndex = 0;
    int WeekIndex = 0;

    JSON_FIELDS_AFTER(Franchise_Base_PostBody, StageIndex, WeekIndex)
};

} // namespace trelm

#pragma once

#include "records/Response.h"

namespace trelm {

struct ForceResultResponse : iBaseResponseValue {
    QString Message;

    JSON_FIELDS(JSON_KEY(Message, "message"))
};

struct UserActionResponse : iBaseResponseValue {
    bool Success = false;
    QString Message;

    JSON_FIELDS(JSON_KEY(Success, "success"), JSON_KEY(Message, "message"))
};

struct ReadyToAdvanceResponse : UserActionResponse {};

struct AutoPilotToggleResponse : iBaseResponseValue {
    QString message;
    bool success = false;

    JSON_FIELDS(message, success)
};

// Exports are passed on as text, so these only name the commands' reply types.
struct LeagueTeamExport : iBaseResponseValue {};
struct StandingsExport : iBaseResponseValue {};
struct TeamRostersExport : iBaseResponseValue {};
struct WeeklyExport : iBaseResponseValue {};

} // namespace trelm

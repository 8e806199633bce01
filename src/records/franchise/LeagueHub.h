#pragma once

#include "records/Response.h"
#include "records/franchise/LeagueSchedule.h"
#include "records/franchise/UserInfo.h"

namespace trelm {

/// One answer that a pending request offers.
struct ResponseList {
    int ResponseKey = 0;
    QString Title;

    JSON_FIELDS(ResponseKey, Title)
};

/// One pending request of the league.
struct RequestInfoList {
    int RequestId = 0;
    std::vector<trelm::ResponseList> ResponseList;

    JSON_FIELDS(RequestId, ResponseList)
};

struct CareerHubInfo {
    std::vector<trelm::RequestInfoList> RequestInfoList;

    JSON_FIELDS(RequestInfoList)
};

struct GameScheduleHubInfo {
    std::vector<std::shared_ptr<trelm::LeagueSchedule>> LeagueSchedule;

    JSON_FIELDS(LeagueSchedule)
};

/// Who the viewer is in the league.
struct UserAdminInfo {
    EAdminLevel AdminLevel{};
    qint64 UserId = 0;

    JSON_FIELDS(AdminLevel, UserId)
};

struct UserAdminHubInfo {
    trelm::UserAdminInfo UserAdminInfo;
    engine::OrderedMap<qint64, std::shared_ptr<UserInfo>> UserInfoMap; ///< In the order shown.

    JSON_FIELDS(UserAdminInfo, UserInfoMap)
};

/// One team of the league.
struct TeamIdInfoList {
    QString ShortName;
    QString DisplayName;
    int PresentationId = 0;
    qint64 TeamId = 0;

    JSON_FIELDS(ShortName, DisplayName, PresentationId, TeamId)
};

struct PlayerCountInfo {
    int FreeAgentCount = 0;
    int PracticeSquadCount = 0;
    int RosterCount = 0;
    int TotalCount = 0;

    JSON_FIELDS(FreeAgentCount, PracticeSquadCount, RosterCount, TotalCount)
};

/// One week that can be exported.
struct AvailableWeekInfoList {
    int GamesPlayedCount = 0;
    int GamesPlayerStatsCount = 0;
    int GameTotalCount = 0;
    int StageIndex = 0;
    int WeekIndex = 0;
    QString WeekTitle;

    JSON_FIELDS(GamesPlayedCount, GamesPlayerStatsCount, GameTotalCount, StageIndex, WeekIndex, WeekTitle)
};

/// How many bytes each kind of export takes.
struct ExportSizeEstimateInfo {
    int DefensiveStatsPerGameEstimate = 0;
    int KickingStatsPerGameEstimate = 0;
    int LeagueTotalEstimate = 0;
    int LeagueTeamTotalEstimate = 0;
    int RosterDataPerPlayerEstimate = 0;
    int PassingStatsPerGameEstimate = 0;
    int PuntingStatsPerGameEstimate = 0;
    int ReceivingStatsPerGameEstimate = 0;
    int RushingStatsPerGameEstimate = 0;
    int ScheduleDataPerGameEstimate = 0;
    int StandingsTotalEstimate = 0;
    int TeamStatsPerGameEstimate = 0;

    JSON_FIELDS(DefensiveStatsPerGameEstimate, KickingStatsPerGameEstimate, LeagueTotalEstimate,
                LeagueTeamTotalEstimate, RosterDataPerPlayerEstimate, PassingStatsPerGameEstimate,
                PuntingStatsPerGameEstimate, ReceivingStatsPerGameEstimate, RushingStatsPerGameEstimate,
                ScheduleDataPerGameEstimate, StandingsTotalEstimate, TeamStatsPerGameEstimate)
};

/// The reply of `getLeagueHub`. A part that the gateway leaves out reads as an empty one.
struct LeagueHub : iBaseResponseValue {
    std::vector<trelm::AvailableWeekInfoList> AvailableWeekInfoList;
    trelm::CareerHubInfo CareerHubInfo;
    trelm::ExportSizeEstimateInfo ExportSizeEstimateInfo;
    trelm::GameScheduleHubInfo GameScheduleHubInfo;
    trelm::PlayerCountInfo PlayerCountInfo;
    QString Message; ///< Not empty when the command failed.
    std::vector<trelm::TeamIdInfoList> TeamIdInfoList;
    trelm::UserAdminHubInfo UserAdminHubInfo;

    JSON_FIELDS(AvailableWeekInfoList, CareerHubInfo, ExportSizeEstimateInfo, GameScheduleHubInfo, PlayerCountInfo,
                Message, TeamIdInfoList, UserAdminHubInfo)
};

} // namespace trelm

/*
 * Describes the games of a league's schedule as the hub delivers them, and reports a click on one
 * of them. Each schedule entry wraps one game's details together with the key that names the game
 * and a flag for whether its result may be forced. A click raises an event that all entries share,
 * with the clicked entry as its argument.
 */
#pragma once

#include "engine/core/Event.h"
#include "engine/json/Record.h"

namespace trelm {

/// The side that a game is given to.
enum class ForceResultType { Home, Away, ForceNoWin };

/// One game, with both sides' names and records.
struct SeasonGameInfo {
    int AwayTeamPrimaryColorBlue = 0;
    int AwayTeamPrimaryColorGreen = 0;
    int AwayTeamPrimaryColorRed = 0;
    QString AwayCityName;
    int AwayTeamLogoId = 0;
    int AwayLoss = 0;
    QString AwayName;
    int AwayTie = 0;
    int AwayWin = 0;
    bool IsByeWeek = false;
    QString GameTime;
    QString DisplayedWeek;
    // Kept as a plain int, so compare it through a cast: 0 is Home, 1 is Away and 2 is ForceNoWin.
    // The default of 0 therefore reads as Home, not as "nothing forced".
    int ForceWin = 0; ///< A `ForceResultType`.
    int HomeLoss = 0;
    QString HomeName;
    int HomeTie = 0;
    int HomeWin = 0;
    QString Matchup;
    bool IsGamePlayed = false;
    QString Result; ///< "AWY 21 - 14 HOM"; empty until the game is played.
    int Week = 0;
    int WeekType = 0;
    int HomeTeamPrimaryColorBlue = 0;
    int HomeTeamPrimaryColorGreen = 0;
    int HomeTeamPrimaryColorRed = 0;
    QString HomeCityName;
    int HomeTeamLogoId = 0;
    qint64 AwayUserId = 0;
    QString AwayUserName;
    qint64 HomeUserId = 0;
    QString HomeUserName;
    bool IsAwayHuman = false;
    bool IsHomeHuman = false;
    int NumberTimesPlayed = 0;
    bool IsBoxScoreUnavailable = false;
    qint64 AwayTeam = 0;
    qint64 HomeTeam = 0;

    JSON_FIELDS(AwayTeamPrimaryColorBlue, AwayTeamPrimaryColorGreen, AwayTeamPrimaryColorRed, AwayCityName,
                AwayTeamLogoId, AwayLoss, AwayName, AwayTie, AwayWin, IsByeWeek, GameTime, DisplayedWeek, ForceWin,
                HomeLoss, HomeName, HomeTie, HomeWin, Matchup, IsGamePlayed, Result, Week, WeekType,
                HomeTeamPrimaryColorBlue, HomeTeamPrimaryColorGreen, HomeTeamPrimaryColorRed, HomeCityName,
                HomeTeamLogoId, AwayUserId, AwayUserName, HomeUserId, HomeUserName, IsAwayHuman, IsHomeHuman,
                NumberTimesPlayed, IsBoxScoreUnavailable, AwayTeam, HomeTeam)
};

/// One entry of a league's schedule.
struct LeagueSchedule : std::enable_shared_from_this<LeagueSchedule> {
    bool CanForceWin = false;
    // The type needs its `trelm::` prefix because the member takes the same name and hides it
    // inside the struct.
    trelm::SeasonGameInfo SeasonGameInfo;
    int SeasonGameKey = 0;

    JSON_FIELDS(CanForceWin, SeasonGameInfo, SeasonGameKey)

    static inline engine::Event<std::shared_ptr<LeagueSchedule>> OnClick;
    // The entry must already be owned by a shared_ptr, as the hub's list holds it; on a plain
    // object shared_from_this throws std::bad_weak_ptr. Listeners get shared ownership, so the
    // entry outlives a hub that is replaced meanwhile.
    void HandleOnClick() { OnClick.Raise(shared_from_this()); }
};

} // namespace trelm

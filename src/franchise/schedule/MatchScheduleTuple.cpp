/*
 * Fills one game's row in the schedule. UpdateTuple first resets the optional parts, then sets the
 * teams, and from there takes one of two paths. A game without a result shows as awaiting, with
 * the forcing controls for an admin; a game with one shows its score. UpdateWinLog serves both,
 * marking the forced winner on the first path and the actual winner on the second.
 */
#include "MatchScheduleTuple.h"

#include "FranchiseManager.h"

namespace trelm {

// Wins come first, then losses, then ties: 10, 6 and 1 give "10 - 6 - 1".
QString MatchScheduleTuple::Record(int wins, int losses, int ties)
{
    return QString("%1 - %2 - %3").arg(wins).arg(losses).arg(ties);
}

// These flags are set on only some paths of UpdateTuple. Without the reset, a reused row could
// keep the score or trophy of its last game.
void MatchScheduleTuple::OnReset()
{
    SetShowMatchScore(false);
    SetShowForceResultButton(false);
    SetAwaitingResults(false);
    SetPendingForcedResult(false);
    SetTeamATrophyActive(false);
    SetTeamBTrophyActive(false);
}

void MatchScheduleTuple::UpdateWinLog(int winner)
{
    SetTeamATrophyActive(winner == int(ForceResultType::Home));
    SetTeamBTrophyActive(winner == int(ForceResultType::Away));
}

// The home colour goes to the bottom and the away colour to the top.
void MatchScheduleTuple::SetupBackgroundGradient(qint64 homeTeam, qint64 awayTeam)
{
    SetGradientBottom(FranchiseManager::GetTeamLook(FranchiseManager::GetTeamPresentationId(homeTeam)).primary);
    SetGradientTop(FranchiseManager::GetTeamLook(FranchiseManager::GetTeamPresentationId(awayTeam)).primary);
}

void MatchScheduleTuple::UpdateTuple(const std::shared_ptr<LeagueSchedule>& data, int /*index*/)
{
    OnReset();
    m_scheduleData = data;
    if (!data)
        return;
    const SeasonGameInfo& game = data->SeasonGameInfo;
    const auto home = FranchiseManager::GetTeamLook(FranchiseManager::GetTeamPresentationId(game.HomeTeam));
    const auto away = FranchiseManager::GetTeamLook(FranchiseManager::GetTeamPresentationId(game.AwayTeam));
    SetTeamALogo(home.crest);
    SetTeamBLogo(away.crest);
    SetTeamAName(game.HomeCityName);
    SetTeamBName(game.AwayCityName);
    SetTeamAUsername(game.HomeUserName);
    SetTeamBUsername(game.AwayUserName);
    SetTeamAScore(Record(game.HomeWin, game.HomeLoss, game.HomeTie));
    SetTeamBScore(Record(game.AwayWin, game.AwayLoss, game.AwayTie));
    SetupBackgroundGradient(game.HomeTeam, game.AwayTeam);
    if (game.Result.isEmpty()) {
        SetAwaitingResults(true);
        if (FranchiseManager::IsCurrentUserAdmin()) {
            // Pending means that a win is forced but the game has no result yet.
            SetPendingForcedResult(game.ForceWin != int(ForceResultType::ForceNoWin));
            SetShowForceResultButton(data->CanForceWin);
            // Shows an admin the trophy on the forced side ahead of the result; with no forced win
            // neither side gets one.
            UpdateWinLog(game.ForceWin);
        }
        return;
    }
    int homeScore = 0;
    int awayScore = 0;
    // A score that does not read shows as 0 - 0 with no trophy, not as what was read of it.
    if (!FranchiseManager::ParseScore(game.Result, homeScore, awayScore))
        homeScore = awayScore = 0;
    SetMatchScore(QString("%1 - %2").arg(homeScore).arg(awayScore));
    SetShowMatchScore(true);
    // The higher score takes the trophy: 21 - 17 marks team A and 17 - 21 team B. Equal scores,
    // including the 0 - 0 fallback, mark neither.
    UpdateWinLog(homeScore > awayScore   ? int(ForceResultType::Home)
                 : awayScore > homeScore ? int(ForceResultType::Away)
                                         : int(ForceResultType::ForceNoWin));
}

void MatchScheduleTuple::OnClick_ForceResultPopup()
{
    if (m_scheduleData)
        m_scheduleData->HandleOnClick();
}

} // namespace trelm

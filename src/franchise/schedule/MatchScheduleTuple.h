#pragma once

#include "records/franchise/LeagueSchedule.h"
#include "ui/list/DynamicScrollTuple.h"

#include <QColor>

namespace trelm {

/// One game of the week: home side on the left, away on the right, with their players and records; the final
/// score with the winner's trophy, or a mark that the result is awaited. A commissioner also sees a pending forced
/// result and, where the gateway allows it, the way to force one.
class MatchScheduleTuple : public trelm::DynamicScrollTupleBase {
    Q_OBJECT
    QML_ELEMENT
    SCENE_STATE(QString, teamALogo, SetTeamALogo)
    SCENE_STATE(QString, teamBLogo, SetTeamBLogo)
    SCENE_STATE(QString, teamAName, SetTeamAName)
    SCENE_STATE(QString, teamBName, SetTeamBName)
    SCENE_STATE(QString, teamAUsername, SetTeamAUsername)
    SCENE_STATE(QString, teamBUsername, SetTeamBUsername)
    SCENE_STATE(QString, teamAScore, SetTeamAScore)
    SCENE_STATE(QString, teamBScore, SetTeamBScore)
    SCENE_STATE(bool, teamATrophyActive, SetTeamATrophyActive, false)
    SCENE_STATE(bool, teamBTrophyActive, SetTeamBTrophyActive, false)
    SCENE_STATE(QString, matchScore, SetMatchScore)
    SCENE_STATE(bool, showMatchScore, SetShowMatchScore, false)
    SCENE_STATE(bool, awaitingResults, SetAwaitingResults, false)
    SCENE_STATE(bool, pendingForcedResult, SetPendingForcedResult, false)
    SCENE_STATE(bool, showForceResultButton, SetShowForceResultButton, false)
    /// The home team's colour, then the away team's.
    SCENE_STATE(QColor, gradientBottom, SetGradientBottom)
    SCENE_STATE(QColor, gradientTop, SetGradientTop)
    DYNAMIC_SCROLL_TUPLE(LeagueSchedule)

public:
    using DynamicScrollTupleBase::DynamicScrollTupleBase;

    /// Starts from `OnReset`, so that a reused row keeps nothing of its last game.
    void UpdateTuple(const std::shared_ptr<LeagueSchedule>& data, int index);
    Q_INVOKABLE void OnClick_ForceResultPopup();

    /// "{wins} - {losses} - {ties}".
    static QString Record(int wins, int losses, int ties);

Q_SIGNALS:
    void sceneStateChanged();

private:
    void OnReset();
    void UpdateWinLog(int winner);
    /// The home team's colour below, the away team's above.
    void SetupBackgroundGradient(qint64 homeTeam, qint64 awayTeam);

    std::shared_ptr<LeagueSchedule> m_scheduleData;
};

} // namespace trelm

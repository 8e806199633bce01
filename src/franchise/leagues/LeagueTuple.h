#pragma once

#include "records/franchise/League.h"
#include "ui/list/DynamicScrollTuple.h"

#include "engine/core/Routine.h"

#include <QColor>

namespace trelm {

/// A league's card on the league list, and the header of an open league: its logo on its team's gradient, name,
/// season, last advance, difficulty, members and quarter length. A tap raises the league's click event.
class LeagueTuple : public trelm::DynamicScrollTupleBase {
    Q_OBJECT
    QML_ELEMENT
    SCENE_STATE(QString, leagueName, SetLeagueName)
    SCENE_STATE(QString, leagueSeasonName, SetLeagueSeasonName)
    SCENE_STATE(QString, lastAdvanceTime, SetLastAdvanceTime)
    SCENE_STATE(QString, difficultyLevel, SetDifficultyLevel)
    SCENE_STATE(QString, memberCount, SetMemberCount)
    SCENE_STATE(QString, quarterDuration, SetQuarterDuration)
    SCENE_STATE(QString, debugText, SetDebugText)
    /// The crest, as a path under the assets.
    SCENE_STATE(QString, teamLogo, SetTeamLogo)
    SCENE_STATE(QColor, gradientTop, SetGradientTop)
    SCENE_STATE(QColor, gradientBottom, SetGradientBottom)
    DYNAMIC_SCROLL_TUPLE(League)

public:
    using DynamicScrollTupleBase::DynamicScrollTupleBase;

    /// Shows the league; every label is set anew, so a reused card keeps nothing of its last league.
    void UpdateTuple(const std::shared_ptr<League>& league, int index);
    /// The card's tap.
    Q_INVOKABLE void OnClick_LeagueTuple();

    const std::shared_ptr<League>& leagueData() const { return m_leagueData; }

Q_SIGNALS:
    void sceneStateChanged();

private:
    void ShowLastAdvance();

    std::shared_ptr<League> m_leagueData;
    engine::RoutineHandle m_ageRepeat;
};

} // namespace trelm

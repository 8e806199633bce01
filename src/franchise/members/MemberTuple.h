#pragma once

#include "records/franchise/UserInfo.h"
#include "ui/list/DynamicScrollTuple.h"

#include <QColor>

namespace trelm {

/// A league member's row: crest on the team's colours, name, level, legacy score, auto-pilot, ready and online
/// state and cap penalty. Also the header of a member's detail and of the to-do card. A commissioner may open any
/// row; anyone else only their own.
class MemberTuple : public trelm::DynamicScrollTupleBase {
    Q_OBJECT
    QML_ELEMENT
    SCENE_STATE(QString, userName, SetUserName)
    SCENE_STATE(QString, levelText, SetLevelText)
    SCENE_STATE(QString, xPText, SetXPText)
    SCENE_STATE(QString, capPenaltyText, SetCapPenaltyText)
    SCENE_STATE(QString, autoPilotText, SetAutoPilotText)
    /// The weeks are shown bright while the auto-pilot runs, muted otherwise.
    SCENE_STATE(bool, autoPilotActive, SetAutoPilotActive, false)
    SCENE_STATE(bool, readyToAdvance, SetReadyToAdvance, false)
    SCENE_STATE(bool, isOnline, SetIsOnline, false)
    /// The member's game of the week; empty when none.
    SCENE_STATE(QString, matchupText, SetMatchupText)
    SCENE_STATE(QString, teamLogo, SetTeamLogo)
    SCENE_STATE(QColor, gradientTop, SetGradientTop)
    SCENE_STATE(QColor, gradientBottom, SetGradientBottom)
    /// Whether a tap opens the member's detail.
    SCENE_STATE(bool, memberButtonEnabled, SetMemberButtonEnabled, false)
    DYNAMIC_SCROLL_TUPLE(UserInfo)

public:
    using DynamicScrollTupleBase::DynamicScrollTupleBase;

    /// Every field is set anew, so that a reused row keeps nothing of its last member.
    void UpdateTuple(const std::shared_ptr<UserInfo>& data, int index);
    /// Opens the member's detail over the member list.
    Q_INVOKABLE void OnClick_MemberDetailTab();

    const std::shared_ptr<UserInfo>& info() const { return m_info; }

    /// The auto-pilot label of a member: the weeks with "w" while it runs, else the gateway's text.
    static QString AutoPilotText(const UserInfo& member);
    /// A whole number with "," between groups of three digits.
    static QString GroupedNumber(qint64 value);

Q_SIGNALS:
    void sceneStateChanged();

private:
    std::shared_ptr<UserInfo> m_info;
};

} // namespace trelm

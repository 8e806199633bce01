#pragma once

#include "franchise/members/MemberTuple.h"

#include "engine/scene/Component.h"

namespace trelm {

/// The to-do tab: the viewer's own card, their auto-pilot, and the advance controls that the league's hub offers.
class LeagueToDoScreen : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(trelm::MemberTuple, memberCard)
    SCENE_STATE(bool, showReadyToAdvance, SetShowReadyToAdvance, false)
    SCENE_STATE(bool, showForceAdvance, SetShowForceAdvance, false)
    SCENE_STATE(bool, isReady, SetIsReady, false)
    /// The card has a member to act for.
    SCENE_STATE(bool, hasMember, SetHasMember, false)

public:
    using Component::Component;

    /// Refills the card from the stored hub.
    void RefreshScreen();

    Q_INVOKABLE void OnClick_ToggleAutoPilot();
    Q_INVOKABLE void OnClick_ForceAdvance();
    Q_INVOKABLE void OnClick_ReadyToAdvance();

private:
    void DoForceAdvanceRPC();
    void ReadyToAdvance();
    /// Opens a question whose one button sends the advance; a tap meanwhile is ignored.
    void Confirm(const QString& title, const QString& message, const QString& button, void (LeagueToDoScreen::*send)());

    std::shared_ptr<UserInfo> m_currentUser;
    bool m_buttonClicked = false;
};

} // namespace trelm

#pragma once

#include "MemberTuple.h"
#include "franchise/leagues/FranchiseManager.h"

#include "engine/scene/Component.h"

namespace trelm {

/// A member's detail: their row again, with the actions that the viewer's role allows towards them. Each action
/// asks first, then is sent, and a toast tells the outcome; removing a member or handing over the league returns to
/// the member list.
class MemberActionScreen : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(trelm::MemberTuple, memberTuple)
    /// One flag for each `FranchiseManager::UserActions` up to `RemoveAdmin`, in that order: whether it is offered.
    SCENE_STATE(QList<bool>, offeredActions, SetOfferedActions)

public:
    using Component::Component;

    /// On entering and resuming the detail: the selected member as the latest hub has them.
    void RefreshScreen(const StateAdditionalData& data);
    /// A tap on an action's button; `action` is a `FranchiseManager::UserActions`.
    Q_INVOKABLE void CheckIfButtonClicked(int action);

private:
    void AdminAction(FranchiseManager::UserActions action);

    std::shared_ptr<UserInfo> m_currentOpenedUserProfile;
    /// From a tap until its popup closes.
    bool m_buttonClicked = false;
};

} // namespace trelm

#pragma once

#include "ui/list/DynamicScroll.h"

#include "engine/scene/Template.h"

namespace trelm {

struct StateAdditionalData;

/// The members tab: the open league's members, the viewer first, as the last stored hub lists them.
class LeagueMembersScreen : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(trelm::DynamicScroll, memberScroll)

public:
    static constexpr const char* kMemberTuple = ":/Trelm/Franchise/members/MemberTupleView.qml";

    using Component::Component;

    /// On entering the tab: the row template, then the list.
    void InitializeScreen(const StateAdditionalData& data);
    /// On every return to the tab, and after each stored hub.
    void RefreshScreen();
    Q_INVOKABLE void GoToTop();

private:
    engine::Template m_memberTuple;
};

} // namespace trelm

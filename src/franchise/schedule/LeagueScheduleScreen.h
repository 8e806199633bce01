#pragma once

#include "ui/list/DynamicScroll.h"
#include "ui/list/EmptyStateScreen.h"

#include "engine/scene/Template.h"

namespace trelm {

struct LeagueSchedule;

/// The schedule tab: the games of the week that the stored hub carries, or the empty state; a commissioner's tap on
/// a game's force button opens the forced-result popup, one at a time.
class LeagueScheduleScreen : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(trelm::DynamicScroll, matchScheduleScroll)
    SCENE_REF(trelm::EmptyStateScreen, emptyStateScreen)

public:
    static constexpr const char* kMatchScheduleTuple = ":/Trelm/Franchise/schedule/MatchScheduleTupleView.qml";

    using Component::Component;
    ~LeagueScheduleScreen() override;

    void GetMatchScheduleTuple();
    void RefreshScreen();
    Q_INVOKABLE void GoToTop();
    void OpenResultPopup(const std::shared_ptr<LeagueSchedule>& schedule);

protected:
    void Awake() override;

private:
    engine::Template m_matchScheduleTuple;
    bool m_isPopupOpen = false;
};

} // namespace trelm

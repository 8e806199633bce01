#pragma once

#include "LeagueDetailLoader.h"

#include "ui/list/DynamicScroll.h"
#include "ui/list/EmptyStateScreen.h"

#include "engine/core/Routine.h"
#include "records/franchise/League.h"

namespace trelm {

/// The franchise home screen: the player's leagues, newest first, or the empty state; a tapped league's hub is
/// fetched and the league opens. It also switches between the list and the open league's detail host.
class FranchiseLoader : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(trelm::DynamicScroll, leagueScroll)
    SCENE_REF(trelm::EmptyStateScreen, emptyStateScreen)
    SCENE_REF(QQuickItem, franchiseHomeScreen)
    SCENE_REF(trelm::LeagueDetailLoader, leagueDetailLoader)

public:
    /// Where the league card's template lives.
    static constexpr const char* kLeagueCard = ":/Trelm/Franchise/leagues/LeagueCardView.qml";

    using Component::Component;
    ~FranchiseLoader() override;

    /// The live league list screen, which outlives the tabs and popups whose follow-ups it runs; null when none.
    static FranchiseLoader* Instance() { return s_instance; }

    /// On entering and resuming the franchise home: builds the list from the stored leagues.
    void Initialize();
    void SetupLeagueData();
    Q_INVOKABLE void ShowHelpPopup();
    /// Fetches the league's hub; once it is in, the league is the open one and its details are shown.
    void OnClick_LeagueTuple(const std::shared_ptr<League>& league);
    /// The detail host (true) or the list (false).
    void ToggleFranchiseSubState(bool value);
    /// A league tab's gestures go on to the detail host while it is shown.
    void OnSwipeHandler(const SwipeGestureData& swipeGestureData);
    void OnDragHandler(const DragGestureData& dragGestureData);
    void GoToTop();
    /// After an advance or an auto-pilot change: waits for the gateway, refreshes the league and its hub, then shows
    /// the toast. It runs here, so that it outlives the tab or popup that started it.
    void RefreshLeagueAndLeagueHubData(const QString& toastMessage);

protected:
    void Awake() override;

private:
    void OnListBuilt();
    engine::Routine RefreshAfterChange(QString toastMessage);

    engine::Template m_leagueTuple;
    static inline FranchiseLoader* s_instance = nullptr;
};

} // namespace trelm

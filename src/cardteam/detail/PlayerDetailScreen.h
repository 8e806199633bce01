#pragma once

#include "cardteam/detail/ActiveSalesScreen.h"
#include "cardteam/detail/AttributesScreen.h"
#include "cardteam/detail/CompareVsStarter.h"
#include "cardteam/detail/EquippablesScreen.h"
#include "cardteam/detail/PlayerDetailLoad.h"
#include "cardteam/detail/PlayerInfoScreen.h"
#include "cardteam/detail/RecentSalesScreen.h"
#include "cardteam/detail/StatsInfoScreen.h"

#include "ui/bars/TopBarDisplay.h"
#include "ui/gestures/SwipeTabController.h"

namespace trelm {

/// The card detail: seven tabs behind a tab bar that sideways swipes also switch. It decides which tabs the card
/// has, counts an auction down, opens the comparison with the line-up cards of the card's position and hands
/// gestures to its popups first, then to its panels.
class PlayerDetailScreen : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(trelm::TopNavigationBar, topNavigationBar)
    SCENE_OPTIONAL_REF(trelm::SwipeTabController, swipeTabController)
    SCENE_LIST(trelm::BaseGesture, dragGesture)
    SCENE_LIST(trelm::BaseGesture, dragGesturePopups)
    SCENE_REF(trelm::PlayerInfoScreen, playerInfoScreen)
    SCENE_REF(trelm::RecentSalesScreen, recentSalesScreen)
    SCENE_REF(trelm::ActiveSalesScreen, activeSalesScreen)
    SCENE_REF(trelm::AttributesScreen, attributesScreen)
    SCENE_REF(trelm::EquippablesScreen, equippablesScreen)
    SCENE_REF(trelm::CompareVsStarter, compareVsStarter)
    SCENE_REF(trelm::StatsInfoScreen, statsInfoScreen)
    SCENE_OPTIONAL_REF(trelm::NimbButtonHandler, compareScreenButton)
    /// Which tabs the card has; the info tab always.
    SCENE_STATE(bool, showRecentSalesTab, SetShowRecentSalesTab, false)
    SCENE_STATE(bool, showActiveSalesTab, SetShowActiveSalesTab, false)
    SCENE_STATE(bool, showAttributesTab, SetShowAttributesTab, false)
    SCENE_STATE(bool, showEquippablesTab, SetShowEquippablesTab, false)
    SCENE_STATE(bool, showCompareVsStarterTab, SetShowCompareVsStarterTab, false)
    SCENE_STATE(bool, showStatsTab, SetShowStatsTab, false)
    SCENE_STATE(bool, showCompareButton, SetShowCompareButton, false)

public:
    static constexpr int playerInfoTabIndex = 0;
    static constexpr int recentSalesTabIndex = 1;
    static constexpr int activeSalesTabIndex = 2;
    static constexpr int attributesTabIndex = 3;
    static constexpr int equippablesTabIndex = 4;
    static constexpr int compareVsStarterTabIndex = 5;
    static constexpr int statsInfoTabIndex = 6;

    using Component::Component;

    void InitPlayerCardDetails(const PlayerDetailLoad::Joined& joined);
    void InitStatsScreen(const PlayerStatsList* playerStats);
    void Exit();
    void OnSwipeHandler(const SwipeGestureData& gestureData);
    void OnDragHandler(const DragGestureData& gestureData);
    void UpdateAuctionTime(int seconds);
    void ExitFromPlayerDetailScreen();

    void OnClick_PlayerInfo();
    void OnClick_RecentSales();
    void OnClick_ActiveSales();
    void OnClick_Attributes();
    void OnClick_Equippables();
    void OnClick_CompareVsStarter();
    void OnClick_StatsInfo();
    void OnClick_CompareScreen();

    static bool IsAuctionCard(EStateKey stateKey);

    const std::shared_ptr<AuctionDetail>& auctionDetail() const { return m_auctionDetail; }
    const std::shared_ptr<PlayerCard>& starterCard() const { return m_starterCard; }
    bool isCountingDown() const { return m_isCountingDown; }

protected:
    void Start() override;

private:
    void SetupTabs(ECardType cardType);
    void GetNimbButtonHandler(int tabIndex);
    void DisableAuctionPanel();
    void StartCountdown();
    void StopCountdown();
    std::shared_ptr<PlayerCard> Card() const { return m_auctionDetail ? m_auctionDetail->Card : nullptr; }

    std::shared_ptr<AuctionDetail> m_auctionDetail;
    std::shared_ptr<EligiblePlayerPage> m_eligiblePlayers;
    std::shared_ptr<PlayerCard> m_starterCard;
    std::shared_ptr<ItemAuctionSale> m_sales;
    std::optional<PlayerStatsList> m_playerStatsLookup;
    bool m_isCountingDown = false;
    /// One comparison at a time: a second tap while the statistics come would open it twice.
    bool m_isComparing = false;
};

} // namespace trelm

/*
 * Runs the card detail from the joined load to the exit. Start wires the tab buttons;
 * InitPlayerCardDetails then stores the auction, the line-up cards and the sales, works out the
 * tabs and picks the auction or the binder layout of the info tab. Sales, attributes, equippables
 * and the starter comparison are filled from that state when their tab is tapped, while the
 * statistics come separately through InitStatsScreen. For auctions a timer calls UpdateAuctionTime
 * until the time is up, the card is bought or Exit runs. Exit clears the stored state.
 */
#include "cardteam/detail/PlayerDetailScreen.h"

#include "cardteam/compare/CompareStateData.h"
#include "cardteam/list/BusyOverlay.h"
#include "cardteam/list/CardTeamGateway.h"
#include "cardteam/shell/CardTeamShell.h"
#include "records/cardteam/CardBodies.h"

#include "shell/utility/Utility.h"

#include "engine/scene/Kept.h"

namespace trelm {
namespace {

/// Statistics are asked for up front for this many compare cards; the compare screen fetches the rest.
constexpr std::size_t kStatsUpFront = 10;

/// The popups' gestures that are shown get a gesture first; only when none is shown do the panels' get it.
template <typename Serve>
void ServeGestures(const QList<BaseGesture*>& popups, const QList<BaseGesture*>& panels, Serve serve)
{
    // All visible popups are served, not just the first; the flag then keeps the gesture from the
    // panels.
    bool served = false;
    for (BaseGesture* gesture : popups) {
        if (gesture && gesture->isVisible()) {
            serve(gesture);
            served = true;
        }
    }
    if (served)
        return;
    for (BaseGesture* gesture : panels) {
        if (gesture && gesture->isVisible())
            serve(gesture);
    }
}

/// Whether a switch of tab has folded the bid panel away yet. Once in a run of the app, not once per visit: the
/// screen is made anew with every card it shows.
struct AuctionPanelFolded {
    bool isDisabledOnce = false;
};

} // namespace

// Chooses the auction layout over the binder one by the state the detail was entered from, not by
// the auction's own type.
bool PlayerDetailScreen::IsAuctionCard(EStateKey stateKey)
{
    return stateKey == EStateKey::AuctionHubBrowse || stateKey == EStateKey::MyAuction ||
           stateKey == EStateKey::MyBid || stateKey == EStateKey::SetsAuctionViewState;
}

void PlayerDetailScreen::Start()
{
    const std::pair<int, void (PlayerDetailScreen::*)()> tabs[] = {
        {playerInfoTabIndex, &PlayerDetailScreen::OnClick_PlayerInfo},
        {recentSalesTabIndex, &PlayerDetailScreen::OnClick_RecentSales},
        {activeSalesTabIndex, &PlayerDetailScreen::OnClick_ActiveSales},
        {attributesTabIndex, &PlayerDetailScreen::OnClick_Attributes},
        {equippablesTabIndex, &PlayerDetailScreen::OnClick_Equippables},
        {compareVsStarterTabIndex, &PlayerDetailScreen::OnClick_CompareVsStarter},
        {statsInfoTabIndex, &PlayerDetailScreen::OnClick_StatsInfo},
    };
    for (const auto& tab : tabs) {
        // The listener captures the member pointer by value, because the table ends with Start.
        const auto handler = tab.second;
        topNavigationBar()->AssignButtonAction(tab.first, this, [this, handler] { (this->*handler)(); });
    }
    if (compareScreenButton())
        compareScreenButton()->AddClickListener(this, [this] { OnClick_CompareScreen(); });
    playerInfoScreen()->onAuctionRefreshed.Add(this, [this](const std::shared_ptr<AuctionDetail>& auction) {
        // The countdown follows the refreshed auction, so that an extended one does not end the detail early.
        m_auctionDetail = auction;
    });
    topNavigationBar()->NavigateTo(playerInfoTabIndex);
    GetNimbButtonHandler(playerInfoTabIndex);
}

void PlayerDetailScreen::InitPlayerCardDetails(const PlayerDetailLoad::Joined& joined)
{
    if (!joined.auction || !joined.auction->Card) {
        engine::log::Error("Error initializing player card details: the auction has no card");
        return;
    }
    // A throw partway is logged and leaves in place what was set before it.
    try {
        m_auctionDetail = joined.auction;
        m_eligiblePlayers = joined.eligiblePlayers;
        m_sales = joined.sales;
        // Needs the three fields above, and must come before the binder setup below, which takes
        // the m_starterCard found here.
        SetupTabs(m_auctionDetail->Card->Type);
        if (IsAuctionCard(joined.entryKey)) {
            playerInfoScreen()->SetupPlayerInfoAuctionScreen(m_auctionDetail, joined.index, joined.entryKey);
            // With the time already up, an auction of another type just shows its card, while one
            // of type Browse goes on, and the call to UpdateAuctionTime below opens the expiry
            // popup at once.
            if (m_auctionDetail->SecondsRemaining <= 0 && m_auctionDetail->auctionType != AuctionType::Browse)
                return;
            StartCountdown();
            // Fills the texts now instead of at the first tick; the argument is ignored.
            UpdateAuctionTime(1);
        } else {
            playerInfoScreen()->SetupPlayerInfoBinderScreen(m_auctionDetail, m_starterCard, joined.myPostedAuction);
        }
    } catch (const std::exception& failure) {
        engine::log::Error(QString("Error initializing player card details: ") + failure.what());
    }
}

void PlayerDetailScreen::SetupTabs(ECardType cardType)
{
    const bool isPlayer = cardType == ECardType::CARDTYPE_PLAYER;
    const bool isStrategy = cardType == ECardType::CARDTYPE_STRATEGY;
    const bool hasEligible = m_eligiblePlayers && !m_eligiblePlayers->Deck.empty();
    // Only a player has a starter to compare with or to take the place of; no other card keeps the last card's.
    m_starterCard = nullptr;
    if (isPlayer && hasEligible) {
        const auto& deck = m_eligiblePlayers->Deck;
        // Takes the first card ranked as starter; if there is none, m_starterCard stays null and
        // the comparison tab stays hidden.
        const auto starter = std::ranges::find_if(deck, [](const std::shared_ptr<PlayerCard>& card) {
            return card && card->depthChartRankEnum == DepthChartRank::DEPTHCHART_STARTER;
        });
        if (starter != deck.end())
            m_starterCard = *starter;
    }
    const PlayerCard& card = *m_auctionDetail->Card;
    SetShowRecentSalesTab(m_sales && !m_sales->RecentAuctions.empty());
    SetShowActiveSalesTab(m_sales && !m_sales->ActiveAuctions.empty());
    SetShowAttributesTab(isPlayer);
    SetShowEquippablesTab((isPlayer || isStrategy) && !card.SynergyList.empty());
    // A starter with CardId 0 counts as no starter here.
    SetShowCompareVsStarterTab(isPlayer && m_starterCard && m_starterCard->CardId != 0);
    SetShowStatsTab(isPlayer);
    SetShowCompareButton((isPlayer || isStrategy) && hasEligible);
    // Runs last, once the flags above say which tabs the card has.
    if (swipeTabController())
        swipeTabController()->BuildActiveTabButtons();
}

// Returns nothing: it raises the swipe controller's onManualTabSwitch with the tab's button, and
// does nothing without a controller or a handler.
void PlayerDetailScreen::GetNimbButtonHandler(int tabIndex)
{
    if (swipeTabController() && swipeTabController()->onManualTabSwitch.HasHandlers())
        swipeTabController()->onManualTabSwitch.Raise(topNavigationBar()->GetTabButtonHandler(tabIndex));
}

void PlayerDetailScreen::DisableAuctionPanel()
{
    bool& isDisabledOnce = engine::Kept<AuctionPanelFolded>().isDisabledOnce;
    // The one fold is used up only when the panel is really open, so a switch with a folded panel
    // leaves it for later.
    if (!isDisabledOnce && playerInfoScreen()->IsAuctionPanelActive()) {
        isDisabledOnce = true;
        playerInfoScreen()->HideAuctionPanel();
    }
}

void PlayerDetailScreen::OnClick_PlayerInfo()
{
    GetNimbButtonHandler(playerInfoTabIndex);
}

void PlayerDetailScreen::OnClick_RecentSales()
{
    GetNimbButtonHandler(recentSalesTabIndex);
    // Before the join and after Exit there are no sales, and the tab is left as it is.
    if (m_sales && m_auctionDetail)
        recentSalesScreen()->InitRecentSalesScreen(m_sales->RecentAuctions, *m_auctionDetail,
                                                   int(m_sales->ActiveAuctions.size()));
    DisableAuctionPanel();
}

void PlayerDetailScreen::OnClick_ActiveSales()
{
    GetNimbButtonHandler(activeSalesTabIndex);
    activeSalesScreen()->InitActiveSalesScreen(m_sales);
    DisableAuctionPanel();
}

void PlayerDetailScreen::OnClick_Attributes()
{
    GetNimbButtonHandler(attributesTabIndex);
    attributesScreen()->InitAttributeCompareScreen(Card());
    DisableAuctionPanel();
}

void PlayerDetailScreen::OnClick_Equippables()
{
    GetNimbButtonHandler(equippablesTabIndex);
    // Tapping the tab again rebuilds no rows, as the screen ignores further calls until its
    // OnExitScreen.
    equippablesScreen()->InitEquippableScreen(Card());
    DisableAuctionPanel();
}

void PlayerDetailScreen::OnClick_CompareVsStarter()
{
    GetNimbButtonHandler(compareVsStarterTabIndex);
    compareVsStarter()->InitCompareVsStarter(Card(), m_starterCard);
    DisableAuctionPanel();
}

// Nothing is filled here: InitStatsScreen does that when the statistics arrive.
void PlayerDetailScreen::OnClick_StatsInfo()
{
    GetNimbButtonHandler(statsInfoTabIndex);
    DisableAuctionPanel();
}

void PlayerDetailScreen::InitStatsScreen(const PlayerStatsList* playerStats)
{
    if (!playerStats) {
        engine::log::Error("Player stats is null. Cannot initialize stats screen.");
        // Another card's statistics must not stay on show.
        statsInfoScreen()->OnExitScreen();
        return;
    }
    // A copy, because the pointer leads into a reply; OnClick_CompareScreen hands it to the
    // comparison later.
    m_playerStatsLookup = *playerStats;
    statsInfoScreen()->InitStats(*playerStats);
}

void PlayerDetailScreen::StartCountdown()
{
    // The flag keeps a second call from registering the timer callback twice.
    if (std::exchange(m_isCountingDown, true))
        return;
    if (auto* timer = cardteam::TimerUpdates())
        timer->Add(this, &PlayerDetailScreen::UpdateAuctionTime);
}

void PlayerDetailScreen::StopCountdown()
{
    if (auto* timer = cardteam::TimerUpdates())
        timer->Remove(this, &PlayerDetailScreen::UpdateAuctionTime);
    m_isCountingDown = false;
    playerInfoScreen()->timeLeftText()->SetText("0");
    playerInfoScreen()->myAuctionTimeLeftText()->SetText("0");
}

// Reads SecondsRemaining without lowering it, and checks for a purchase first, so that a buyer
// sees no expiry popup. With 90 seconds left it writes both pairs of time texts, for the bid and
// the my-auction panel; with 0 it stops the countdown and opens the popup.
void PlayerDetailScreen::UpdateAuctionTime(int /*seconds*/)
{
    if (!m_auctionDetail)
        return;
    if (playerInfoScreen()->isCardBought())
        return StopCountdown();
    if (m_auctionDetail->SecondsRemaining > 0) {
        const qint64 left = m_auctionDetail->SecondsRemaining;
        Utility::FormatTextComponentForTimeString(playerInfoScreen()->myAuctionTimeLeftImage(),
                                                  playerInfoScreen()->myAuctionTimeLeftText(), left);
        Utility::FormatTextComponentForTimeString(playerInfoScreen()->timeLeftImage(),
                                                  playerInfoScreen()->timeLeftText(), left);
        return;
    }
    // Stopped before the popup opens, or the next tick would open another.
    StopCountdown();
    auto popup = std::make_shared<GenericPopupData>("L_AuctionExpire", "L_AuctionExpireMsg", ButtonInfo{"L_CLOSE_CTA"});
    // Closing the popup leaves the detail for a browsed auction; otherwise the card stays and just
    // the panels go.
    if (m_auctionDetail->auctionType == AuctionType::Browse)
        popup->onCloseAction = Guarded([this] { ExitFromPlayerDetailScreen(); });
    else
        playerInfoScreen()->HideBottomPanels();
    cardteam::OpenPopup(popup);
}

void PlayerDetailScreen::ExitFromPlayerDetailScreen()
{
    cardteam::ClosePopupAndStopQueue();
    // With the comparison on top, two states are popped: the comparison, then the detail under it.
    if (cardteam::CurrentStateKey() == EStateKey::CompareScreen)
        cardteam::PopState();
    cardteam::PopState();
}

void PlayerDetailScreen::OnClick_CompareScreen()
{
    const std::shared_ptr<PlayerCard> card = Card();
    if (!card) {
        engine::log::Error("Auction detail or player card is null. Cannot proceed to compare screen.");
        return;
    }
    // The line-up's cards of the position may hold the shown card itself, which is no card to compare it with.
    std::vector<std::shared_ptr<PlayerCard>> compared;
    if (m_eligiblePlayers)
        std::ranges::copy_if(m_eligiblePlayers->Deck, std::back_inserter(compared),
                             [&card](const std::shared_ptr<PlayerCard>& other) {
                                 return other && other->CardInstanceId != card->CardInstanceId;
                             });
    if (compared.empty()) {
        engine::log::Error("Eligible players data is null or empty. Cannot proceed to compare screen.");
        return;
    }
    // Set after the checks above, so that an early return does not block the next tap.
    if (std::exchange(m_isComparing, true))
        return;
    GetStatsServiceStatData_PostBody body;
    // With 25 cards ten ids are sent, with 4 cards all 4.
    for (std::size_t i = 0; i < std::min(compared.size(), kStatsUpFront); ++i)
        body.entityIds.push_back(compared[i]->CardInstanceId);
    ShowBusyOverlay(true);
    CardTeamGateway<ItemStats>::Post(
        NetworkConfig::NetworkAPIs::getStatsServiceStatData, body,
        Guarded([this, card, compared](const std::shared_ptr<ItemStats>& stats) {
            // Cleared before the null check, and in the error handler too, since otherwise later
            // taps would be ignored until Exit.
            m_isComparing = false;
            ShowBusyOverlay(false);
            if (!stats) {
                engine::log::Error("Fetched stats is null. Cannot proceed to compare screen.");
                return;
            }
            auto data = std::make_shared<CompareStateData>();
            data->BaseCard = card;
            data->CompareCards = compared;
            // Read when the reply comes, so statistics that arrived after the tap are included;
            // the cards are those of the tap.
            data->PlayerStatsLookup = m_playerStatsLookup;
            data->CompareStatsLookup = stats;
            cardteam::SwitchState(EStateKey::CompareScreen, StateAdditionalData(EStateKey::PlayerDetail, data));
        }),
        Guarded([this](const NetworkError& error) {
            m_isComparing = false;
            cardteam::ShowServerError(error);
            ShowBusyOverlay(false);
        }));
}

void PlayerDetailScreen::OnSwipeHandler(const SwipeGestureData& gestureData)
{
    ServeGestures(dragGesturePopups(), dragGesture(),
                  [&](BaseGesture* gesture) { gesture->OnSwipeHandler(gestureData); });
}

void PlayerDetailScreen::OnDragHandler(const DragGestureData& gestureData)
{
    ServeGestures(dragGesturePopups(), dragGesture(),
                  [&](BaseGesture* gesture) { gesture->OnDragHandler(gestureData); });
}

void PlayerDetailScreen::Exit()
{
    // Unregisters without StopCountdown, which would also write "0" into the time texts.
    if (m_isCountingDown) {
        if (auto* timer = cardteam::TimerUpdates())
            timer->Remove(this, &PlayerDetailScreen::UpdateAuctionTime);
        m_isCountingDown = false;
    }
    topNavigationBar()->NavigateTo(playerInfoTabIndex);
    GetNimbButtonHandler(playerInfoTabIndex);
    m_auctionDetail = nullptr;
    m_eligiblePlayers = nullptr;
    m_starterCard = nullptr;
    m_sales = nullptr;
    m_playerStatsLookup.reset();
    m_isComparing = false;
    playerInfoScreen()->OnExitScreen();
    recentSalesScreen()->OnExitScreen();
    activeSalesScreen()->OnExitScreen();
    attributesScreen()->OnExitScreen();
    // Needed before that screen accepts another card: until then InitEquippableScreen returns at
    // once.
    equippablesScreen()->OnExitScreen();
    statsInfoScreen()->OnExitScreen();
    if (swipeTabController())
        swipeTabController()->OnExitScreen();
}

} // namespace trelm

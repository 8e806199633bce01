// The card-team part of the UI manager: the panels, the filter sheets and the tab bar of that mode.
#include "app/GameManager.h"
#include "app/UIManager.h"

#include "cardteam/hub/CardTeamScreens.h"

#include "engine/core/Log.h"
#include "gateway/client/NetworkManager.h"

#include <map>

namespace trelm {
namespace {

using PanelSwitch = void (*)(CardTeamScreens& screens, bool state, const StateAdditionalData& data, bool isEnterState);

/// What turning each panel on or off does; a panel without a row only logs.
const std::map<BottomActions, PanelSwitch> kPanels{
    // On and off alike, the auction house's own tabs go back to Browse.
    {BottomActions::Auction,
     [](CardTeamScreens& screens, bool, const StateAdditionalData&, bool) {
         if (AuctionScreen* auctions = screens.auctionScreen())
             auctions->ResetTopNavigationBar();
     }},
    {BottomActions::Binder,
     [](CardTeamScreens& screens, bool state, const StateAdditionalData& data, bool isEnterState) {
         BinderLoader* binder = screens.binderLoader();
         if (!state || !binder)
             return;
         if (isEnterState)
             binder->OnEnterBinder(data);
         else
             binder->RefreshScreen(true, data);
     }},
    // The reward screen covers the mode, and is filled from the state's payload.
    {BottomActions::RewardScreen,
     [](CardTeamScreens& screens, bool state, const StateAdditionalData& data, bool isEnterState) {
         if (!state) {
             if (RewardScreen* reward = screens.rewardScreen())
                 reward->setVisible(false);
             return;
         }
         RewardScreen* reward = screens.Open<RewardScreen>(CardTeamScreens::Reward);
         if (!reward)
             return;
         reward->setVisible(true);
         reward->PopulateReward(EStateKey::Reward, data, isEnterState);
     }},
    // The detail is made as its state enters, and hides while another state is over it.
    {BottomActions::PlayerDetailsPanel,
     [](CardTeamScreens& screens, bool state, const StateAdditionalData&, bool) {
         PlayerDetailScreen* detail =
             state ? screens.Open<PlayerDetailScreen>(CardTeamScreens::PlayerDetail) : screens.playerDetailsScreen();
         if (detail)
             detail->setVisible(state);
     }},
};

bool IsChemistryIn()
{
    const NetworkManager* network = NetworkManager::Instance();
    return network && network->IsGetChemistryInfoRPCDone();
}

/// A list's filter sheet: the sheet, the list's own filter state, the options it offers and the filter state
/// that shows it.
struct FilterSheet {
    CardTeamScreens::Over sheet;
    FilterContainer* (*container)(CardTeamScreens& screens);
    FilterKey filterKey;
    EStateKey filterState;
};

/// By the list state that the filter belongs to.
const std::map<EStateKey, FilterSheet> kFilterSheets{
    {EStateKey::AuctionHubBrowse,
     {CardTeamScreens::AuctionFilter,
      [](CardTeamScreens& screens) -> FilterContainer* {
          AuctionScreen* auctions = screens.auctionScreen();
          return auctions ? &auctions->BrowserLoader()->filterContainer() : nullptr;
      },
      FilterKey::SEARCHFEATURE_AUCTIONS, EStateKey::AuctionFilter}},
    {EStateKey::BinderBrowse,
     {CardTeamScreens::BinderFilter,
      [](CardTeamScreens& screens) {
          BinderLoader* binder = screens.binderLoader();
          return binder ? &binder->filterContainer() : nullptr;
      },
      FilterKey::SEARCHFEATURE_TRADES, EStateKey::BinderFilter}},
    {EStateKey::SetsBrowse,
     {CardTeamScreens::BinderFilter,
      [](CardTeamScreens& screens) {
          SetsLoader* sets = screens.setsLoader();
          return sets ? &sets->filterContainer() : nullptr;
      },
      FilterKey::SEARCHFEATURE_TRADES, EStateKey::SetsFilter}},
};

/// The tab actions, by tab: each enters its container state over the current one.
const std::pair<CardTeamScreens::Tab, EStateKey> kTabs[] = {
    {CardTeamScreens::AuctionHub, EStateKey::Auction},
    {CardTeamScreens::Binder, EStateKey::Binder},
    {CardTeamScreens::Sets, EStateKey::Sets},
    {CardTeamScreens::Packs, EStateKey::Packs},
};

} // namespace

CardTeamScreens* UIManager::CardTeam() const
{
    return qobject_cast<CardTeamScreens*>(cardTeamScreens());
}

void UIManager::WireCardTeamTabs()
{
    CardTeamScreens* screens = CardTeam();
    if (!screens)
        return;
    for (const auto& tab : kTabs) {
        const EStateKey key = tab.second;
        screens->topNavigationBar()->AssignButtonAction(tab.first, this, [key] {
            if (GameManager* game = GameManager::Instance())
                game->SwitchState(key, StateAdditionalData(EStateKey::Menu, true));
        });
    }
}

void UIManager::SwitchBottomScreen(BottomActions actions, bool state, const StateAdditionalData& data,
                                   bool isEnterState)
{
    engine::log::Info("Switch BottomScreen {0} {1}", engine::EnumName(actions), state);
    if (actions == BottomActions::PlayerDetailsPanel) {
        // Any later turn of the panel overrides a wait: leaving the detail while it waits must not open it later.
        CancelPlayerDetailWait();
        // The detail's chemistry rows cannot be drawn without the chemistry data; hiding needs none.
        if (state && !IsChemistryIn()) {
            m_playerDetailWait = StartCoroutine(ShowPlayerDetailWhenChemistryIsIn());
            return;
        }
    }
    CardTeamScreens* screens = CardTeam();
    const auto panel = kPanels.find(actions);
    if (screens && panel != kPanels.end())
        panel->second(*screens, state, data, isEnterState);
}

engine::Routine UIManager::ShowPlayerDetailWhenChemistryIsIn()
{
    GameManager* game = GameManager::Instance();
    if (game)
        game->ShowLoadingScreen("L_LOADING");
    // Data that a lost connection left missing is asked for again, or the wait would never end.
    if (NetworkManager* network = NetworkManager::Instance())
        network->RequestMissingStartupData();
    co_await engine::Until(&IsChemistryIn);
    if (game)
        game->HideLoadingScreen();
    m_playerDetailWait = {};
    SwitchBottomScreen(BottomActions::PlayerDetailsPanel, true, StateAdditionalData(), false);
}

void UIManager::CancelPlayerDetailWait()
{
    if (!m_playerDetailWait.IsRunning())
        return;
    m_playerDetailWait.Stop();
    m_playerDetailWait = {};
    if (GameManager* game = GameManager::Instance())
        game->HideLoadingScreen();
}

void UIManager::ShowFilterUI(EStateKey stateKey)
{
    CardTeamScreens* screens = CardTeam();
    if (!screens)
        return;
    SetBottomNavigationBarVisibility(false);
    screens->topNavigationBar()->ToggleCurrentScreen(false);
    const auto sheet = kFilterSheets.find(stateKey);
    if (sheet == kFilterSheets.end())
        return;
    // A list's filter opens over its tab, whose screen is made while the tab is the current one.
    FilterContainer* container = sheet->second.container(*screens);
    if (!container)
        return;
    FilterUIBuilder* builder = screens->Open<FilterUIBuilder>(sheet->second.sheet);
    if (!builder)
        return;
    builder->setVisible(true);
    builder->Init(container, stateKey, sheet->second.filterKey);
}

void UIManager::HideFilterUI(EStateKey eStateKey)
{
    CardTeamScreens* screens = CardTeam();
    if (!screens)
        return;
    SetBottomNavigationBarVisibility(true);
    screens->topNavigationBar()->ToggleCurrentScreen(true);
    for (const auto& entry : kFilterSheets) {
        if (entry.second.filterState != eStateKey)
            continue;
        if (QQuickItem* sheet = screens->Made(entry.second.sheet))
            sheet->setVisible(false);
        // What the sheet edited is the list's own filter state, and its recent filters are in the settings.
        screens->Close(entry.second.sheet);
    }
}

void UIManager::SetBottomNavigationBarVisibility(bool visibility)
{
    m_isBottomBarShown = visibility;
    if (CardTeamScreens* screens = CardTeam())
        screens->bottomNavigationBar()->setVisible(visibility);
}

void UIManager::SetPlayerDetailVisibility(bool visibility, EStateKey key)
{
    // The set auction view and the rewards keep the bar as they have it.
    if (key != EStateKey::SetsAuctionViewState && key != EStateKey::Reward)
        SetBottomNavigationBarVisibility(!visibility);
    ToggleCurrentKorbitScreen(!visibility);
    if (CardTeamScreens* screens = CardTeam(); screens && screens->auctionScreen())
        screens->auctionScreen()->Setup(visibility, key);
}

void UIManager::ToggleCurrentKorbitScreen(bool state)
{
    if (CardTeamScreens* screens = CardTeam())
        screens->topNavigationBar()->ToggleCurrentScreen(state);
}

void UIManager::NavigateCardTeamTabs(int screenIndex)
{
    if (CardTeamScreens* screens = CardTeam())
        screens->topNavigationBar()->NavigateTo(screenIndex);
}

} // namespace trelm

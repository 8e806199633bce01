/*
 * Builds the franchise home list from the stored leagues response and opens a league when its card
 * is tapped. Taps arrive through the shared League::OnClick event; the hub is fetched, stored in
 * FranchiseManager together with the league, and then the shell switches to the details state. The
 * same object shows either the list or the detail host, and runs the delayed refresh that follows
 * a change to the league.
 */
#include "FranchiseLoader.h"

#include "FranchiseManager.h"
#include "FranchiseRequests.h"
#include "LeagueTuple.h"

#include "gateway/client/NetworkManager.h"
#include "shell/ShellHooks.h"

#include <QFile>

#include <algorithm>

namespace trelm {

void FranchiseLoader::Awake()
{
    s_instance = this;
    League::OnClick.Add(this, [this](const std::shared_ptr<League>& league) { OnClick_LeagueTuple(league); });
}

FranchiseLoader::~FranchiseLoader()
{
    // A newer loader may have registered itself already; its pointer must survive the end of the
    // older one.
    if (s_instance == this)
        s_instance = nullptr;
    // The event is shared and outlives this object, so the handler, which captures `this`, has to
    // be taken off.
    League::OnClick.Remove(this);
}

void FranchiseLoader::Initialize()
{
    if (QFile::exists(kLeagueCard))
        m_leagueTuple = engine::Template(kLeagueCard);
    else
        engine::log::Error("Failed to load league tuple prefab from path: {0}", QString(kLeagueCard));
    // Runs even without the template, so that the empty state and the end of the loading screen
    // are still reached.
    SetupLeagueData();
}

void FranchiseLoader::SetupLeagueData()
{
    // `leagues` points into the stored response, so the clean-up and the sort below change that
    // list itself, not a copy.
    const auto& response = FranchiseManager::CurrentLeagueResponse();
    auto* leagues = response && response->Leagues ? &*response->Leagues : nullptr;
    // Null entries have to go before the sort, whose comparison reads CreationTime through the
    // pointers. A list of nothing but nulls becomes empty and shows the empty state.
    if (leagues)
        std::erase(*leagues, nullptr);
    if (leagues && !leagues->empty()) {
        emptyStateScreen()->setVisible(false);
        std::sort(leagues->begin(), leagues->end(),
                  [](const auto& a, const auto& b) { return a->CreationTime > b->CreationTime; });
        leagueScroll()->InitializeScroll<LeagueTuple>(
            *leagues, m_leagueTuple, [this] { OnListBuilt(); }, false, true);
        return;
    }
    emptyStateScreen()->SetEmptyState("L_Franchise_Home_Empty_Msg");
    // Removes cards from an earlier build. No scroll is initialised on this path, so OnListBuilt
    // is called directly to hide the loading screen.
    leagueScroll()->Clear();
    OnListBuilt();
}

void FranchiseLoader::OnListBuilt()
{
    CallShell(Hooks().hideLoadingScreen);
    if (CallShell(Hooks().isFirstTimeFranchiseUser, false))
        ShowHelpPopup();
}

void FranchiseLoader::ShowHelpPopup()
{
    CallShell(Hooks().openPopup, EPopupType::FranchiseHelpPopup);
}

void FranchiseLoader::OnClick_LeagueTuple(const std::shared_ptr<League>& league)
{
    auto* network = NetworkManager::Instance();
    // Checked before the loading screen goes up, since without a request no reply would come to
    // take it down.
    if (!league || !network)
        return;
    CallShell(Hooks().showLoadingScreen, QString("L_LOADING"));
    network->PostJsonRequest<LeagueHub>(
        NetworkConfig::NetworkAPIs::getLeagueHub,
        [league](const std::shared_ptr<LeagueHub>& hub) {
            if (!hub)
                return ShowServerError("L_NO_RESPONSE_DESC", NetworkConfig::NetworkAPIs::getLeagueHub);
            // A reply can arrive and still carry an error: a non-empty Message means that the hub
            // is not usable.
            if (!hub->Message.isEmpty()) {
                engine::log::Error("Error: {0}", hub->Message);
                return ShowServerError(hub->Message, NetworkConfig::NetworkAPIs::getLeagueHub);
            }
            // League and hub are stored together, and only after a good reply, so a failed fetch
            // leaves the previous pair in place. Both must be set before the switch to the details
            // state.
            FranchiseManager::SetCurrentLeague(league);
            FranchiseManager::SetCurrentLeagueHubData(hub);
            engine::log::Info("Success: Fetched League Hub Data");
            CallShell(Hooks().hideLoadingScreen);
            CallShell(Hooks().switchState, EStateKey::LeagueDetails, StateAdditionalData(EStateKey::FranchiseHome));
        },
        [](const NetworkError& error) {
            engine::log::Error("Error: {0}", error.ErrorMessage.value_or("L_NO_RESPONSE_DESC"));
            ShowServerError(error);
        },
        FranchiseManager::CreateGetLeagueHubBody(league->LeagueId));
}

void FranchiseLoader::ToggleFranchiseSubState(bool value)
{
    franchiseHomeScreen()->setVisible(!value);
    leagueDetailLoader()->setVisible(value);
    // Called after the host is made visible; going back to the list needs no such step.
    if (value)
        leagueDetailLoader()->OnEnterLeagueDetails();
}

void FranchiseLoader::OnSwipeHandler(const SwipeGestureData& swipeGestureData)
{
    if (leagueDetailLoader()->isVisible())
        leagueDetailLoader()->OnSwipeHandler(swipeGestureData);
}

void FranchiseLoader::OnDragHandler(const DragGestureData& dragGestureData)
{
    if (leagueDetailLoader()->isVisible())
        leagueDetailLoader()->OnDragHandler(dragGestureData);
}

void FranchiseLoader::GoToTop()
{
    leagueScroll()->ScrollToTop();
}

void FranchiseLoader::RefreshLeagueAndLeagueHubData(const QString& toastMessage)
{
    StartCoroutine(RefreshAfterChange(toastMessage));
}

// The text is taken by value because the coroutine outlasts its caller: a reference could dangle
// by the time the wait is over.
engine::Routine FranchiseLoader::RefreshAfterChange(QString toastMessage)
{
    co_await engine::Seconds(2); // the gateway needs a moment to settle the new week
    FranchiseManager::DoRefreshLeagueDataRPC(Guarded([toastMessage] {
        // A reply may succeed with nothing to say (switching the auto-pilot off): no blank toast then.
        if (!toastMessage.isEmpty())
            CallShell(Hooks().showToast, toastMessage, ToastType::Success);
        CallShell(Hooks().hideLoadingScreen);
    }));
}

} // namespace trelm

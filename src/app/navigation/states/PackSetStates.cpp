/*
 * Runs the pack list, the reward screen and the card sets, from the set list to one set's detail
 * and the binder, auction and redeem views. SetDetailState keeps the set it was entered with and
 * requests its cards on each entry and return; the reply is written into that kept object, which
 * then goes to the sets loader. Packs, rewards and the set list each own a bottom screen, while
 * the detail and the views are switched inside the sets loader.
 */
#include "app/navigation/states/PackSetStates.h"

#include "app/GameManager.h"
#include "app/UIManager.h"
#include "app/popups/PopupManager.h"

#include "cardteam/hub/CardTeamScreens.h"
#include "cardteam/packs/PacksLoader.h"
#include "cardteam/reward/RewardScreen.h"
#include "cardteam/sets/SetsLoader.h"
#include "cardteam/shell/CardTeamRequest.h"

#include "engine/core/Log.h"

namespace trelm {
namespace {

// Null when either the UI manager or its card-team screens are absent, so callers need one test
// only.
SetsLoader* Sets()
{
    UIManager* ui = BaseState::Ui();
    return ui && ui->CardTeam() ? ui->CardTeam()->setsLoader() : nullptr;
}

void SwitchSetState(EStateKey key, bool value, bool isEnterState, const StateAdditionalData& data = {})
{
    if (SetsLoader* sets = Sets())
        sets->SwitchSetState(key, value, isEnterState, data);
}

} // namespace

void PackBrowseState::OnEnter(const StateAdditionalData& data)
{
    BaseState::OnEnter(data);
    SwitchBottomScreen(BottomActions::Packs, true, data, true);
    if (CardTeamScreens* screens = Screens())
        screens->packsLoader()->OnEnterPacks();
    ShowTitle(kTitle, true);
}

void PackBrowseState::OnResume()
{
    if (CardTeamScreens* screens = Screens())
        screens->topNavigationBar()->ToggleCurrentScreen(true);
    BaseState::OnResume();
    // The packs are entered again on every return, not just the first time.
    if (CardTeamScreens* screens = Screens())
        screens->packsLoader()->OnEnterPacks();
    ShowTitle(kTitle, true);
}

void PackBrowseState::OnExit()
{
    SwitchBottomScreen(BottomActions::Packs, false, additionalData, false);
}

void RewardState::OnEnter(const StateAdditionalData& data)
{
    BaseState::OnEnter(data);
    SwitchBottomScreen(BottomActions::RewardScreen, true, data, true);
    ShowTitle("L_reward_CTA", false);
    // The bar stays hidden through pause and resume; only OnExit brings it back.
    ShowBottomBar(false);
}

void RewardState::OnResume()
{
    BaseState::OnResume();
    SwitchBottomScreen(BottomActions::RewardScreen, true, additionalData, false);
    ShowTitle("L_reward_CTA", false);
}

void RewardState::OnPause()
{
    BaseState::OnPause();
    SwitchBottomScreen(BottomActions::RewardScreen, false, additionalData, false);
    // The top bar and the raycaster are forced on whatever the reward screen left them at, so that
    // the next screen does not inherit a disabled one. OnExit does the same, since a state can be
    // left without being paused first.
    if (UIManager* ui = Ui()) {
        ui->ToggleTopBarDisplay(true);
        ui->ToggleRaycaster(true);
    }
}

void RewardState::OnExit()
{
    SwitchBottomScreen(BottomActions::RewardScreen, false, additionalData, false);
    if (CardTeamScreens* screens = Screens())
        screens->rewardScreen()->OnExit();
    if (UIManager* ui = Ui()) {
        ui->ToggleTopBarDisplay(true);
        ui->ToggleRaycaster(true);
    }
    ShowBottomBar(true);
    if (CardTeamScreens* screens = Screens())
        screens->topNavigationBar()->ToggleCurrentScreen(true);
}

// Shared by entry and return. Both switches get the same arguments each time; only Initialize is
// told which of the two it is.
void SetsBrowseState::Start(bool isEnterState)
{
    SwitchBottomScreen(BottomActions::Sets, true, additionalData, true);
    SwitchSetState(EStateKey::SetsBrowse, true, false);
    ShowTitle(kTitle, true);
    if (SetsLoader* sets = Sets())
        sets->Initialize(isEnterState);
}

void SetsBrowseState::OnEnter(const StateAdditionalData& data)
{
    BaseState::OnEnter(data);
    Start(true);
}

void SetsBrowseState::OnResume()
{
    BaseState::OnResume();
    if (CardTeamScreens* screens = Screens())
        screens->topNavigationBar()->ToggleCurrentScreen(true);
    Start(false);
}

void SetsBrowseState::OnPause()
{
    BaseState::OnPause();
    // Only the list is switched off; the Sets bottom screen stays on for what opens above it and
    // goes off in OnExit.
    SwitchSetState(EStateKey::SetsBrowse, false, false);
}

void SetsBrowseState::OnExit()
{
    SwitchBottomScreen(BottomActions::Sets, false, additionalData, false);
}

void SetsBrowseState::OnSwipeHandler(const SwipeGestureData& gestureData)
{
    if (SetsLoader* sets = Sets())
        sets->OnSwipeHandler(gestureData);
}

void SetDetailState::OnEnter(const StateAdditionalData& data)
{
    BaseState::OnEnter(data);
    ShowBottomBar(false);
    // Must be set before RequestDetail, which tests it and handles an entry without usable set
    // data.
    m_setData = data.As<SetDetailsScreenData>();
    ShowTitle("L_sets_CTA", false);
    RequestDetail(true);
}

void SetDetailState::OnResume()
{
    BaseState::OnResume();
    ShowTitle("L_sets_CTA", false);
    // Fetches the set again, so that a change made since the last reply shows up.
    RequestDetail(false);
}

void SetDetailState::OnPause()
{
    BaseState::OnPause();
    SwitchSetState(EStateKey::SetDetail, false, false);
}

void SetDetailState::OnExit()
{
    // Set before the teardown, so that a reply arriving from here on fails the current() test and
    // touches nothing.
    m_hasExited = true;
    ShowBottomBar(true);
    SwitchSetState(EStateKey::SetDetail, false, false);
    // -1 is no valid slot index, so a slot picked in this set does not carry over to the next one.
    if (SetsLoader* sets = Sets())
        sets->setDetailLoader()->CurrentAddToSetSlotIndex = -1;
}

void SetDetailState::RequestDetail(bool isEnterState)
{
    if (!m_setData || !m_setData->Set || !m_setData->SlotData) {
        engine::log::Error("Expected SetDetailsScreenData as additional data.");
        if (GameManager* game = GameManager::Instance())
            game->PopState();
        return;
    }
    engine::log::Info("##Set Fetching SetsCardGroup for Set ID: {0}", m_setData->Set->CardInstanceId);
    if (GameManager* game = GameManager::Instance())
        game->ShowLoadingScreen("L_LOADING");
    CardSetData_PostBody body;
    body.cardSetId = m_setData->Set->CardInstanceId;
    // Entry takes request 1; a return before its reply takes request 2. Reply 1 then finds 1
    // against 2 and is dropped without lowering the loading screen, which request 2 still needs.
    const quint64 request = ++m_request;
    // Only the last request's reply is used, and none once the state has been left.
    const auto current = [this, request] { return request == m_request && !m_hasExited; };
    cardteam::Post<SetDetails>(
        this, NetworkConfig::NetworkAPIs::getCardSetData, body,
        [this, current, isEnterState](std::shared_ptr<SetDetails> reply) {
            if (!current())
                return;
            // Lowered before the reply is looked at, so that an empty reply does not leave the
            // loading screen up.
            if (GameManager* game = GameManager::Instance())
                game->HideLoadingScreen();
            if (!reply || !reply->CardSetData)
                return;
            // SlotData is reached through a pointer, so whoever else holds the same object sees
            // the new cards too.
            m_setData->SlotData->cardSetData = reply->CardSetData;
            if (SetsLoader* sets = Sets())
                sets->LoadSetDetailScreen(m_setData, isEnterState);
        },
        [current](const NetworkError& error) {
            if (!current())
                return;
            if (GameManager* game = GameManager::Instance())
                game->HideLoadingScreen();
            engine::log::Error("Error fetching SetsCardGroup: {0}", error.ErrorMessage.value_or(QString()));
            // The close action captures nothing, so it does not depend on this state still
            // existing when the user closes the popup.
            if (auto* popups = PopupManager::Instance())
                popups->DisplayServerErrorPopup(error, [] {
                    if (GameManager* game = GameManager::Instance())
                        game->PopState();
                });
        });
}

// Any key other than the binder and auction views gets the redemption title. This overload hides
// the base's ShowTitle with two arguments, hence the qualified call below.
void SetViewState::ShowTitle()
{
    const QString title = Key() == EStateKey::SetsBinderViewState    ? "L_Binder"
                          : Key() == EStateKey::SetsAuctionViewState ? "L_auction_Hub_CTA"
                                                                     : "L_set_redemption_CTA";
    CardTeamState::ShowTitle(title, false);
}

void SetViewState::OnEnter(const StateAdditionalData& data)
{
    BaseState::OnEnter(data);
    ShowTitle();
    SwitchSetState(Key(), true, true, data);
}

void SetViewState::OnResume()
{
    BaseState::OnResume();
    ShowTitle();
    // The redeem screen is resumed without its set, and shows the one that it holds.
    SwitchSetState(Key(), true, false, Key() == EStateKey::SetsRedeemScreen ? StateAdditionalData() : additionalData);
}

void SetViewState::OnPause()
{
    BaseState::OnPause();
    SwitchSetState(Key(), false, false);
}

void SetViewState::OnExit()
{
    SwitchSetState(Key(), false, false);
}

void SetViewState::OnSwipeHandler(const SwipeGestureData& gestureData)
{
    // The binder view takes no swipes; the other views pass theirs to the sets loader.
    if (Key() == EStateKey::SetsBinderViewState)
        return;
    if (SetsLoader* sets = Sets())
        sets->OnSwipeHandler(gestureData);
}

} // namespace trelm

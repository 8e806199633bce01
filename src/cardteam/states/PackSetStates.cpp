/*
 * Runs the packs list, the reward reveal, the sets list, a set's detail and the screens opened
 * from that detail. The set screens are switched through SetsLoader, which is looked up on each
 * use and may be null. The detail asks the gateway for its set on entry and on every return, and
 * shows it only when the reply arrives. Whatever a state hides for itself, such as the bottom bar,
 * it brings back when it is left.
 */
#include "cardteam/states/PackSetStates.h"

#include "cardteam/hub/CardTeamScreens.h"
#include "cardteam/list/BusyOverlay.h"
#include "cardteam/packs/PacksLoader.h"
#include "cardteam/reward/RewardScreen.h"
#include "cardteam/sets/SetsLoader.h"
#include "cardteam/shell/CardTeamRequest.h"
#include "cardteam/shell/CardTeamShell.h"

#include "engine/core/Log.h"

namespace trelm {
namespace {

SetsLoader* Sets()
{
    CardTeamScreens* screens = cardteam::Screens();
    return screens ? screens->setsLoader() : nullptr;
}

void SwitchSetState(EStateKey key, bool value, bool isEnterState, const StateAdditionalData& data = {})
{
    if (SetsLoader* sets = Sets())
        sets->SwitchSetState(key, value, isEnterState, data);
}

} // namespace

void PackBrowseState::Show(bool isEnterState, const StateAdditionalData& data)
{
    // A pause leaves the packs panel on, so a return only has to show the current screen again
    // rather than switch the panel.
    if (isEnterState)
        SwitchBottomScreen(BottomActions::Packs, true, data, true);
    else if (CardTeamScreens* screens = cardteam::Screens())
        screens->topNavigationBar()->ToggleCurrentScreen(true);
    // Called on entry and on return alike, after the panel or the screen is back on.
    if (CardTeamScreens* screens = cardteam::Screens(); screens && screens->packsLoader())
        screens->packsLoader()->OnEnterPacks();
    ShowTitle(kTitle, true);
}

void PackBrowseState::Hide(bool isExit)
{
    if (isExit)
        SwitchBottomScreen(BottomActions::Packs, false, additionalData, false);
}

void RewardState::Show(bool isEnterState, const StateAdditionalData& data)
{
    SwitchBottomScreen(BottomActions::RewardScreen, true, data, isEnterState);
    ShowTitle("L_reward_CTA", false);
    if (isEnterState)
        ShowBottomBar(false);
}

void RewardState::Hide(bool isExit)
{
    SwitchBottomScreen(BottomActions::RewardScreen, false, additionalData, false);
    // The screen is told to exit before it is closed, and only when the state is left; a pause
    // keeps it open for the return.
    if (CardTeamScreens* screens = cardteam::Screens(); screens && isExit && screens->rewardScreen()) {
        screens->rewardScreen()->OnExit();
        screens->Close(CardTeamScreens::Reward);
    }
    // The reward screen may have hidden the top bar and switched taps off while it revealed cards.
    cardteam::ToggleTopBar(true);
    cardteam::ToggleInput(true);
    // The bottom bar was hidden on entry only, so it comes back on exit only.
    if (!isExit)
        return;
    ShowBottomBar(true);
    if (CardTeamScreens* screens = cardteam::Screens())
        screens->topNavigationBar()->ToggleCurrentScreen(true);
}

void SetsBrowseState::Show(bool isEnterState, const StateAdditionalData& data)
{
    if (CardTeamScreens* screens = cardteam::Screens(); screens && !isEnterState)
        screens->topNavigationBar()->ToggleCurrentScreen(true);
    SwitchBottomScreen(BottomActions::Sets, true, data, true);
    SwitchSetState(EStateKey::SetsBrowse, true, false);
    ShowTitle(kTitle, true);
    if (SetsLoader* sets = Sets())
        sets->Initialize(isEnterState);
}

void SetsBrowseState::Hide(bool isExit)
{
    // Leaving switches the whole panel off, while a pause hides just the list and leaves the panel
    // to the set state above.
    if (isExit)
        SwitchBottomScreen(BottomActions::Sets, false, additionalData, false);
    else
        SwitchSetState(EStateKey::SetsBrowse, false, false);
}

void SetsBrowseState::OnSwipeHandler(const SwipeGestureData& gestureData)
{
    if (SetsLoader* sets = Sets())
        sets->OnSwipeHandler(gestureData);
}

void SetDetailState::Show(bool isEnterState, const StateAdditionalData& data)
{
    if (isEnterState) {
        ShowBottomBar(false);
        // Kept from the entry, as a return and a late reply both work on this object.
        m_setData = data.As<SetDetailsScreenData>();
    }
    ShowTitle("L_sets_CTA", false);
    // Asked again on every return, so that the detail reflects what was changed in the meantime.
    RequestDetail(isEnterState);
}

void SetDetailState::Hide(bool isExit)
{
    if (isExit) {
        // The state object may outlive its exit while a request is still open; this flag makes the
        // reply's callbacks ignore it.
        m_hasExited = true;
        ShowBottomBar(true);
    }
    SwitchSetState(EStateKey::SetDetail, false, false);
    if (SetsLoader* sets = Sets(); sets && isExit) {
        // -1 stands for no slot. It is set on exit only, so a pause keeps the slot that is being
        // filled.
        sets->setDetailLoader()->CurrentAddToSetSlotIndex = -1;
        sets->setDetailLoader()->CurrentAddToSetSlotId = -1;
    }
}

void SetDetailState::RequestDetail(bool isEnterState)
{
    // The set's id and its slot data are both used without further checks below, the latter only
    // once the reply is in. The state pops before the busy overlay is shown, so there is none to
    // remove.
    if (!m_setData || !m_setData->Set || !m_setData->SlotData) {
        engine::log::Error("Expected SetDetailsScreenData as additional data.");
        cardteam::PopState();
        return;
    }
    engine::log::Info("##Set Fetching SetsCardGroup for Set ID: {0}", m_setData->Set->CardInstanceId);
    ShowBusyOverlay(true);
    CardSetData_PostBody body;
    body.cardSetId = m_setData->Set->CardInstanceId;
    // Each request takes the next number. If entry sends 1 and a quick return sends 2, the reply
    // to 1 no longer equals m_request and is dropped, whichever of the two arrives first.
    const quint64 request = ++m_request;
    // Only the last request's reply is used, and none once the state has been left.
    const auto current = [this, request] { return request == m_request && !m_hasExited; };
    // The popup's close leads back to the sets list.
    const auto fail = [](const NetworkError& error) {
        ShowBusyOverlay(false);
        engine::log::Error("Error fetching SetsCardGroup: {0}", error.ErrorMessage.value_or(QString()));
        cardteam::ShowServerError(error, [] { cardteam::PopState(); });
    };
    cardteam::Post<SetDetails>(
        this, NetworkConfig::NetworkAPIs::getCardSetData, body,
        [this, current, fail, isEnterState](std::shared_ptr<SetDetails> reply) {
            // Checked before the overlay is touched, so that an overtaken reply does not lift it
            // while the newer request is still open.
            if (!current())
                return;
            // A reply without the set's data has nothing to show: it fails as a refused request does.
            if (!reply || !reply->CardSetData)
                return fail({"L_NO_RESPONSE_DESC", {}, 0, NetworkConfig::NetworkAPIs::getCardSetData});
            ShowBusyOverlay(false);
            // Written into the shared slot data, so everything that holds this object sees the new
            // set data, including the screen filled next.
            m_setData->SlotData->cardSetData = reply->CardSetData;
            if (SetsLoader* sets = Sets())
                sets->LoadSetDetailScreen(m_setData, isEnterState);
        },
        [current, fail](const NetworkError& error) {
            // An outdated failure shows no popup, since closing that popup would pop a state the
            // player may have moved on to.
            if (current())
                fail(error);
        });
}

void SetViewState::Show(bool isEnterState, const StateAdditionalData& data)
{
    const QString title = Key() == EStateKey::SetsBinderViewState    ? "L_Binder"
                          : Key() == EStateKey::SetsAuctionViewState ? "L_auction_Hub_CTA"
                                                                     : "L_set_redemption_CTA";
    ShowTitle(title, false);
    // The redeem screen is resumed without its set, and shows the one that it holds.
    const bool withData = isEnterState || Key() != EStateKey::SetsRedeemScreen;
    // A resumed binder or auction view gets its entry data again. A resumed redeem screen gets
    // empty data, which makes it keep its rows.
    SwitchSetState(Key(), true, isEnterState, withData ? data : StateAdditionalData());
}

void SetViewState::Hide(bool /*isExit*/)
{
    SwitchSetState(Key(), false, false);
}

void SetViewState::OnSwipeHandler(const SwipeGestureData& gestureData)
{
    // The binder view takes no swipes, while the auction view and the redeem screen get them
    // through the loader.
    if (Key() == EStateKey::SetsBinderViewState)
        return;
    if (SetsLoader* sets = Sets())
        sets->OnSwipeHandler(gestureData);
}

} // namespace trelm

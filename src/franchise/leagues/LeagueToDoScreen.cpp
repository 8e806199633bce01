/*
 * Fills the to-do tab from the stored hub and sends the viewer's advance answers. An advance tap
 * passes through `Confirm`, whose popup button runs the sending method; `SendAdvance` then posts
 * the answer and has the league reloaded. The three buttons share `m_buttonClicked`, so one open
 * popup blocks them all until it closes or the screen is refreshed.
 */
#include "LeagueToDoScreen.h"

#include "FranchiseLoader.h"
#include "FranchiseManager.h"
#include "FranchiseRequests.h"
#include "ToggleAutoPilotPopup.h"

#include "shell/ShellHooks.h"
#include "ui/popup/PopUpData.h"

namespace trelm {

using Action = FranchiseManager::UserActions;

namespace {

/// Sends an advance answer; the league is shown anew after the gateway has settled it.
void SendAdvance(Action action, qint64 userId, const char* failure, bool (*succeeded)(const UserActionResponse&),
                 const QString& toast)
{
    RequestBody body;
    NetworkConfig::NetworkAPIs command{};
    // The answer is looked up when the popup is confirmed, not when it opens. If the hub stored by
    // then no longer offers it, the failure is logged and nothing is sent.
    if (!FranchiseManager::CreateUserActionPostBody(action, userId, body, command))
        return engine::log::Error(failure);
    // Captures the toast and not the screen, which may be gone when the reply arrives. Without a
    // loader the overlay is hidden here, because `PostLeagueAction` leaves that to the success
    // callback.
    PostLeagueAction<UserActionResponse>(command, body, succeeded, [toast](const UserActionResponse&) {
        if (FranchiseLoader* loader = FranchiseLoader::Instance())
            loader->RefreshLeagueAndLeagueHubData(toast);
        else
            CallShell(Hooks().hideLoadingScreen);
    });
}

} // namespace

void LeagueToDoScreen::RefreshScreen()
{
    m_buttonClicked = false;
    const auto& hub = FranchiseManager::CurrentLeagueHubData();
    const auto* found = hub ? hub->UserAdminHubInfo.UserInfoMap.Find(FranchiseManager::CurrentUserId()) : nullptr;
    // Shares ownership of the member, so it outlives a replaced hub. With no hub or no entry for
    // the viewer it is null, and the tap handlers then do nothing.
    m_currentUser = found ? *found : nullptr;
    SetHasMember(bool(m_currentUser));
    if (!m_currentUser)
        return engine::log::Error("Current user info is null in LeagueToDoScreen");
    // Cleared first because the loop only turns them on; a control from the last hub would
    // otherwise stay.
    SetShowReadyToAdvance(false);
    SetShowForceAdvance(false);
    for (const Action action : FranchiseManager::GetRPCUserActions()) {
        if (action == Action::ReadyToAdvance)
            SetShowReadyToAdvance(true);
        if (action == Action::ForceAdvance)
            SetShowForceAdvance(true);
    }
    memberCard()->UpdateTuple(m_currentUser, 0);
    SetIsReady(m_currentUser->ReadyToAdvance);
}

void LeagueToDoScreen::OnClick_ToggleAutoPilot()
{
    if (m_buttonClicked || !m_currentUser)
        return;
    m_buttonClicked = true;
    ToggleAutoPilotPopup::Open(*m_currentUser, Guarded([this] { m_buttonClicked = false; }));
}

void LeagueToDoScreen::OnClick_ForceAdvance()
{
    Confirm("L_Force_Advance_CTA", "L_Force_Advance_Desc", "L_Yes", &LeagueToDoScreen::DoForceAdvanceRPC);
}

void LeagueToDoScreen::OnClick_ReadyToAdvance()
{
    if (m_buttonClicked || !m_currentUser)
        return;
    // Returns before `Confirm` sets the flag, so the other buttons stay usable.
    if (m_currentUser->ReadyToAdvance)
        return CallShell(Hooks().showToast, QString("L_Already_Ready_To_Advance_Toast"), ToastType::Warning);
    Confirm("L_Ready_To_Advance_CTA", "L_Ready_To_Advance_Desc", "L_confirm_CTA", &LeagueToDoScreen::ReadyToAdvance);
}

void LeagueToDoScreen::Confirm(const QString& title, const QString& message, const QString& button,
                               void (LeagueToDoScreen::*send)())
{
    const auto& openPopup = Hooks().openPopupRequest;
    // The hook is checked before the flag is set: with no popup to close, only a refresh would
    // clear it again.
    if (m_buttonClicked || !m_currentUser || !openPopup)
        return;
    m_buttonClicked = true;
    auto popup = std::make_shared<GenericPopupData>(title, message,
                                                    ButtonInfo{button, Guarded([this, send] { (this->*send)(); })});
    popup->onCloseAction = Guarded([this] { m_buttonClicked = false; });
    openPopup(popup);
}

void LeagueToDoScreen::DoForceAdvanceRPC()
{
    // Asked again, since a refresh while the popup was open may have found no member.
    if (!m_currentUser)
        return;
    SendAdvance(
        Action::ForceAdvance, m_currentUser->UserId, "Failed to create franchise_PostBody for Force Advance",
        [](const UserActionResponse& reply) { return reply.Message.isEmpty() || reply.Success; },
        "L_League_successfully_advanced_Toast");
}

void LeagueToDoScreen::ReadyToAdvance()
{
    if (!m_currentUser)
        return;
    // Here only an empty text is a success, whatever the flag says.
    SendAdvance(
        Action::ReadyToAdvance, m_currentUser->UserId, "Failed to create franchise_PostBody for Ready To Advance",
        [](const UserActionResponse& reply) { return reply.Message.isEmpty(); },
        "L_Ready_to_advance_status_updated_Toast");
}

} // namespace trelm

/*
 * Turns a tap on a member's action button into a question, a request and a toast. RefreshScreen
 * takes the selected member and flags the actions on offer; CheckIfButtonClicked opens either a
 * confirm popup, worded from one table, or the separate auto-pilot popup. Confirming runs
 * AdminAction, which posts the request and then refreshes the stored data. m_buttonClicked is
 * shared by these steps and makes further taps do nothing while a popup is open.
 */
#include "MemberActionScreen.h"

#include "FranchiseRequests.h"
#include "ToggleAutoPilotPopup.h"

#include "shell/ShellHooks.h"
#include "ui/popup/PopUpData.h"

namespace trelm {

using Action = FranchiseManager::UserActions;

namespace {

/// What each action asks and says. A name in a pattern is the member's.
struct ActionTexts {
    Action action;
    const char* title;
    const char* message;
    const char* confirm;
    const char* toast;
    /// Removing a member or handing over the league changes the league itself, its member count or its
    /// commissioner: the league is fetched again with its hub, and the player returns to the member list.
    bool changesLeague;
};

// Only actions that use the shared confirm popup have a row. ToggleAutoPilot has none because it
// opens a popup of its own.
const ActionTexts kActionTexts[] = {
    {Action::ClearCapPenalties, "L_Clear_Cap_Penalty_CTA", "L_Clear_Cap_Penalty_Disc", "L_confirm_CTA",
     "L_Clear_Cap_Penalty_Toast", false},
    {Action::BootUser, "L_Boot_User_CTA", "L_Boot_User_Disc", "L_remove_CTA", "L_Boot_User_toast", true},
    {Action::TransferOwnership, "L_Transfer_Commissioner_CTA", "L_Transfer_Commissioner_Disc", "L_Yes_Transfer",
     "L_Transfer_Commissioner_toast", true},
    {Action::AddAdmin, "L_Add_Commissioner_CTA", "L_Add_Commissioner_Disc", "L_confirm_CTA", "L_Add_Commissioner_toast",
     false},
    {Action::RemoveAdmin, "L_Remove_Commissioner_CTA", "L_Remove_Commissioner_Disc", "L_confirm_CTA",
     "L_Remove_Commissioner_toast", false},
};

// Gives null for an action without a row; both callers then stop before anything is asked or sent.
const ActionTexts* TextsOf(Action action)
{
    for (const auto& texts : kActionTexts)
        if (texts.action == action)
            return &texts;
    return nullptr;
}

// The flags are indexed by the action's enum value, so the list needs RemoveAdmin's value plus one
// entries. An action with a higher value gets no flag.
constexpr int kOfferedActionCount = int(Action::RemoveAdmin) + 1;

} // namespace

void MemberActionScreen::RefreshScreen(const StateAdditionalData& data)
{
    // Starts with every action off, so that the early return below also withdraws the buttons
    // offered for the previous member.
    QList<bool> offered(kOfferedActionCount, false);
    m_currentOpenedUserProfile = FranchiseManager::SelectedUserInfo();
    // The data passed in is only checked for holding a member; the member shown is the one that
    // SelectedUserInfo returns.
    if (!data.As<UserInfo>() || !m_currentOpenedUserProfile) {
        SetOfferedActions(offered);
        return engine::log::Error("MemberActionScreen: No member data available to display.");
    }
    memberTuple()->UpdateTuple(m_currentOpenedUserProfile, 0);
    for (const Action action : FranchiseManager::GetUserActionsForRole(m_currentOpenedUserProfile->memberRole,
                                                                       m_currentOpenedUserProfile->AdminLevel))
        if (int(action) < kOfferedActionCount)
            offered[int(action)] = true;
    SetOfferedActions(offered);
}

void MemberActionScreen::CheckIfButtonClicked(int action)
{
    const auto& openPopup = Hooks().openPopupRequest;
    if (m_buttonClicked || !m_currentOpenedUserProfile || !openPopup)
        return;
    // Set before either popup opens; the release callback, passed on as the popup's close action,
    // clears it again.
    m_buttonClicked = true;
    const auto release = Guarded([this] { m_buttonClicked = false; });
    const auto chosen = Action(action);
    if (chosen == Action::ToggleAutoPilot)
        return ToggleAutoPilotPopup::Open(*m_currentOpenedUserProfile, release);
    const ActionTexts* texts = TextsOf(chosen);
    // With no popup there is no close callback, so the flag is cleared by hand; otherwise later
    // taps would be ignored.
    if (!texts) {
        m_buttonClicked = false;
        return;
    }
    const QString name = m_currentOpenedUserProfile->UserName;
    // The cap penalty's question names nobody.
    const QString message =
        chosen == Action::ClearCapPenalties ? QString(texts->message) : LocalizedText(texts->message, {name});
    auto popup = std::make_shared<GenericPopupData>(
        texts->title, message, ButtonInfo{texts->confirm, Guarded([this, chosen] { AdminAction(chosen); })});
    popup->onCloseAction = release;
    openPopup(popup);
}

void MemberActionScreen::AdminAction(Action action)
{
    // Confirming frees the buttons by itself, without relying on the popup's close callback.
    m_buttonClicked = false;
    const ActionTexts* texts = TextsOf(action);
    RequestBody body;
    NetworkConfig::NetworkAPIs command{};
    // The call fills in both the body and the command; when it returns false, nothing is posted.
    if (!texts || !m_currentOpenedUserProfile ||
        !FranchiseManager::CreateUserActionPostBody(action, m_currentOpenedUserProfile->UserId, body, command))
        return;
    // Built before the request goes out, so that the reply handler needs neither this screen nor
    // its member, which may have changed by then.
    const QString toast = action == Action::ClearCapPenalties
                              ? LocalizedText(texts->toast)
                              : LocalizedText(texts->toast, {m_currentOpenedUserProfile->UserName});
    const bool changesLeague = texts->changesLeague;
    // A reply without a message counts as success whatever its Success flag says; with a message,
    // the flag decides.
    PostLeagueAction<UserActionResponse>(
        command, body, [](const UserActionResponse& reply) { return reply.Message.isEmpty() || reply.Success; },
        [toast, changesLeague](const UserActionResponse&) {
            // Handed to the refresh instead of being run at once, so that the toast and the return
            // to the list come with the new data. It captures values only.
            auto shown = [toast, changesLeague] {
                CallShell(Hooks().showToast, toast, ToastType::Success);
                if (changesLeague)
                    CallShell(Hooks().popState);
            };
            if (changesLeague)
                FranchiseManager::DoRefreshLeagueDataRPC(std::move(shown));
            else
                FranchiseManager::DoRefreshLeagueHubRPC(std::move(shown));
        });
}

} // namespace trelm

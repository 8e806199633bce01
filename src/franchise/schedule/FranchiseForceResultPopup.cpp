/*
 * Chooses a forced result for one scheduled game and sends it. OnPopupOpen seeds
 * m_currentSelectedForceResult from the game, the two team buttons change it, and UpdateConfirmBtn
 * redraws the sides and compares the choice with the game's ForceWin. The game itself is not
 * changed here. OnClick_ConfirmButton maps the choice to a command, closes the popup and posts; a
 * good reply refreshes the hub, with a toast to follow.
 */
#include "FranchiseForceResultPopup.h"
#include "franchise/schedule/FranchisesForceResultPopupData.h"

#include "FranchiseManager.h"
#include "FranchiseRequests.h"
#include "MatchScheduleTuple.h"

#include "ui/popup/PopUpData.h"

namespace trelm {

namespace {

// Kept as ints because the game's ForceWin and the current choice are ints too.
constexpr int kHome = int(ForceResultType::Home);
constexpr int kAway = int(ForceResultType::Away);
constexpr int kNoWin = int(ForceResultType::ForceNoWin);

} // namespace

NetworkConfig::NetworkAPIs FranchiseForceResultPopup::GetSelectedForceResultAPI() const
{
    using NetworkConfig::NetworkAPIs;
    // Anything that is neither home nor away falls through to the command for no forced win.
    return m_currentSelectedForceResult == kHome   ? NetworkAPIs::forceHomeWin
           : m_currentSelectedForceResult == kAway ? NetworkAPIs::forceAwayWin
                                                   : NetworkAPIs::forceNoWin;
}

void FranchiseForceResultPopup::OnPopupOpen(std::shared_ptr<PopUpData> popUpData)
{
    PopUpWindowBase::OnPopupOpen(popUpData);
    m_franchisesForceResultPopupData = std::dynamic_pointer_cast<FranchisesForceResultPopupData>(popUpData);
    if (!m_franchisesForceResultPopupData || !m_franchisesForceResultPopupData->scheduleData)
        return;
    m_scheduleData = m_franchisesForceResultPopupData->scheduleData;
    const SeasonGameInfo& game = m_scheduleData->SeasonGameInfo;
    const auto home = FranchiseManager::GetTeamLook(FranchiseManager::GetTeamPresentationId(game.HomeTeam));
    const auto away = FranchiseManager::GetTeamLook(FranchiseManager::GetTeamPresentationId(game.AwayTeam));
    SetTeamALogo(home.crest);
    SetTeamBLogo(away.crest);
    SetTeamAColor(home.primary);
    SetTeamBColor(away.primary);
    SetTeamAUsername(game.HomeUserName);
    SetTeamBUsername(game.AwayUserName);
    SetTeamAScore(MatchScheduleTuple::Record(game.HomeWin, game.HomeLoss, game.HomeTie));
    SetTeamBScore(MatchScheduleTuple::Record(game.AwayWin, game.AwayLoss, game.AwayTie));
    // Only the three known values set the highlights; with any other value they are left as they
    // are.
    if (game.ForceWin == kHome || game.ForceWin == kAway || game.ForceWin == kNoWin) {
        SetTeamASelected(game.ForceWin == kHome);
        SetTeamBSelected(game.ForceWin == kAway);
    }
    m_currentSelectedForceResult = game.ForceWin;
    // The choice has just been set to what the game already has, so there is nothing to confirm
    // until a side is tapped.
    SetConfirmEnabled(false);
}

void FranchiseForceResultPopup::OnPopupClose()
{
    PopUpWindowBase::OnPopupClose();
    // The callback is emptied before it runs, so a second close finds nothing left to call.
    if (m_franchisesForceResultPopupData && m_franchisesForceResultPopupData->onCloseAction)
        std::exchange(m_franchisesForceResultPopupData->onCloseAction, {})();
}

// A tap on the selected side takes the choice back to no win; from away or no win it goes straight
// to home. A value outside the three stays as it is.
void FranchiseForceResultPopup::OnClick_TeamA()
{
    if (m_currentSelectedForceResult == kHome)
        m_currentSelectedForceResult = kNoWin;
    else if (m_currentSelectedForceResult == kAway || m_currentSelectedForceResult == kNoWin)
        m_currentSelectedForceResult = kHome;
    UpdateConfirmBtn();
}

// Mirrors OnClick_TeamA for the away side, so the two sides are never selected together.
void FranchiseForceResultPopup::OnClick_TeamB()
{
    if (m_currentSelectedForceResult == kAway)
        m_currentSelectedForceResult = kNoWin;
    else if (m_currentSelectedForceResult == kHome || m_currentSelectedForceResult == kNoWin)
        m_currentSelectedForceResult = kAway;
    UpdateConfirmBtn();
}

void FranchiseForceResultPopup::UpdateConfirmBtn()
{
    if (!m_scheduleData)
        return;
    SetTeamASelected(m_currentSelectedForceResult == kHome);
    SetTeamBSelected(m_currentSelectedForceResult == kAway);
    // Compared with the stored result, not with the last tap. For a game forced for home, one tap
    // on team A gives no win, which enables confirm with the text for clearing; a second tap gives
    // home again, which disables it and restores the usual text.
    const bool changed = m_currentSelectedForceResult != m_scheduleData->SeasonGameInfo.ForceWin;
    SetConfirmEnabled(changed);
    SetConfirmButtonText(changed && m_currentSelectedForceResult == kNoWin ? "L_No_Force_Result_CTA" : "L_confirm_CTA");
}

void FranchiseForceResultPopup::OnClick_ConfirmButton()
{
    // Also stops a confirm that arrives while the choice still equals the stored result, so no
    // needless command is sent.
    if (!m_scheduleData || !confirmEnabled())
        return;
    // The window is gone before the reply: the choice and the game travel by value.
    const int choice = m_currentSelectedForceResult;
    // Worked out before the close because it reads the choice from this window.
    const NetworkConfig::NetworkAPIs command = GetSelectedForceResultAPI();
    const int gameKey = m_scheduleData->SeasonGameKey;
    OnClick_Close();
    PostLeagueAction<ForceResultResponse>(
        command, FranchiseManager::CreateForceResultBody(gameKey),
        [](const ForceResultResponse& reply) { return reply.Message.isEmpty(); },
        [choice](const ForceResultResponse&) {
            engine::log::Info("Success: Forced Win");
            // The toast is handed to the hub refresh, and its wording follows the captured choice:
            // one text for a cleared result, another for either side's win.
            FranchiseManager::DoRefreshLeagueHubRPC([choice] {
                CallShell(
                    Hooks().showToast,
                    QString(choice == kNoWin ? "L_Forced_result_cleared_Toast" : "L_Result_updated_successfully_Toast"),
                    ToastType::Success);
            });
        });
}

} // namespace trelm

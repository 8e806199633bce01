/*
 * Fills a member's row and opens that member's detail. UpdateTuple keeps the member and derives
 * the shown fields from it, looking up the crest and colours by team. A click uses that kept
 * member and the enabled flag set with it.
 */
#include "MemberTuple.h"

#include "FranchiseManager.h"
#include "FranchiseRequests.h"

#include <QLocale>

namespace trelm {

// The timeout is text that may hold a number or a word. "5" becomes "5w" while AutoPilot is set
// and stays "5" when it is not; a word is never given the "w".
QString MemberTuple::AutoPilotText(const UserInfo& member)
{
    bool isNumber = false;
    member.DefaultRequestActionTimeout.toInt(&isNumber);
    const bool running = member.AutoPilot && isNumber;
    return LocalizedText("L_Auto_Pilot", {member.DefaultRequestActionTimeout + (running ? "w" : "")});
}

QString MemberTuple::GroupedNumber(qint64 value)
{
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(value);
}

void MemberTuple::UpdateTuple(const std::shared_ptr<UserInfo>& data, int /*index*/)
{
    m_info = data;
    if (!data)
        return;
    SetMemberButtonEnabled(data->UserId == FranchiseManager::CurrentUserId() || FranchiseManager::IsCurrentUserAdmin());
    const auto look = FranchiseManager::GetTeamLook(FranchiseManager::GetTeamPresentationId(data->Team));
    SetTeamLogo(look.crest);
    SetGradientTop(look.primary);
    SetGradientBottom(look.secondary);
    SetUserName(data->UserName);
    SetLevelText(QString::number(data->Overall));
    SetXPText(GroupedNumber(data->LegacyScore));
    SetCapPenaltyText(GroupedNumber(data->SalaryCapPenalty));
    bool isNumber = false;
    data->DefaultRequestActionTimeout.toInt(&isNumber);
    SetAutoPilotActive(data->AutoPilot && isNumber);
    SetAutoPilotText(AutoPilotText(*data));
    SetReadyToAdvance(data->ReadyToAdvance);
    SetIsOnline(data->IsOnline);
    SetMatchupText(FranchiseManager::GetMatchUpName(data->Team, data->UserId));
}

void MemberTuple::OnClick_MemberDetailTab()
{
    if (!m_info || !memberButtonEnabled())
        return;
    // The detail screen reads its member from this selection, so it is set before the switch.
    FranchiseManager::SetSelectedUserInfo(m_info);
    CallShell(Hooks().switchState, EStateKey::LeagueMemberDetail,
              StateAdditionalData(EStateKey::LeagueMembers, m_info));
}

} // namespace trelm

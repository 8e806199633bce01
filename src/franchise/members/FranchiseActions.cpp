/*
 * Decides which actions the league screens offer and turns a chosen one into a gateway command
 * with its body. Member actions follow from role and admin level, whereas advance actions come
 * from `s_rpcServerActions`, the answers stored with the current hub. `GetRPCUserActions` and
 * `CreateUserActionPostBody` must agree on how NextWeek stands in for ReadyToAdvance. The action
 * bodies take the open league's id, while the hub and export bodies are given theirs.
 */
#include "franchise/leagues/FranchiseManager.h"

#include <map>

namespace trelm {

using Action = FranchiseManager::UserActions;
using NetworkConfig::NetworkAPIs;

namespace {

/// The commissioner's actions that name one member.
const std::map<Action, NetworkAPIs> kAdminCommands = {
    {Action::BootUser, NetworkAPIs::userAdminBootUser},
    {Action::TransferOwnership, NetworkAPIs::userAdminTransferAdmin},
    {Action::AddAdmin, NetworkAPIs::userAdminAddAdmin},
    {Action::RemoveAdmin, NetworkAPIs::userAdminRemoveAdmin},
};

} // namespace

std::vector<Action> FranchiseManager::GetUserActionsForRole(MemberRole selectedMemberRole,
                                                            EAdminLevel selectedMemberAdminLevel)
{
    const bool isAdmin = selectedMemberAdminLevel == EAdminLevel::ADMINLEVEL_ADMIN;
    const bool isOwnerOrAdmin = isAdmin || selectedMemberAdminLevel == EAdminLevel::ADMINLEVEL_OWNER;
    switch (selectedMemberRole) {
    case MemberRole::Member:
        return {Action::ToggleAutoPilot};
    case MemberRole::Admin:
        // An admin may not boot or promote an owner or another admin: with ADMINLEVEL_ADMIN the
        // list has two actions, with a level that is neither it has four.
        if (isOwnerOrAdmin)
            return {Action::ToggleAutoPilot, Action::ClearCapPenalties};
        return {Action::ToggleAutoPilot, Action::ClearCapPenalties, Action::BootUser, Action::AddAdmin};
    case MemberRole::Owner:
        // The last entry depends on the level, so a member is offered either RemoveAdmin or
        // AddAdmin, never both.
        return {Action::ToggleAutoPilot, Action::ClearCapPenalties, Action::BootUser, Action::TransferOwnership,
                isAdmin ? Action::RemoveAdmin : Action::AddAdmin};
    case MemberRole::AdminSelfProfile:
    case MemberRole::OwnerSelfProfile:
        return {Action::ToggleAutoPilot, Action::ClearCapPenalties};
    case MemberRole::None:
        break;
    }
    return {};
}

std::vector<Action> FranchiseManager::GetRPCUserActions()
{
    std::vector<Action> actions;
    for (const auto& [action, body] : s_rpcServerActions) {
        // Everything but ForceAdvance is offered as ReadyToAdvance, and repeats are dropped at
        // their first place. Stored NextWeek, ForceAdvance, ReadyToAdvance thus gives
        // ReadyToAdvance, ForceAdvance.
        const Action offered = action == Action::ForceAdvance ? Action::ForceAdvance : Action::ReadyToAdvance;
        if (std::find(actions.begin(), actions.end(), offered) == actions.end())
            actions.push_back(offered);
    }
    return actions;
}

bool FranchiseManager::CreateUserActionPostBody(UserActions action, qint64 userId, RequestBody& body,
                                                NetworkConfig::NetworkAPIs& command)
{
    // The first match wins. The pointer leads into the stored list, so it holds only until that
    // list changes.
    const auto stored = [](Action wanted) -> const SubmitResponse_PostBody* {
        for (const auto& [action, body] : s_rpcServerActions)
            if (action == wanted)
                return &body;
        return nullptr;
    };
    // Fills just one of the two id fields. Transfer, add and remove all use NewAdminUserId, so the
    // command alone tells them apart.
    const auto adminAction = [userId](bool isBoot) {
        AdminAction_PostBody admin;
        admin.LeagueId = CurrentLeagueId();
        (isBoot ? admin.BootedUserId : admin.NewAdminUserId) = userId;
        return admin;
    };
    switch (action) {
    case Action::ClearCapPenalties: {
        ClearCapPenalties_PostBody clear;
        clear.LeagueId = CurrentLeagueId();
        clear.ClearedUserId = quint64(userId);
        command = NetworkAPIs::clearCapPenalties;
        body = clear;
        return true;
    }
    case Action::BootUser:
    case Action::TransferOwnership:
    case Action::AddAdmin:
    case Action::RemoveAdmin:
        // `at` throws for an action without a row, so a new case label here also needs its entry
        // in `kAdminCommands`.
        command = kAdminCommands.at(action);
        body = adminAction(action == Action::BootUser);
        return true;
    case Action::ForceAdvance:
    case Action::ReadyToAdvance: {
        const auto* answer = stored(action);
        // A hub that stored only NextWeek was offered as ReadyToAdvance, so its answer is found
        // under the other name. A real ReadyToAdvance answer goes first.
        if (!answer && action == Action::ReadyToAdvance)
            answer = stored(Action::NextWeek);
        if (!answer)
            return false;
        // A copy, so that setting the league leaves the stored answer as it was. The `userId`
        // plays no part in an advance.
        SubmitResponse_PostBody submit = *answer;
        submit.LeagueId = CurrentLeagueId();
        command = NetworkAPIs::submitResponse;
        body = submit;
        return true;
    }
    // Both return false with `body` and `command` untouched: the auto-pilot has its own body in
    // `CreateAutoPilotBody`, and NextWeek is reached through ReadyToAdvance.
    case Action::ToggleAutoPilot:
    case Action::NextWeek:
        break;
    }
    return false;
}

GetLeagueHub_PostBody FranchiseManager::CreateGetLeagueHubBody(quint64 leagueId)
{
    GetLeagueHub_PostBody body;
    body.LeagueId = leagueId;
    return body;
}

// The league is the one open at the time of the call. The timeout goes in as given, so keeping it
// within `maxWeeksAutoPilot` is up to the caller.
ToggleAutoPilot_PostBody FranchiseManager::CreateAutoPilotBody(int timeout, qint64 userId)
{
    ToggleAutoPilot_PostBody body;
    body.LeagueId = CurrentLeagueId();
    body.ActionTimeout = timeout;
    body.ToggleAutoPilotUserId = userId;
    return body;
}

ForceResult_PostBody FranchiseManager::CreateForceResultBody(int seasonGameKey)
{
    ForceResult_PostBody body;
    body.LeagueId = CurrentLeagueId();
    body.SeasonGameKey = seasonGameKey;
    return body;
}

// The caller names the league, so this does not depend on which one is open.
GetWeeklyExport_PostBody FranchiseManager::CreateGetWeeklyExportBody(quint64 leagueId, int stageIndex, int weekIndex)
{
    GetWeeklyExport_PostBody body;
    body.LeagueId = leagueId;
    body.StageIndex = stageIndex;
    body.WeekIndex = weekIndex;
    return body;
}

GetTeamRostersExport_PostBody FranchiseManager::CreateGetTeamRostersExportBody(quint64 leagueId, quint64 teamId,
                                                                               bool includePlayerStats, int weekIndex)
{
    GetTeamRostersExport_PostBody body;
    body.LeagueId = leagueId;
    body.teamId = teamId;
    body.returnFreeAgent = includePlayerStats;
    body.listIndex = weekIndex;
    return body;
}

} // namespace trelm

#pragma once

#include "gateway/protocol/NetworkConfig.h"
#include "gateway/protocol/NetworkError.h"
#include "records/franchise/FranchiseBodies.h"
#include "records/franchise/League.h"
#include "records/franchise/LeagueHub.h"
#include "ui/theme/TeamTable.h"

#include <QColor>
#include <QHash>

#include <functional>
#include <memory>

namespace trelm {

/// The franchise state of the whole app: the player's leagues, the open league and its hub, the member whose detail
/// is open and the advance answers that the hub offers; with the lookups, texts, actions and request bodies that the
/// league screens share. Main thread only.
class FranchiseManager {
public:
    enum class UserActions {
        ToggleAutoPilot,
        ClearCapPenalties,
        BootUser,
        TransferOwnership,
        AddAdmin,
        RemoveAdmin,
        ForceAdvance,
        ReadyToAdvance,
        NextWeek
    };

    /// The longest auto-pilot, in weeks, that can be chosen.
    static constexpr int maxWeeksAutoPilot = 20;
    /// The presentation id of a team outside the known ones, and of one that cannot be read.
    static constexpr int kUnknownTeam = 33;
    static constexpr int kNoTeam = -1;

    FranchiseManager() = delete;

    // State.
    static const std::shared_ptr<LeagueHub>& CurrentLeagueHubData() { return s_currentLeagueHubData; }
    static const std::shared_ptr<League>& CurrentLeague() { return s_currentLeague; }
    static const std::shared_ptr<UserInfo>& SelectedUserInfo() { return s_selectedUserInfo; }
    static const std::shared_ptr<LeagueResponse>& CurrentLeagueResponse() { return s_currentLeagueResponse; }
    static bool IsCurrentUserAdmin();
    static qint64 CurrentUserId();
    /// The advance answers of the current hub, in the order in which it offered them.
    static const std::vector<std::pair<UserActions, SubmitResponse_PostBody>>& RPCServerActions()
    {
        return s_rpcServerActions;
    }

    static void SetCurrentLeague(std::shared_ptr<League> league) { s_currentLeague = std::move(league); }
    static void SetSelectedUserInfo(std::shared_ptr<UserInfo> user) { s_selectedUserInfo = std::move(user); }
    static void SetMyLeagues(std::shared_ptr<LeagueResponse> leagues) { s_currentLeagueResponse = std::move(leagues); }
    /// Stores a hub and works out from it the members' roles and order, the advance answers and the known teams.
    static void SetCurrentLeagueHubData(std::shared_ptr<LeagueHub> hub);

    // Teams.
    /// The first of the comma-separated ids: 0 to 32 as they are, 33 above or unreadable, -1 below.
    static int GetTeamPresentationId(const QString& teams);
    /// Of the current hub's team with that id; -1 when there is none.
    static int GetTeamPresentationId(qint64 teamId);
    /// The schedule matchup of the current hub that the member or the team plays in; empty when none.
    static QString GetMatchUpName(qint64 teamID, qint64 userID);
    /// The nicknames of the known teams, with the abbreviations that each accepts.
    static const QHash<QString, QStringList>& teamNamesCache();

    /// A team's crest and the two colours of its card's gradient.
    using TeamLook = TeamTable::TeamLook;
    /// Of a presentation id: 0 to 33 from the team table, anything else the no-team look.
    static TeamLook GetTeamLook(int presentationId);
    /// The look of a league's first team (`GetTeamPresentationId`).
    static TeamLook GetLeagueLook(const QString& teams) { return GetTeamLook(GetTeamPresentationId(teams)); }

    // Texts.
    /// "3w ago", "6d ago", "23h ago", "59m ago", "1s ago" or "0s ago".
    static QString GetLastAdvanceTime(qint64 secondsSinceLastUpdated);
    /// Reads "AWY 21 - 14 HOM": false, with what was read so far, when it is not such a text.
    static bool ParseScore(const QString& scoreString, int& homeScore, int& awayScore);

    // Actions.
    /// What the viewer may do to a member, in the order in which they are offered.
    static std::vector<UserActions> GetUserActionsForRole(MemberRole selectedMemberRole,
                                                          EAdminLevel selectedMemberAdminLevel);
    /// The advance actions that the current hub offers.
    static std::vector<UserActions> GetRPCUserActions();
    /// The command and body of an action towards a member; false, with neither, for an action sent otherwise or an
    /// advance that the hub does not offer.
    static bool CreateUserActionPostBody(UserActions action, qint64 userId, RequestBody& body,
                                         NetworkConfig::NetworkAPIs& command);
    static GetLeagueHub_PostBody CreateGetLeagueHubBody(quint64 leagueId);
    static ToggleAutoPilot_PostBody CreateAutoPilotBody(int timeout, qint64 userId);
    static ForceResult_PostBody CreateForceResultBody(int seasonGameKey);
    static GetWeeklyExport_PostBody CreateGetWeeklyExportBody(quint64 leagueId, int stageIndex, int weekIndex);
    static GetTeamRostersExport_PostBody CreateGetTeamRostersExportBody(quint64 leagueId, quint64 teamId,
                                                                        bool includePlayerStats, int weekIndex);

    // Refresh.
    /// Fetches the league list and, when it still holds the open league, that league's hub; then runs `onSuccess`.
    /// A failure leaves for the root screen.
    static void DoRefreshLeagueDataRPC(std::function<void()> onSuccess = {});
    static void DoRefreshLeagueHubRPC(std::function<void()> onSuccess = {});

private:
    static void PopToMainMenu(const NetworkError& error);
    /// Puts the league in place of the stored list's entry with its id.
    static void ReplaceStoredLeague(const std::shared_ptr<League>& league);
    static quint64 CurrentLeagueId();

    static inline std::shared_ptr<LeagueResponse> s_currentLeagueResponse;
    static inline std::shared_ptr<League> s_currentLeague;
    static inline std::shared_ptr<LeagueHub> s_currentLeagueHubData;
    static inline std::shared_ptr<UserInfo> s_selectedUserInfo;
    static inline std::vector<std::pair<UserActions, SubmitResponse_PostBody>> s_rpcServerActions;
};

} // namespace trelm

/*
 * Holds the open league, its hub and the stored league list as shared static state, and answers
 * questions about them. SetCurrentLeagueHubData is the central step: it adjusts a new hub before
 * others read it, setting member roles, member order, advance actions and team looks. A refresh
 * runs in sequence, first the league list, then the hub, then the caller's follow-up. Failed
 * replies on that path end in PopToMainMenu. The lookups return a neutral value when no league or
 * hub is set.
 */
#include "FranchiseManager.h"

#include "engine/core/Log.h"
#include "gateway/client/NetworkManager.h"
#include "shell/ShellHooks.h"

namespace trelm {

namespace {

/// An advance answer's title, and the action that it stands for.
const std::pair<const char*, FranchiseManager::UserActions> kAdvanceTitles[] = {
    {"Ready to Advance", FranchiseManager::UserActions::ReadyToAdvance},
    {"Next Week", FranchiseManager::UserActions::NextWeek},
    {"Force Advance", FranchiseManager::UserActions::ForceAdvance},
};

// The level is the viewer's, not the member's, so it gives the same answer for all members except
// the viewer. An owner gets OwnerSelfProfile on their own entry and Owner on the others; a viewer
// without admin rights gets Member throughout. A level outside the three cases leaves the role as
// it was.
MemberRole RoleOf(EAdminLevel viewerLevel, bool isViewer, MemberRole unchanged)
{
    switch (viewerLevel) {
    case EAdminLevel::ADMINLEVEL_NONE:
        return MemberRole::Member;
    case EAdminLevel::ADMINLEVEL_OWNER:
        return isViewer ? MemberRole::OwnerSelfProfile : MemberRole::Owner;
    case EAdminLevel::ADMINLEVEL_ADMIN:
        return isViewer ? MemberRole::AdminSelfProfile : MemberRole::Admin;
    }
    return unchanged;
}

} // namespace

bool FranchiseManager::IsCurrentUserAdmin()
{
    // Without a hub the answer is false, so admin rights are not assumed before the data is in.
    return s_currentLeagueHubData &&
           s_currentLeagueHubData->UserAdminHubInfo.UserAdminInfo.AdminLevel != EAdminLevel::ADMINLEVEL_NONE;
}

qint64 FranchiseManager::CurrentUserId()
{
    return s_currentLeagueHubData ? s_currentLeagueHubData->UserAdminHubInfo.UserAdminInfo.UserId : 0;
}

quint64 FranchiseManager::CurrentLeagueId()
{
    // 0 stands for no open league.
    return s_currentLeague ? s_currentLeague->LeagueId : 0;
}

void FranchiseManager::SetCurrentLeagueHubData(std::shared_ptr<LeagueHub> hub)
{
    s_currentLeagueHubData = std::move(hub);
    // The actions belong to the requests of one hub. They are cleared even when the new hub is
    // null, so that no answer to an old request can be sent.
    s_rpcServerActions.clear();
    if (!s_currentLeagueHubData)
        return;
    auto& admin = s_currentLeagueHubData->UserAdminHubInfo;
    const auto viewer = admin.UserAdminInfo;

    for (auto& [id, member] : admin.UserInfoMap)
        if (member)
            member->memberRole = RoleOf(viewer.AdminLevel, member->UserId == viewer.UserId, member->memberRole);
    // The signed-in member comes first.
    if (const auto* self = admin.UserInfoMap.Find(viewer.UserId)) {
        // The map is rebuilt because the order of insertion is what puts the viewer first. With
        // ids 5, 9, 7 and viewer 9 the result is 9, 5, 7: the others keep their order.
        decltype(admin.UserInfoMap) ordered;
        const auto first = *self;
        // A null entry has no id to read, so the viewer's own id serves as the key.
        ordered[first ? first->UserId : viewer.UserId] = first;
        for (const auto& [id, member] : admin.UserInfoMap)
            if (id != viewer.UserId)
                ordered[id] = member;
        admin.UserInfoMap = std::move(ordered);
    }

    for (const auto& request : s_currentLeagueHubData->CareerHubInfo.RequestInfoList)
        for (const auto& answer : request.ResponseList)
            for (const auto& [title, titleAction] : kAdvanceTitles) {
                // The title has to match a table row exactly, case included; other answers are
                // passed over.
                if (answer.Title != QLatin1String(title))
                    continue;
                const UserActions action = titleAction;
                SubmitResponse_PostBody body;
                body.RequestId = request.RequestId;
                body.ResponseKey = answer.ResponseKey;
                // Each action keeps one body. If requests 10 and 11 both offer "Next Week", the
                // entry made for 10 is overwritten with that of 11, so the later request wins.
                const auto known = std::find_if(s_rpcServerActions.begin(), s_rpcServerActions.end(),
                                                [action](const auto& entry) { return entry.first == action; });
                if (known == s_rpcServerActions.end())
                    s_rpcServerActions.emplace_back(action, body);
                else
                    known->second = body;
            }

    // A team keeps its own look only if its display name is a known nickname and its short name is
    // among the abbreviations of that nickname. A known nickname with another abbreviation is
    // marked unknown too. This changes the hub's own entries, so later lookups by team id see the
    // result.
    for (auto& team : s_currentLeagueHubData->TeamIdInfoList) {
        const auto row = teamNamesCache().constFind(team.DisplayName);
        if (row == teamNamesCache().cend() || !row->contains(team.ShortName))
            team.PresentationId = kUnknownTeam;
    }

    // The selection points at a member record of the previous hub. It is moved to the record with
    // the same user id in the new one, so that a screen showing that user sees the fresh data.
    if (s_selectedUserInfo) {
        for (const auto& [id, member] : admin.UserInfoMap)
            if (member && member->UserId == s_selectedUserInfo->UserId) {
                s_selectedUserInfo = member;
                break;
            }
    }
}

const QHash<QString, QStringList>& FranchiseManager::teamNamesCache()
{
    // Filled from the team table on the first call and reused from then on; the key is the
    // nickname, the value its list of abbreviations.
    static const QHash<QString, QStringList> cache = [] {
        QHash<QString, QStringList> names;
        for (const auto& team : TeamTable::Teams())
            names[team.nickname] = QStringList(team.abbreviations.begin(), team.abbreviations.end());
        return names;
    }();
    return cache;
}

FranchiseManager::TeamLook FranchiseManager::GetTeamLook(int presentationId)
{
    // The real teams are searched before the generic ones, so they win if an id is in both. An id
    // found in neither gets the look of no team.
    for (const auto* looks : {&TeamTable::Teams(), &TeamTable::Generic()})
        for (const auto& look : *looks)
            if (look.id == presentationId)
                return look;
    return TeamTable::NoTeam();
}

int FranchiseManager::GetTeamPresentationId(const QString& teams)
{
    if (teams.isEmpty())
        return kUnknownTeam;
    bool isNumber = false;
    // Only the part before the first comma counts: "7,12" gives 7.
    const QString first = teams.section(',', 0, 0);
    const int id = first.toInt(&isNumber);
    if (!isNumber) {
        engine::log::Error("Error parsing team logo string for color: {0}, Exception: {1}", teams,
                           "the first part is not a whole number");
        return kUnknownTeam;
    }
    // 33 becomes kUnknownTeam and -1 becomes kNoTeam, while 0 to 32 pass unchanged.
    return id > 32 ? kUnknownTeam : id < 0 ? kNoTeam : id;
}

int FranchiseManager::GetTeamPresentationId(qint64 teamId)
{
    // No hub, or an id that the hub does not list, means no team; a listed team whose look is
    // above 32 is an unknown team instead.
    if (!s_currentLeagueHubData)
        return kNoTeam;
    for (const auto& team : s_currentLeagueHubData->TeamIdInfoList)
        if (team.TeamId == teamId)
            return team.PresentationId > 32 ? kUnknownTeam : team.PresentationId;
    return kNoTeam;
}

QString FranchiseManager::GetMatchUpName(qint64 teamID, qint64 userID)
{
    if (!s_currentLeagueHubData)
        return {};
    for (const auto& entry : s_currentLeagueHubData->GameScheduleHubInfo.LeagueSchedule) {
        if (!entry)
            continue;
        const auto& game = entry->SeasonGameInfo;
        // One match among the four ids is enough, and the first such game in schedule order is
        // returned, even if a later one matches both the user and the team.
        if (game.AwayUserId == userID || game.HomeUserId == userID || game.AwayTeam == teamID ||
            game.HomeTeam == teamID)
            return game.Matchup;
    }
    return {};
}

QString FranchiseManager::GetLastAdvanceTime(qint64 s)
{
    QString age = "0s";
    // The largest unit that fits is used alone and rounded down: 172799 seconds is one second
    // short of two days and gives "1d ago", and 150 gives "2m ago". Zero and negative ages fall
    // through to "0s ago". The tests must run from weeks down, or a long age would be caught by a
    // smaller unit.
    if (s >= 604800)
        age = QString("%1w").arg(s / 604800);
    else if (s >= 86400)
        age = QString("%1d").arg(s / 86400);
    else if (s / 3600 >= 1)
        age = QString("%1h").arg(s / 3600);
    else if (s > 0 && (s / 60) % 60 >= 1)
        age = QString("%1m").arg((s / 60) % 60);
    else if (s > 0 && s % 60 >= 1)
        age = QString("%1s").arg(s % 60);
    return age + " ago";
}

bool FranchiseManager::ParseScore(const QString& scoreString, int& homeScore, int& awayScore)
{
    homeScore = 0;
    awayScore = 0;
    const QStringList sides = scoreString.split('-');
    // The text must hold exactly one hyphen; one inside a team name would make a third part and
    // fail here.
    if (sides.size() != 2)
        return false;
    // The away side comes first and ends with its score, the home side begins with its score. "AAA
    // 21 - 14 BBB" splits into "AAA 21" and "14 BBB", giving away 21 and home 14.
    const QStringList away = sides[0].trimmed().split(' ');
    const QStringList home = sides[1].trimmed().split(' ');
    // Each side needs a name as well as a number, so a bare "21 - 14" is refused.
    if (home.size() < 2 || away.size() < 2)
        return false;
    bool isNumber = false;
    const int homeRead = home.first().toInt(&isNumber);
    if (!isNumber)
        return false;
    homeScore = homeRead;
    const int awayRead = away.last().toInt(&isNumber);
    if (!isNumber)
        return false;
    awayScore = awayRead;
    return true;
}

// `onSuccess` runs after both replies are in and good. Without a network manager nothing is sent,
// and the callback is not called.
void FranchiseManager::DoRefreshLeagueDataRPC(std::function<void()> onSuccess)
{
    auto* network = NetworkManager::Instance();
    if (!network)
        return;
    network->PostJsonRequest<LeagueResponse>(
        NetworkConfig::NetworkAPIs::getMyLeagues,
        [onSuccess](const std::shared_ptr<LeagueResponse>& reply) {
            if (!reply)
                return PopToMainMenu({"L_NO_RESPONSE_DESC", {}, 0, NetworkConfig::NetworkAPIs::getMyLeagues});
            if (!reply->Message.isEmpty())
                return PopToMainMenu({reply->Message, {}, 0, NetworkConfig::NetworkAPIs::getMyLeagues});
            engine::log::Info("Success: Fetched My Leagues");
            std::shared_ptr<League> found;
            // Compared with the league that is open when the reply arrives, not when the request
            // was sent. A missing list is treated as an empty one and ends in "not found" below.
            for (const auto& league : reply->Leagues.value_or(std::vector<std::shared_ptr<League>>{}))
                if (league && league->LeagueId == CurrentLeagueId()) {
                    found = league;
                    break;
                }
            if (!found)
                return PopToMainMenu({"L_League_Not_Found", {}, 0, NetworkConfig::NetworkAPIs::getMyLeagues});
            // The open league and its entry in the stored list are both pointed at the same new
            // record, so the two views of it agree.
            SetCurrentLeague(found);
            ReplaceStoredLeague(found);
            // Started from inside the first reply, so the hub is not requested for a league that
            // is no longer in the player's list.
            DoRefreshLeagueHubRPC(onSuccess);
        },
        [](const NetworkError& error) { PopToMainMenu(error); });
}

void FranchiseManager::ReplaceStoredLeague(const std::shared_ptr<League>& league)
{
    // The list keeps its order and its other leagues: only the refreshed one changes, so that going back to the
    // list, and opening the league from it again, shows it as it is now.
    if (!s_currentLeagueResponse || !s_currentLeagueResponse->Leagues)
        return;
    // The loop variable is a reference, so the assignment replaces the pointer within the list at
    // its old position.
    for (auto& stored : *s_currentLeagueResponse->Leagues)
        if (stored && stored->LeagueId == league->LeagueId) {
            stored = league;
            return;
        }
}

void FranchiseManager::DoRefreshLeagueHubRPC(std::function<void()> onSuccess)
{
    auto* network = NetworkManager::Instance();
    if (!network)
        return;
    network->PostJsonRequest<LeagueHub>(
        NetworkConfig::NetworkAPIs::getLeagueHub,
        [onSuccess](const std::shared_ptr<LeagueHub>& hub) {
            if (!hub)
                return PopToMainMenu({"L_NO_RESPONSE_DESC", {}, 0, NetworkConfig::NetworkAPIs::getLeagueHub});
            if (!hub->Message.isEmpty())
                return PopToMainMenu({hub->Message, {}, 0, NetworkConfig::NetworkAPIs::getLeagueHub});
            engine::log::Info("Success: Fetched League Hub Data");
            // Stored before the tab refreshes, which would otherwise draw the previous hub again.
            SetCurrentLeagueHubData(hub);
            // The open tab shows the fresh hub.
            CallShell(Hooks().refreshCurrentState);
            CallShell(Hooks().hideLoadingScreen);
            // Comes last, so that the follow-up, such as a toast, runs once the new data is in
            // place. An empty function is allowed.
            if (onSuccess)
                onSuccess();
        },
        [](const NetworkError& error) { PopToMainMenu(error); }, CreateGetLeagueHubBody(CurrentLeagueId()));
}

void FranchiseManager::PopToMainMenu(const NetworkError& error)
{
    // A copy is needed because the error comes in as const and its message may have to be filled
    // in.
    NetworkError shown = error;
    // After this the message is always set, which the dereference in the log line relies on.
    if (!shown.ErrorMessage)
        shown.ErrorMessage = "L_NO_RESPONSE_DESC";
    engine::log::Error("Error: {0} ({1}, status {2})", *shown.ErrorMessage, error.NetworkAPI, error.StatusCode);
    CallShell(Hooks().hideLoadingScreen);
    // The exit closes every popup first, then opens the one that says why.
    CallShell(Hooks().exitToRootWithError, shown);
}

} // namespace trelm

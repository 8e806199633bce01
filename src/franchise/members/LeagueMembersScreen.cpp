/*
 * Fills the member list from the stored league hub. InitializeScreen puts up the loading screen,
 * loads the row template if it is not set yet and runs RefreshScreen, which gathers the hub's
 * non-null members and hands them to the scroll. The callback given to the scroll takes the
 * loading screen down again.
 */
#include "LeagueMembersScreen.h"

#include "FranchiseManager.h"
#include "MemberTuple.h"

#include "shell/ShellHooks.h"

#include <QFile>

namespace trelm {

void LeagueMembersScreen::InitializeScreen(const StateAdditionalData& /*data*/)
{
    CallShell(Hooks().showLoadingScreen, QString("L_LOADING"));
    if (!m_memberTuple.IsSet()) {
        if (QFile::exists(kMemberTuple))
            m_memberTuple = engine::Template(kMemberTuple);
        else
            engine::log::Error("Failed to load member tuple prefab from path: {0}", QString(kMemberTuple));
    }
    RefreshScreen();
}

void LeagueMembersScreen::RefreshScreen()
{
    const auto& hub = FranchiseManager::CurrentLeagueHubData();
    std::vector<std::shared_ptr<UserInfo>> members;
    if (hub)
        for (const auto& entry : hub->UserAdminHubInfo.UserInfoMap)
            if (entry.second)
                members.push_back(entry.second);
    // Reached both without a hub and with an empty map. No scroll callback will run on this path,
    // so the loading screen is hidden here.
    if (members.empty()) {
        engine::log::Warning("LeagueMembersScreen: No member data available to display.");
        memberScroll()->Clear();
        CallShell(Hooks().hideLoadingScreen);
        return;
    }
    memberScroll()->InitializeScroll<MemberTuple>(
        members, m_memberTuple, [] { CallShell(Hooks().hideLoadingScreen); }, false, true);
}

void LeagueMembersScreen::GoToTop()
{
    memberScroll()->ScrollToTop();
}

} // namespace trelm

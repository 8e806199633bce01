/*
 * Lists the stored hub's games and opens the forced-result popup for a tapped one. Rows have no
 * link to this screen: taps arrive through the shared LeagueSchedule::OnClick, which Awake joins
 * and the destructor leaves. GetMatchScheduleTuple has to load the row template before
 * RefreshScreen hands it to the scroll.
 */
#include "LeagueScheduleScreen.h"

#include "FranchiseManager.h"
#include "MatchScheduleTuple.h"

#include "shell/ShellHooks.h"

#include <QFile>

namespace trelm {

void LeagueScheduleScreen::Awake()
{
    LeagueSchedule::OnClick.Add(this, [this](const std::shared_ptr<LeagueSchedule>& game) { OpenResultPopup(game); });
}

LeagueScheduleScreen::~LeagueScheduleScreen()
{
    // The handler captures this screen, so leaving it registered would let a later tap call into a
    // destroyed object.
    LeagueSchedule::OnClick.Remove(this);
}

void LeagueScheduleScreen::GetMatchScheduleTuple()
{
    if (m_matchScheduleTuple.IsSet())
        return;
    if (QFile::exists(kMatchScheduleTuple))
        m_matchScheduleTuple = engine::Template(kMatchScheduleTuple);
    else
        engine::log::Error("Failed to load match schedule tuple prefab from path: {0}", QString(kMatchScheduleTuple));
}

void LeagueScheduleScreen::RefreshScreen()
{
    const auto& hub = FranchiseManager::CurrentLeagueHubData();
    if (hub && !hub->GameScheduleHubInfo.LeagueSchedule.empty()) {
        emptyStateScreen()->setVisible(false);
        matchScheduleScroll()->InitializeScroll<MatchScheduleTuple>(
            hub->GameScheduleHubInfo.LeagueSchedule, m_matchScheduleTuple, [] { CallShell(Hooks().hideLoadingScreen); },
            false, true);
        return;
    }
    // Serves both a missing hub and an empty schedule. The list is cleared so that no earlier
    // games stay, and the loading screen is hidden here because no scroll callback will do it.
    emptyStateScreen()->SetEmptyState("L_Franchise_Schedule_Empty_Msg");
    matchScheduleScroll()->Clear();
    CallShell(Hooks().hideLoadingScreen);
}

void LeagueScheduleScreen::GoToTop()
{
    matchScheduleScroll()->ScrollToTop();
}

void LeagueScheduleScreen::OpenResultPopup(const std::shared_ptr<LeagueSchedule>& schedule)
{
    const auto& openPopup = Hooks().openPopupRequest;
    if (m_isPopupOpen || !schedule || !openPopup)
        return;
    // Held until the popup's close action clears it, so further taps open no second popup.
    m_isPopupOpen = true;
    auto popup = std::make_shared<FranchisesForceResultPopupData>();
    popup->scheduleData = schedule;
    popup->onCloseAction = Guarded([this] { m_isPopupOpen = false; });
    openPopup(popup);
}

} // namespace trelm

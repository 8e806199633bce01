/*
 * Holds the export form and keeps its scene states in step with it. A change of set or week first
 * recalculates the estimates, then refreshes the display, which reads the stored estimates and so
 * must come second. Exporting goes through a confirmation to the export popup, each step queued as
 * a job and built from the form as it stands at that moment. The selected week is a position in
 * the screen's own list, not a week number of the league.
 */
#include "LeagueExportScreen.h"
#include "franchise/export/FranchiseExportPopupData.h"

#include "FranchiseManager.h"
#include "FranchiseRequests.h"
#include "LeagueInfoExport.h"
#include "RostersExport.h"
#include "WeeklyStatsExport.h"

#include "shell/utility/Utility.h"

#include "engine/core/Jobs.h"
#include "shell/ShellHooks.h"
#include "ui/popup/PopUpData.h"

namespace trelm {

void LeagueExportScreen::InitializeScreen(const StateAdditionalData& /*data*/)
{
    RefreshScreen();
    engine::log::Info("[LeagueExportScreen] Screen initialized.");
}

void LeagueExportScreen::RefreshScreen()
{
    // A fresh form starts at its top, with the address field in sight.
    scrollRect()->StopMovement();
    scrollRect()->SetVerticalNormalizedPosition(1);
    scrollRect()->SetHorizontalNormalizedPosition(0);
    m_url.clear();
    SetLeagueInfo(true);
    SetRosters(false);
    SetWeeklyStats(true);
    // The list is a copy of the hub's weeks, so positions in it hold until the next refresh even
    // if the stored hub changes.
    m_availableWeekInfoLists.clear();
    if (const auto& hub = FranchiseManager::CurrentLeagueHubData())
        m_availableWeekInfoLists = hub->AvailableWeekInfoList;
    // Appended last, so the hub's weeks keep their positions, and present even without a hub. Its
    // week index of -1 is what the size calculation recognises as all weeks.
    m_availableWeekInfoLists.push_back({-1, -1, -1, -1, -1, kAllWeeks});
    // No week is chosen at first, not even the entry for all weeks, so exporting stays disabled
    // until the player picks one.
    m_selectedWeekIndex = -1;
    UpdateCalculatedSize();
    RefreshUI();
    engine::log::Info("[LeagueExportScreen] Screen refreshed.");
}

bool LeagueExportScreen::isWeekIndexValid() const
{
    // With three hub weeks the list has four entries: 0 to 2 are those weeks, 3 is all weeks, and
    // -1 or 4 counts as no choice. The size is cast to int so that -1 is compared as a signed
    // number.
    return m_selectedWeekIndex >= 0 && m_selectedWeekIndex < int(m_availableWeekInfoLists.size());
}

bool LeagueExportScreen::IsExportingEnabled() const
{
    return (leagueInfo() || rosters() || weeklyStats()) && !m_url.trimmed().isEmpty() && Utility::IsValidUrl(m_url) &&
           isWeekIndexValid();
}

void LeagueExportScreen::UpdateCalculatedSize()
{
    engine::log::Info("[LeagueExportScreen] Updating calculated export size...LeagueInfo: {0}, Rosters: {1}, "
                      "WeeklyStats: {2}",
                      leagueInfo(), rosters(), weeklyStats());
    // Points into the screen's list and is used only for this call. Null stands for no chosen week
    // and makes the weekly size 0.
    const AvailableWeekInfoList* week = isWeekIndexValid() ? &m_availableWeekInfoLists[m_selectedWeekIndex] : nullptr;
    m_estimations = LeagueExportEstimations::CalculateExportSize(FranchiseManager::CurrentLeagueHubData().get(), week,
                                                                 weeklyStats(), leagueInfo(), rosters());
    engine::log::Info("[LeagueExportScreen] Export estimations - Button: {0}, Size: {1}",
                      m_estimations.ExportButtonText, m_estimations.ExportableDataSize);
    for (const ExportType type : {ExportType::LeagueInfo, ExportType::Rosters, ExportType::WeeklyStats})
        engine::log::Info("[LeagueExportScreen] {0}", SizeText(type));
}

QString LeagueExportScreen::SizeText(ExportType type) const
{
    const auto found = m_estimations.LabelsText.find(type);
    // Without a hub the estimate holds no texts at all, so the size labels become empty instead of
    // showing zero.
    return found == m_estimations.LabelsText.end() ? QString() : found->second;
}

void LeagueExportScreen::RefreshUI()
{
    urlInputField()->SetText(m_url);
    SetLeagueInfoSize(SizeText(ExportType::LeagueInfo));
    SetRostersSize(SizeText(ExportType::Rosters));
    SetWeeklyStatsSize(SizeText(ExportType::WeeklyStats));
    SetTotalSize(m_estimations.ExportButtonText);
    SetWeekChosen(isWeekIndexValid());
    SetWeekLabel(isWeekIndexValid() ? m_availableWeekInfoLists[m_selectedWeekIndex].WeekTitle
                                    : QString("--Select Week--"));
    Validate();
}

// A blank address raises no error mark, yet it still keeps the export button disabled; the mark is
// for text that is present but not valid.
void LeagueExportScreen::Validate()
{
    const bool blank = m_url.trimmed().isEmpty();
    SetUrlValidationFail(!blank && !Utility::IsValidUrl(m_url));
    SetExportValidationFail(!leagueInfo() && !rosters() && !weeklyStats());
    SetExportEnabled(IsExportingEnabled());
}

void LeagueExportScreen::OnUrlValueChanged(const QString& input)
{
    m_url = input;
    // The sizes do not depend on the address, so only the validity is judged again here.
    Validate();
}

void LeagueExportScreen::OnUrlEndEdit(const QString& input)
{
    m_url = input;
    UpdateCalculatedSize();
    RefreshUI();
}

void LeagueExportScreen::OnToggleChanged(int type, bool isOn)
{
    // The entries stand in the order of the ExportType values, since the type is used as the
    // index.
    const bool current[] = {leagueInfo(), rosters(), weeklyStats()};
    // The range is tested before the array is read. A toggle that reports the value already held
    // ends here, without a new calculation.
    if (type < 0 || type > 2 || current[type] == isOn)
        return;
    switch (ExportType(type)) {
    case ExportType::LeagueInfo:
        SetLeagueInfo(isOn);
        break;
    case ExportType::Rosters:
        SetRosters(isOn);
        break;
    case ExportType::WeeklyStats:
        SetWeeklyStats(isOn);
        break;
    }
    UpdateCalculatedSize();
    RefreshUI();
}

void LeagueExportScreen::OnWeeklyDropdownButtonClicked()
{
    if (const auto& openPopup = Hooks().openPopupRequest)
        openPopup(ShowWeeklyTitles());
}

std::shared_ptr<SelectionPopupData> LeagueExportScreen::ShowWeeklyTitles()
{
    auto popup = std::make_shared<SelectionPopupData>(EPopupType::SelectionPopup);
    popup->PopupTitle = "L_Select_Week";
    // Titles go in list order, so the index the picker returns can be used directly as a position
    // in the list.
    for (const auto& week : m_availableWeekInfoLists)
        popup->Options.append(week.WeekTitle);
    popup->closeOnSelection = true;
    // While no week is chosen this is -1, which matches no option.
    popup->currentActiveIndex = m_selectedWeekIndex;
    popup->OnOptionSelected =
        Guarded([this](int index) { engine::jobs::Enqueue(this, [this, index] { ConfirmWeekSelection(index); }); });
    return popup;
}

// The index is stored as it comes; one outside the list is treated as no week by the validity
// check that guards each use.
void LeagueExportScreen::ConfirmWeekSelection(int index)
{
    CallShell(Hooks().closePopupAndStopQueue);
    m_selectedWeekIndex = index;
    UpdateCalculatedSize();
    RefreshUI();
}

void LeagueExportScreen::OnClick_Export()
{
    if (IsExportingEnabled())
        engine::jobs::Enqueue(this, [this] { TryExport(); });
}

void LeagueExportScreen::TryExport()
{
    const auto& openPopup = Hooks().openPopupRequest;
    // Checked again because this runs as a queued job, and the week's title is read from the list
    // just below.
    if (!openPopup || !isWeekIndexValid())
        return;
    engine::log::Info("[LeagueExportScreen] Trying to export data...");
    // Names the chosen week and the estimated total, so the player confirms both.
    const QString message =
        LocalizedText("L_Export_Confirmation_Desc",
                      {m_availableWeekInfoLists[m_selectedWeekIndex].WeekTitle, m_estimations.ExportButtonText});
    openPopup(std::make_shared<GenericPopupData>(
        "L_Export_Confirmation", message, ButtonInfo{"L_confirm_CTA", Guarded([this] {
                                                         engine::jobs::Enqueue(this, [this] {
                                                             engine::log::Info("[LeagueExportScreen] "
                                                                               "User confirmed export.");
                                                             // The confirmation has left by the next
                                                             // frame.
                                                             engine::jobs::Enqueue(this, [this] { OpenExportPopup(); });
                                                         });
                                                     })}));
}

void LeagueExportScreen::OpenExportPopup()
{
    const auto& openPopup = Hooks().openPopupRequest;
    if (!openPopup)
        return;
    auto popup = std::make_shared<FranchiseExportPopupData>();
    // The address travels as typed; the popup normalises it only for its own label and hands this
    // text to the exporters.
    popup->Url = m_url;
    popup->Device = GetCurrentPlatformName();
    popup->ExportInterfaces = GetSelectedExportInterfaces();
    openPopup(popup);
}

// A missing network manager and a missing platform end the same way: a warning in the log and an
// empty name, with which the export still goes ahead.
QString LeagueExportScreen::GetCurrentPlatformName() const
{
    const NetworkManager* network = NetworkManager::Instance();
    if (const auto platform = network ? network->GetCurrentUserPlatform() : std::nullopt)
        return platform->PlatformName;
    engine::log::Warning("No persona data found. Please select a persona.");
    return {};
}

std::vector<std::shared_ptr<IExportInterface>> LeagueExportScreen::GetSelectedExportInterfaces() const
{
    std::vector<std::shared_ptr<IExportInterface>> sets;
    const auto& league = FranchiseManager::CurrentLeague();
    const auto& hub = FranchiseManager::CurrentLeagueHubData();
    // An empty result is not an error to the caller: the popup still opens, has nothing to wait
    // for and finishes after its opening pause.
    if (!league || !hub || !isWeekIndexValid())
        return sets;
    if (leagueInfo())
        sets.push_back(std::make_shared<LeagueInfoExport>(league->LeagueId));
    if (rosters()) {
        // The ids are copied out of the hub and moved into the exporter, which therefore does not
        // rely on the hub's list.
        std::vector<quint64> teamIds;
        for (const auto& team : hub->TeamIdInfoList)
            teamIds.push_back(quint64(team.TeamId));
        sets.push_back(std::make_shared<RostersExport>(league->LeagueId, std::move(teamIds)));
    }
    if (weeklyStats()) {
        const auto& week = m_availableWeekInfoLists[m_selectedWeekIndex];
        // For all weeks both indexes are -1. The exporter is also given the whole list, whose last
        // entry is the one for all weeks and not a real week.
        sets.push_back(std::make_shared<WeeklyStatsExport>(league->LeagueId, week.StageIndex, week.WeekIndex,
                                                           m_availableWeekInfoLists));
    }
    return sets;
}

} // namespace trelm

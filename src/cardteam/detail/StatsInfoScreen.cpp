#include "cardteam/detail/StatsInfoScreen.h"

#include "cardteam/detail/DetailRows.h"

#include "cardteam/shell/CardTeamShell.h"

#include "engine/core/Log.h"

namespace trelm {
namespace {

template <typename Dimension>
QStringList TextsOf(const engine::OrderedMap<Dimension, QString>& map)
{
    QStringList texts;
    for (const auto& entry : map)
        texts.append(entry.second);
    return texts;
}

template <typename Dimension>
QString TextOf(const engine::OrderedMap<Dimension, QString>& map, Dimension dimension)
{
    const QString* text = map.Find(dimension);
    return text ? *text : QString();
}

void OpenChoice(const QString& title, const QStringList& options, int current, std::function<void(int)> chosen)
{
    auto data = std::make_shared<SelectionPopupData>(EPopupType::SelectionPopup);
    data->PopupTitle = title;
    data->Options = options;
    data->currentActiveIndex = current;
    data->closeOnSelection = true;
    data->OnOptionSelected = std::move(chosen);
    cardteam::OpenPopup(data);
}

} // namespace

void StatsInfoScreen::InitStats(const PlayerStatsList& playerStats)
{
    m_statsLookup = MapByTupleKey(playerStats);
    RefreshStatsScreen();
    ShowDimensions();
}

void StatsInfoScreen::RefreshStatsScreen()
{
    const auto group = m_statsLookup.find({m_currentModeDimension, m_currentUserDimension});
    QVariantList rows;
    if (group == m_statsLookup.end())
        engine::log::Warning("No stats found for Mode: {0}, User: {1}", m_currentModeDimension, m_currentUserDimension);
    else
        for (const PlayerStat& stat : group->second)
            rows.append(DetailRows::Stat(stat.DisplayName, stat.ValueTimesHundred));
    SetStatRows(rows);
}

void StatsInfoScreen::OpenUserPopup()
{
    OpenChoice("L_stats_CTA", TextsOf(ItemStats::StatDimensionToStringMap), int(m_currentUserDimension),
               Guarded([this](int index) { UpdateUserDimension(UserDimension(index)); }));
}

void StatsInfoScreen::OpenModePopup()
{
    OpenChoice("L_Mode", TextsOf(ItemStats::ModeDimensionToStringMap), int(m_currentModeDimension),
               Guarded([this](int index) { UpdateModeDimension(ModeDimension(index)); }));
}

void StatsInfoScreen::UpdateModeDimension(ModeDimension mode)
{
    m_currentModeDimension = mode;
    ShowDimensions();
    RefreshStatsScreen();
}

void StatsInfoScreen::UpdateUserDimension(UserDimension user)
{
    m_currentUserDimension = user;
    ShowDimensions();
    RefreshStatsScreen();
}

void StatsInfoScreen::OnExitScreen()
{
    m_statsLookup.clear();
    SetStatRows({});
}

void StatsInfoScreen::ShowDimensions()
{
    SetModeDimensionText(TextOf(ItemStats::ModeDimensionToStringMap, m_currentModeDimension));
    SetUserDimensionText(TextOf(ItemStats::StatDimensionToStringMap, m_currentUserDimension));
}

void StatsInfoScreen::OnDisable()
{
    if (!scrollRect())
        return;
    scrollRect()->StopMovement();
    scrollRect()->SetVerticalNormalizedPosition(1);
    scrollRect()->SetHorizontalNormalizedPosition(0);
}

} // namespace trelm

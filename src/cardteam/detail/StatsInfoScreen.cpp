/*
 * Shows the statistics group that matches the chosen game mode and owner kind. InitStats indexes
 * the card's list by that pair, and each change of a dimension stores the choice first, then
 * redraws the texts and rows from it. The choice lives outside the screen, so leaving a card drops
 * its statistics but not the choice.
 */
#include "cardteam/detail/StatsInfoScreen.h"

#include "cardteam/detail/DetailRows.h"

#include "cardteam/shell/CardTeamShell.h"

#include "engine/core/Log.h"
#include "engine/scene/Kept.h"

namespace trelm {
namespace {

/// The dimensions the player chose, which carry over from card to card for the run, also as the detail screen is
/// made again with the mode.
struct ChosenDimensions {
    ModeDimension mode = ModeDimension::All;
    UserDimension user = UserDimension::AllTime;
};

// Returns a reference to the kept object, so an assignment through it changes the choice for every
// later reader.
ChosenDimensions& Chosen()
{
    return engine::Kept<ChosenDimensions>();
}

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
    // A dimension missing from the map gives an empty text instead of a null dereference.
    const QString* text = map.Find(dimension);
    return text ? *text : QString();
}

// The current and the chosen option are both positions in the options list, not keys.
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
    // Both dimensions form the key, so a card may have a group for one owner kind and none for
    // another in the same mode.
    const auto group = m_statsLookup.find({Chosen().mode, Chosen().user});
    QVariantList rows;
    if (group == m_statsLookup.end())
        engine::log::Warning("No stats found for Mode: {0}, User: {1}", Chosen().mode, Chosen().user);
    else
        for (const PlayerStat& stat : group->second)
            rows.append(DetailRows::Stat(stat.DisplayName, stat.ValueTimesHundred));
    // Runs for a missing group too, so the rows of the previous choice or card do not stay on
    // screen.
    SetStatRows(rows);
}

void StatsInfoScreen::OpenUserPopup()
{
    OpenChoice("L_stats_CTA", TextsOf(ItemStats::StatDimensionToStringMap), int(Chosen().user),
               Guarded([this](int index) { UpdateUserDimension(UserDimension(index)); }));
}

void StatsInfoScreen::OpenModePopup()
{
    OpenChoice("L_Mode", TextsOf(ItemStats::ModeDimensionToStringMap), int(Chosen().mode),
               Guarded([this](int index) { UpdateModeDimension(ModeDimension(index)); }));
}

ModeDimension StatsInfoScreen::CurrentModeDimension() const
{
    return Chosen().mode;
}

UserDimension StatsInfoScreen::CurrentUserDimension() const
{
    return Chosen().user;
}

void StatsInfoScreen::UpdateModeDimension(ModeDimension mode)
{
    // Stored before the two calls below, as both read the choice from Chosen().
    Chosen().mode = mode;
    ShowDimensions();
    RefreshStatsScreen();
}

void StatsInfoScreen::UpdateUserDimension(UserDimension user)
{
    Chosen().user = user;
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
    SetModeDimensionText(TextOf(ItemStats::ModeDimensionToStringMap, Chosen().mode));
    SetUserDimensionText(TextOf(ItemStats::StatDimensionToStringMap, Chosen().user));
}

void StatsInfoScreen::Awake()
{
    ShowDimensions();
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

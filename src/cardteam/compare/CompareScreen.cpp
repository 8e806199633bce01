/*
 * Runs the comparison of one base card with a list of others. Opening stores the data and starts a
 * coroutine that builds the carousel and opens the first tab; from then on, a tab change or a page
 * change ends in FillTab, which rebuilds the rows for the selected card. Statistics are taken from
 * the lookup in the state data, or fetched and added to it. ExitCompareScreen must run between two
 * openings, since it alone destroys the panels and resets the open tab.
 */
#include "cardteam/compare/CompareScreen.h"

#include "cardteam/detail/DetailRows.h"
#include "cardteam/list/BusyOverlay.h"
#include "cardteam/list/CardTeamGateway.h"
#include "cardteam/shell/CardTeamShell.h"
#include "records/cardteam/CardBodies.h"
#include "records/cardteam/CardTeamData.h"

#include "engine/core/Log.h"
#include "engine/scene/Template.h"

namespace trelm {
namespace {

const engine::Template kPanel(":/Trelm/CardTeam/compare/ComparePanelView.qml");

} // namespace

void CompareScreen::Start()
{
    topNavigationBar()->AssignButtonAction(attributeButtonIndex, this, [this] { OnClick_Attributes(); });
    topNavigationBar()->AssignButtonAction(equipmentButtonIndex, this, [this] { OnClick_Equippables(); });
    topNavigationBar()->AssignButtonAction(statsButtonIndex, this, [this] { OnClick_Stats(); });
    scrollSnap()->onPageChanged.Add(this, [this](int page) { OnCardChange(page); });
}

void CompareScreen::InitCompareScreen(const std::shared_ptr<CompareStateData>& data)
{
    SetActive(true);
    m_compareStateData = data;
    if (!data || !data->BaseCard || data->CompareCards.empty()) {
        engine::log::Warning("Base player card or compare player cards are not set properly.");
        return;
    }
    // Requests remember this number. It moves on here and at exit, so a reply to an earlier
    // opening no longer matches.
    ++m_opening;
    m_currentSelectedIndex = 0;
    m_compareCards.clear();
    // A statistics row takes both of its values from one PlayerStat, so the base card's list is
    // merged into every list that came along before any is shown. Fetched lists get the same merge
    // when they arrive.
    if (data->PlayerStatsLookup && !data->PlayerStatsLookup->PlayerStatList.empty() && data->CompareStatsLookup)
        for (auto& entry : data->CompareStatsLookup->EntityIdToPlayerStatListMap)
            CopyBaseStatistics(*data->PlayerStatsLookup, entry.second);
    playerCardP1()->UpdateTuple(data->BaseCard, 0);
    StartCoroutine(InitializeScroll());
}

engine::Routine CompareScreen::InitializeScroll()
{
    co_await engine::EndOfFrame(); // the carousel has its size only once laid out
    const auto& cards = m_compareStateData->CompareCards;
    ShowCount();
    for (std::size_t index = 0; index < cards.size(); ++index) {
        if (!cards[index])
            continue;
        QQuickItem* panel = kPanel.Instantiate(carouselRow());
        auto* tile = panel ? panel->findChild<UICard*>() : nullptr;
        if (!tile)
            continue;
        // Each panel fills one page of the pager, whose size is valid only after the wait above.
        panel->setSize(scrollSnap()->size());
        m_panels.append(panel);
        m_compareCards.append(tile);
        tile->UpdateTuple(cards[index], int(index));
    }
    // The selected index is already 0, so a page report caused by this call is ignored by
    // OnCardChange.
    scrollSnap()->GoToPage(0, false);

    const ECardType type = m_compareStateData->BaseCard->Type;
    // A strategy card is compared by its chemistries alone, so the other two tabs are hidden. The
    // tab is also opened directly after NavigateTo; should the bar have run the button's action
    // already, OpenTab finds the tab open and does not fill it again.
    if (type == ECardType::CARDTYPE_STRATEGY) {
        SetShowAttributesTab(false);
        SetShowStatsTab(false);
        topNavigationBar()->NavigateTo(equipmentButtonIndex);
        OnClick_Equippables();
    } else if (type == ECardType::CARDTYPE_PLAYER) {
        SetShowAttributesTab(true);
        SetShowStatsTab(true);
        topNavigationBar()->NavigateTo(attributeButtonIndex);
        OnClick_Attributes();
    }
    if (swipeTabController())
        swipeTabController()->Init();
}

void CompareScreen::ShowCount()
{
    // The index counts from 0 and the text from 1: index 0 of three cards reads "1 / 3".
    SetCardCountText(QString("%1 / %2").arg(m_currentSelectedIndex + 1).arg(m_compareStateData->CompareCards.size()));
}

bool CompareScreen::IsValidIndex() const
{
    return m_compareStateData && m_currentSelectedIndex >= 0 &&
           m_currentSelectedIndex < int(m_compareStateData->CompareCards.size());
}

std::shared_ptr<PlayerCard> CompareScreen::CurrentCard() const
{
    // The result is also null when the list holds a null entry at a valid index, so callers test
    // the card and not just the index.
    return IsValidIndex() ? m_compareStateData->CompareCards[m_currentSelectedIndex] : nullptr;
}

void CompareScreen::OnCardChange(int index)
{
    if (!m_compareStateData || m_compareStateData->CompareCards.empty() || index == m_currentSelectedIndex)
        return;
    // With three cards, page 5 becomes 2 and page -1 becomes 0. The check for an empty list above
    // matters here, as clamp needs an upper bound no lower than 0.
    m_currentSelectedIndex = std::clamp(index, 0, int(m_compareStateData->CompareCards.size()) - 1);
    ShowCount();
    FillTab();
}

void CompareScreen::OnClick_Attributes()
{
    OpenTab(CompareType::Attributes);
}

void CompareScreen::OnClick_Equippables()
{
    OpenTab(CompareType::Equippables);
}

void CompareScreen::OnClick_Stats()
{
    OpenTab(CompareType::Stats);
}

void CompareScreen::OpenTab(CompareType type)
{
    const int button = type == CompareType::Attributes    ? attributeButtonIndex
                       : type == CompareType::Equippables ? equipmentButtonIndex
                                                          : statsButtonIndex;
    // This is raised before the early return below, so a tap on the tab that is already open is
    // passed on too.
    if (swipeTabController() && swipeTabController()->onManualTabSwitch.HasHandlers())
        swipeTabController()->onManualTabSwitch.Raise(topNavigationBar()->GetTabButtonHandler(button));
    // An open tab is not filled again from here; a change of card goes straight to FillTab,
    // because the tab stays the same then.
    if (currentTopBarType() == int(type) || !IsValidIndex())
        return;
    // FillTab reads the tab from this state, so it has to be set first.
    SetCurrentTopBarType(int(type));
    FillTab();
}

void CompareScreen::FillTab()
{
    const std::shared_ptr<PlayerCard> card = CurrentCard();
    if (!card || !m_compareStateData->BaseCard)
        return;
    const PlayerCard& base = *m_compareStateData->BaseCard;
    switch (CompareType(currentTopBarType())) {
    case CompareType::Attributes:
        return ShowAttributes(base, *card);
    case CompareType::Equippables:
        return ShowEquippables(base, *card);
    case CompareType::Stats:
        return ShowStats(*card);
    // With no tab open, as after an exit, a change of card fills nothing.
    case CompareType::None:
        return;
    }
}

void CompareScreen::ShowAttributes(const PlayerCard& base, const PlayerCard& compare)
{
    // The rows are emptied as well, so that those of the card before do not stand beside this one.
    if (!base.CardData.Value || !compare.CardData.Value) {
        engine::log::Error("Base card or compare card is not set properly.");
        SetAttributeRows({});
        return;
    }
    const PlayerSkills& left = *base.CardData.Value;
    const PlayerSkills& right = *compare.CardData.Value;
    QVariantList rows{
        DetailRows::CompareAttribute("Height", ToFeetInches(left.Height), ToFeetInches(right.Height)),
        DetailRows::CompareAttribute("Weight", QString("%1 lbs").arg(left.Weight), QString("%1 lbs").arg(right.Weight)),
    };
    const StaticInfo* info = CardTeamData::CurrentStaticInfo();
    // The base card alone picks the attributes, so the rows stay the same from one compared card
    // to the next. When it yields none, height and weight are the only rows.
    if (const auto attributes = KeyAttributesOf(base, info))
        for (const PlayerAttribute attribute : *attributes)
            rows.append(DetailRows::CompareAttribute(GetAttributeShortName(info, attribute),
                                                     AttributeValueOf(base, attribute),
                                                     AttributeValueOf(compare, attribute)));
    SetAttributeRows(rows);
}

void CompareScreen::ShowEquippables(const PlayerCard& base, const PlayerCard& compare)
{
    const CardTeamData* data = CardTeamData::Current();
    const ChemistryInfo* chemistry = data ? data->chemistryInfo.get() : nullptr;
    SetBaseChemistryRows(DetailRows::Chemistries(base, chemistry));
    SetCompareChemistryRows(DetailRows::Chemistries(compare, chemistry));
}

void CompareScreen::ShowStats(const PlayerCard& compare)
{
    const auto& lookup = m_compareStateData->CompareStatsLookup;
    // A list that is found is used even if it is empty; only a card with no entry at all leads to
    // a request.
    if (const PlayerStatsList* stats =
            lookup ? lookup->EntityIdToPlayerStatListMap.Find(compare.CardInstanceId) : nullptr)
        return InitStatsCompareScreen(*stats);
    GetCardStats(compare.CardInstanceId);
}

void CompareScreen::InitStatsCompareScreen(const PlayerStatsList& compareStats)
{
    const StatsGroups groups = MapByTupleKey(compareStats);
    // Of all the groups, only the one over every mode and all time is shown; without it the rows
    // become empty.
    const auto group = groups.find({ModeDimension::All, UserDimension::AllTime});
    QVariantList rows;
    if (group == groups.end())
        engine::log::Error("No stats found for the selected dimensions.");
    else
        for (const PlayerStat& stat : group->second)
            rows.append(DetailRows::CompareStat(stat.DisplayName, stat.ValueTimesHundred2, stat.ValueTimesHundred));
    // A card with fewer statistics, or none, leaves no row of the card before.
    SetStatRows(rows);
}

void CompareScreen::GetCardStats(qint64 cardInstanceId)
{
    // The rows of the card before go at once, so they are not taken for this card's while the
    // request runs, and they stay empty if it fails.
    SetStatRows({});
    ShowBusyOverlay(true);
    GetStatsServiceStatData_PostBody body;
    body.entityIds = {cardInstanceId};
    const quint64 opening = m_opening;
    CardTeamGateway<ItemStats>::Post(
        NetworkConfig::NetworkAPIs::getStatsServiceStatData, body,
        Guarded([this, opening](const std::shared_ptr<ItemStats>& stats) {
            // The overlay goes before the check of the opening, so a reply that is otherwise
            // ignored still takes it down.
            ShowBusyOverlay(false);
            if (opening != m_opening || !m_compareStateData)
                return;
            if (!stats || stats->EntityIdToPlayerStatListMap.size() == 0) {
                engine::log::Error("Fetched stats is null. Cannot proceed to compare screen.");
                return;
            }
            // One id was asked for, so the first entry is taken as the answer, and its own key is
            // used from here on.
            auto& entry = *stats->EntityIdToPlayerStatListMap.begin();
            // The merge comes before the list is stored, so the stored list already holds both
            // sides when the card is shown again.
            if (m_compareStateData->PlayerStatsLookup)
                CopyBaseStatistics(*m_compareStateData->PlayerStatsLookup, entry.second);
            if (!m_compareStateData->CompareStatsLookup)
                m_compareStateData->CompareStatsLookup = std::make_shared<ItemStats>();
            // The list is kept even if the user has moved to another card or tab, so coming back
            // finds it in ShowStats without a new request.
            m_compareStateData->CompareStatsLookup->EntityIdToPlayerStatListMap[entry.first] = entry.second;
            // Only the card still in the middle is shown.
            const std::shared_ptr<PlayerCard> card = CurrentCard();
            if (card && card->CardInstanceId == entry.first && currentTopBarType() == int(CompareType::Stats))
                InitStatsCompareScreen(entry.second);
        }),
        [](const NetworkError& error) {
            cardteam::ShowServerError(error);
            ShowBusyOverlay(false);
        });
}

void CompareScreen::ExitCompareScreen()
{
    SetActive(false);
    ++m_opening;
    m_compareStateData = nullptr;
    // The tiles are children of the panels, so the pointers to them are dropped before the panels
    // are destroyed.
    m_compareCards.clear();
    for (QQuickItem* panel : std::as_const(m_panels))
        engine::Destroy(panel);
    m_panels.clear();
    SetAttributeRows({});
    SetBaseChemistryRows({});
    SetCompareChemistryRows({});
    SetStatRows({});
    // Without this, the next opening would find its first tab already marked as open, and OpenTab
    // would return without filling it.
    SetCurrentTopBarType(int(CompareType::None));
    m_currentSelectedIndex = 0;
    // If the screen closes in the frame it opened, InitializeScroll is still waiting and would go
    // on to read the state data that was just cleared.
    StopAllCoroutines();
    if (swipeTabController())
        swipeTabController()->OnExitScreen();
}

void CompareScreen::OnSwipeHandler(const SwipeGestureData& gestureData)
{
    if (swipeTabController())
        swipeTabController()->OnSwipeHandler(gestureData);
}

} // namespace trelm

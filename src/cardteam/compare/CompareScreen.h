#pragma once

#include "cardteam/card/UICard.h"
#include "cardteam/compare/CompareStateData.h"

#include "engine/widgets/SnapPager.h"
#include "ui/bars/TopBarDisplay.h"
#include "ui/gestures/SwipeTabController.h"

#include <QVariantList>

namespace trelm {

/// A card beside the line-up cards of its position: the card stays on the left, the others pass in a carousel on
/// the right, and three tabs compare it with the one in the middle: ratings, chemistries and game statistics.
/// Statistics that did not come with the screen are fetched when the statistics tab first needs them.
class CompareScreen : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(trelm::UICard, playerCardP1)
    SCENE_REF(engine::SnapPager, scrollSnap)
    /// Where the carousel's panels go, one a page.
    SCENE_REF(QQuickItem, carouselRow)
    SCENE_REF(trelm::TopNavigationBar, topNavigationBar)
    SCENE_OPTIONAL_REF(trelm::SwipeTabController, swipeTabController)
    SCENE_STATE(QString, cardCountText, SetCardCountText)
    SCENE_STATE(int, currentTopBarType, SetCurrentTopBarType, int(CompareType::None))
    SCENE_STATE(bool, showAttributesTab, SetShowAttributesTab, true)
    SCENE_STATE(bool, showStatsTab, SetShowStatsTab, true)
    SCENE_STATE(QVariantList, attributeRows, SetAttributeRows)
    SCENE_STATE(QVariantList, baseChemistryRows, SetBaseChemistryRows)
    SCENE_STATE(QVariantList, compareChemistryRows, SetCompareChemistryRows)
    SCENE_STATE(QVariantList, statRows, SetStatRows)

public:
    enum class CompareType { Attributes, Equippables, Stats, None };
    static constexpr int attributeButtonIndex = 0;
    static constexpr int equipmentButtonIndex = 1;
    static constexpr int statsButtonIndex = 2;

    using Component::Component;

    void InitCompareScreen(const std::shared_ptr<CompareStateData>& data);
    void ExitCompareScreen();
    void OnSwipeHandler(const SwipeGestureData& gestureData);

    void OnClick_Attributes();
    void OnClick_Equippables();
    void OnClick_Stats();
    void OnCardChange(int index);

    int currentSelectedIndex() const { return m_currentSelectedIndex; }
    const QList<UICard*>& compareCards() const { return m_compareCards; }
    const std::shared_ptr<CompareStateData>& compareStateData() const { return m_compareStateData; }

protected:
    void Start() override;

private:
    engine::Routine InitializeScroll();
    bool IsValidIndex() const;
    std::shared_ptr<PlayerCard> CurrentCard() const;
    void OpenTab(CompareType type);
    void FillTab();
    void ShowAttributes(const PlayerCard& base, const PlayerCard& compare);
    void ShowEquippables(const PlayerCard& base, const PlayerCard& compare);
    void ShowStats(const PlayerCard& compare);
    void InitStatsCompareScreen(const PlayerStatsList& compareStats);
    void GetCardStats(qint64 cardInstanceId);
    void ShowCount();

    std::shared_ptr<CompareStateData> m_compareStateData;
    QList<UICard*> m_compareCards;
    QList<QQuickItem*> m_panels;
    int m_currentSelectedIndex = 0;
    /// Counts the openings, so that statistics asked for by an earlier one land nowhere.
    quint64 m_opening = 0;
};

} // namespace trelm

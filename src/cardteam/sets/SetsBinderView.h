#pragma once

#include "cardteam/card/UICard.h"
#include "cardteam/list/BaseLoaderScreen.h"
#include "cardteam/list/FilterBarBase.h"

#include "records/cardteam/Binder.h"
#include "records/cardteam/CardBodies.h"
#include "shell/EStateKey.h"
#include "ui/buttons/NimbButtonHandler.h"

namespace trelm {

/// A card of the set binder view: a tap offers to put it into the set, or says that it cannot go in.
class SetsBinderCard : public trelm::DynamicScrollTupleBase {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(trelm::UICard, card)
    SCENE_REF(trelm::NimbButtonHandler, cardButton)
    DYNAMIC_SCROLL_TUPLE(PlayerCard)

public:
    using DynamicScrollTupleBase::DynamicScrollTupleBase;

    void UpdateTuple(const std::shared_ptr<PlayerCard>& data, int index);
    void OnClick_UICard();

private:
    std::shared_ptr<PlayerCard> m_playerCard;
    bool m_isBound = false;
};

/// The player's own cards that fit a position of a set, asked for in one request by the position's filter or card,
/// and sorted on the phone.
class SetsBinderView : public trelm::BaseLoaderScreen {
    Q_OBJECT
    QML_ELEMENT
    /// A `SortTypeBinder` and a `SortOrdering` value, restored on every entry.
    SCENE_VALUE(int, defaultSortTypeIndex, 0)
    SCENE_VALUE(int, defaultSortOrderIndex, 0)

public:
    using BaseLoaderScreen::BaseLoaderScreen;

    void OnEnterBinder(const StateAdditionalData& data, bool isEnterState);
    void RefreshScreen(const GetBinderPage_RestrictItemIds_PostBody& body);
    /// Orders the cards by the sort chosen, equal keys in the reply's order, and shows them. A sort chosen in the
    /// bar shows the loading overlay for 2 s first, so that the new order reads as a new list.
    void SortBinderData(bool showDummyLoadingScreen);
    void OnSwipeHandler(const SwipeGestureData& gesture);

    const BinderData& binderData() const { return *m_binderData; }

private:
    void FetchedRestrictedItemIds(const std::shared_ptr<BinderData>& data);
    void ShowEmpty(const QString& key);

    std::shared_ptr<BinderData> m_binderData = std::make_shared<BinderData>();
    quint64 m_generation = 0;
};

} // namespace trelm

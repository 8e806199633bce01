#pragma once

#include "cardteam/filters/FilterContainer.h"
#include "cardteam/list/BaseLoaderScreen.h"
#include "cardteam/list/FilterBarBase.h"
#include "cardteam/sets/SetDetailLoader.h"
#include "cardteam/sets/SetsAuctionView.h"
#include "cardteam/sets/SetsBinderView.h"
#include "cardteam/sets/SetsRedeemScreen.h"

#include "gateway/protocol/NetworkError.h"
#include "records/cardteam/CardSets.h"
#include "shell/EStateKey.h"

namespace trelm {

/// The card sets: a paged grid of sets with its sort bar and filter sheet, and the parent of the set detail, the
/// set binder view and the redeem screen, which it shows and hides for their states. It also adds a chosen card to
/// the set being viewed.
class SetsLoader : public trelm::BaseLoaderScreen {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(QQuickItem, setsScreen)
    SCENE_REF(trelm::SetDetailLoader, setDetailLoader)
    SCENE_REF(trelm::SetsBinderView, binderView)
    SCENE_REF(trelm::SetsAuctionView, auctionView)
    SCENE_REF(trelm::SetsRedeemScreen, redeemScreen)
    SCENE_OPTIONAL_REF(trelm::NimbButtonHandler, legendToggleButton)
    SCENE_OPTIONAL_REF(QQuickItem, legendaryInfo)
    /// The sort restored on every entry: a `SortTypeSets` and a `SortOrdering` value.
    SCENE_VALUE(int, defaultSortTypeIndex, 0)
    SCENE_VALUE(int, defaultSortOrderIndex, 0)
    SCENE_VALUE(int, defaultOffset, 0)

public:
    explicit SetsLoader(QQuickItem* parent = nullptr);
    ~SetsLoader() override;

    /// The one on screen, or null.
    static SetsLoader* Active();

    /// A new entry starts with no filter and the default sort; either way the first page is asked for again.
    void Initialize(bool isEnterState);
    void LoadData();
    void SwitchSetState(EStateKey setSubState, bool value, bool isEnterState, const StateAdditionalData& data = {});
    void LoadSetDetailScreen(const std::shared_ptr<SetDetailsScreenData>& setDetailData, bool isEnterState);
    /// Adds the card to the set being viewed, at the position chosen in the set detail.
    void OnClick_AddToSet(const std::shared_ptr<PlayerCard>& currentPlayerCard);
    void OnSwipeHandler(const SwipeGestureData& gesture);
    void ToggleLegendaryInfo();

    FilterContainer& filterContainer() { return m_filterContainer; }
    const std::vector<std::shared_ptr<SetDetailsScreenData>>& items() const { return m_items; }
    const std::shared_ptr<SetBase>& setBase() const { return m_setBase; }
    const std::shared_ptr<SetDetailsScreenData>& currentSetDetailsScreenData() const { return m_current; }
    int offset() const { return m_offset; }

protected:
    void Start() override;
    void OnDestroy() override;
    void OnClick_ShowFilter() override;

private:
    void FetchSetsCard();
    void SetupParams();
    void DoAdditionalDataRPC();
    void FitSetTiles();
    void PopulateSetsCard(const std::shared_ptr<SetBase>& page);
    void PopulateAdditionalSetsCard(const std::shared_ptr<SetBase>& page);
    void OnFirstPageFailed(const NetworkError& error);
    std::vector<std::shared_ptr<SetDetailsScreenData>> ItemsOf(const SetBase& page) const;
    void OnAddToSetOptionSelected(const std::shared_ptr<EligibleCardSetsForCard>& reply,
                                  const std::shared_ptr<PlayerCard>& card);
    void OnSetCardDataReceived(const std::shared_ptr<PlayerCard>& card, const std::shared_ptr<SetDetailData>& reply,
                               const EligibleCardSet& chosen);
    void OnItemAddedToSet(const std::shared_ptr<SetDetailData>& reply);
    void FailAddition(const QString& logLine, const NetworkError& error);

    FilterContainer m_filterContainer;
    std::shared_ptr<SetBase> m_setBase;
    std::vector<std::shared_ptr<SetDetailsScreenData>> m_items;
    std::shared_ptr<SetDetailsScreenData> m_current;
    int m_offset = 0;
    /// Counts the reloads, so that a page asked for before one lands nowhere.
    quint64 m_generation = 0;
    bool m_isPaging = false;
    engine::RoutineHandle m_pending;
};

} // namespace trelm

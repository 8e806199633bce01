#pragma once

#include "cardteam/filters/FilterContainer.h"
#include "cardteam/list/BaseLoaderScreen.h"

#include "gateway/protocol/NetworkError.h"
#include "records/cardteam/Binder.h"
#include "shell/EStateKey.h"

#include "engine/scene/Template.h"

#include <functional>

namespace trelm {

/// The grid of the cards the player owns, asked of the gateway a page at a time and sorted and filtered by its bar
/// and its filter sheet. The next page is asked for when the grid is scrolled to its end.
class BinderLoader : public trelm::BaseLoaderScreen {
    Q_OBJECT
    QML_ELEMENT
    /// The sort restored on every entry: a `SortTypeBinder` and a `SortOrdering` value.
    SCENE_VALUE(int, defaultSortTypeIndex, 0)
    SCENE_VALUE(int, defaultSortOrderIndex, 0)

public:
    using OnPage = std::function<void(std::shared_ptr<BinderData>)>;
    using OnError = std::function<void(const NetworkError&)>;
    /// Sends one `getBinderPage` request; exactly one callback runs, later.
    using PageRequest = std::function<void(const RequestBody& body, OnPage onPage, OnError onError)>;
    /// Set once by the app to its gateway session's `PostJsonRequest<BinderData>`, before the binder is entered.
    static void SetPageRequest(PageRequest request);

    using BaseLoaderScreen::BaseLoaderScreen;

    /// Every entry starts with no filter, the default sort and the first page. A restricting body opens the
    /// binder on just those cards, returning to the entry's state.
    void OnEnterBinder(const StateAdditionalData& data);
    /// Empties the grid and, with `doRPC`, asks for the first page a moment later. A reply to an earlier request
    /// lands nowhere. The state's entry data is handed on with a resume; a reload has no use for it.
    void RefreshScreen(bool doRPC, const StateAdditionalData& data = {});
    void DoBinderDataRPC();
    void OnSwipeHandler(const SwipeGestureData& gestureData);

    FilterContainer& filterContainer() { return m_filterContainer; }
    const BinderData& binderData() const { return *m_binderData; }
    int offset() const { return m_offset; }
    EStateKey backStateKey() const { return m_backStateKey; }

protected:
    void Start() override;
    void OnDestroy() override;
    void OnClick_ShowFilter() override;

private:
    void DoAdditionalDataRPC();
    void DoRestrictedDataRPC(const GetBinderPage_RestrictItemIds_PostBody& body);
    void OnFirstPage(const std::shared_ptr<BinderData>& reply, bool restricted);
    void OnFirstPageFailed(const NetworkError& error, const char* logLine);
    void OnNextPage(const std::shared_ptr<BinderData>& reply);
    /// Sends the body; the callbacks run only while no reload has happened since.
    void Send(const RequestBody& body, OnPage onPage, OnError onError);
    void ShowEmpty(const QString& key);

    FilterContainer m_filterContainer;
    std::shared_ptr<BinderData> m_binderData = std::make_shared<BinderData>();
    int m_offset = 0;
    EStateKey m_backStateKey = EStateKey::None;
    /// Counts the reloads, so that a reply to a request from before one is dropped.
    quint64 m_generation = 0;
    bool m_isPaging = false;
    engine::RoutineHandle m_pending;
};

} // namespace trelm

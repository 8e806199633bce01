#pragma once

#include "cardteam/list/FilterBarBase.h"
#include "ui/buttons/NimbButtonHandler.h"
#include "ui/list/DynamicScroll.h"
#include "ui/list/EmptyStateScreen.h"

#include "engine/scene/Component.h"

namespace trelm {

/// The base of every card list screen: a list and a grid of the same items, three view types, a sort type and
/// order, a filter button with its dot, a button back to the top and the empty-state panel. Derived screens send
/// their requests and override the hooks.
class BaseLoaderScreen : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A list screen is one of its derived screens.")
    SCENE_OPTIONAL_REF(trelm::DynamicScroll, auctionVerticalScroll)
    SCENE_OPTIONAL_REF(trelm::DynamicScroll, auctionGridScroll)
    SCENE_OPTIONAL_REF(trelm::NimbButtonHandler, goToTopButton)
    SCENE_OPTIONAL_REF(trelm::EmptyStateScreen, emptyStateObject)
    SCENE_OPTIONAL_REF(trelm::FilterBarBase, filterBar)
    SCENE_OPTIONAL_REF(trelm::NimbButtonHandler, filterBtn)
    SCENE_OPTIONAL_REF(QQuickItem, filterRedDot)
    /// 0 shows the list; 1 and 2 the grid.
    SCENE_STATE(int, viewTypeIndex, SetViewTypeIndexState, 1)

public:
    using Component::Component;

    int SortTypeIndex() const { return m_choices->sortTypeIndex; }
    void SetSortTypeIndex(int index) { m_choices->sortTypeIndex = index; }
    /// A `SortOrdering` value.
    int SortOrderIndex() const { return m_choices->sortOrderIndex; }
    void SetSortOrderIndex(int index) { m_choices->sortOrderIndex = index; }
    int ViewTypeIndex() const { return viewTypeIndex(); }
    void SetViewTypeIndex(int index);
    bool IsGridViewActive() const { return m_isGridViewActive; }
    int FetchedDataCount() const { return m_fetchedDataCount; }

    void OnSortTypeButtonClicked(int sortTypeIndex) { SetSortTypeIndex(sortTypeIndex); }
    void OnSortOrderingButtonClicked(int sortOrderIndex) { SetSortOrderIndex(sortOrderIndex); }
    /// Glides the visible list to its start and reloads it there.
    void GoToTop();
    void SetFilterBarVisibility(bool value);

    /// What the player chose of a list's look, kept while the app runs: the screen is made again each time the mode
    /// is entered, and finds them where the player left them.
    struct Choices {
        int viewTypeIndex = 1;
        int sortTypeIndex = 0;
        int sortOrderIndex = 0;
    };

protected:
    void Awake() override;
    void Start() override;
    virtual void OnClick_ShowFilter() {}
    /// Shows the list or the grid for the view type.
    virtual void UpdateViewIcon() {}
    /// Repeats the screen's request.
    virtual void RefreshLoader() {}

    void SetGridViewActive(bool active) { m_isGridViewActive = active; }
    void SetFetchedDataCount(int count) { m_fetchedDataCount = count; }

private:
    /// This screen's, by its place in the scene; its own until it wakes.
    Choices m_ownChoices;
    Choices* m_choices = &m_ownChoices;
    bool m_isGridViewActive = true;
    int m_fetchedDataCount = 0;
};

} // namespace trelm

#pragma once

#include "cardteam/filters/FilterContainer.h"
#include "cardteam/filters/FilterOptionTuppleGroup.h"
#include "cardteam/filters/FilterTabButton.h"
#include "cardteam/filters/RecentFilters.h"

#include "gateway/protocol/NetworkError.h"
#include "records/cardteam/Binder.h"
#include "shell/EStateKey.h"
#include "ui/buttons/NimbButtonHandler.h"

#include "engine/json/OrderedMap.h"
#include "engine/widgets/TextField.h"

#include <map>
#include <set>

namespace trelm {

/// The filter sheet of a card list: a tab per filter group, sections of option buttons under each, an item-name
/// search, and Clear, Close and Apply. It edits the list screen's own filter state; Apply turns the choices into the
/// binder's or the card sets' request filters and records them among the screen's recent filters.
class FilterUIBuilder : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(QQuickItem, tabContainer)
    SCENE_REF(QQuickItem, contentContainer)
    SCENE_OPTIONAL_REF(engine::TextField, itemNameInputField)
    SCENE_OPTIONAL_REF(trelm::NimbButtonHandler, clearFilterButton)
    SCENE_OPTIONAL_REF(trelm::NimbButtonHandler, closeFilterScreen)
    SCENE_OPTIONAL_REF(trelm::NimbButtonHandler, applyFilterButton)
    /// The panel of the screen's last filters, shown while the item-name field is being edited; the rows inside
    /// it, in order, show an entry each.
    SCENE_OPTIONAL_REF(QQuickItem, recentFilterSection)
    /// Each closes the recent-filter panel, ending the edit of the item name first; they show with the panel.
    SCENE_LIST(trelm::NimbButtonHandler, closeRecentFilterButtons)
    /// Opens the recent-filter panel where the item-name field is not offered.
    SCENE_OPTIONAL_REF(trelm::NimbButtonHandler, showRecentFilterButton)
    /// Whether the list's request carries an item name: the binder's page does not, so its sheet offers no search.
    SCENE_STATE(bool, isNameSearchOffered, SetIsNameSearchOffered, true)
    SCENE_STATE(bool, hasRecentFilters, SetHasRecentFilters, false)

public:
    using OnFilterData = std::function<void(std::shared_ptr<DeckFilter>)>;
    using OnError = std::function<void(const NetworkError&)>;
    /// Sends `getBinderFilterData`; exactly one callback runs, later. Set once by the app to its gateway session.
    using FilterDataRequest = std::function<void(OnFilterData onData, OnError onError)>;
    static void SetFilterDataRequest(FilterDataRequest request);

    using Component::Component;

    /// Serves that list state and edits its filter state, which must outlive the sheet's use of it.
    void Init(FilterContainer* filterContainer, EStateKey eStateKey, FilterKey filterKey);
    /// Lets go of the filter state when it is that one, as the list that holds it goes.
    void Forget(const FilterContainer* filterContainer)
    {
        if (m_filterContainer == filterContainer)
            m_filterContainer = nullptr;
    }
    void SetTabRedDot();
    void OnClick_CloseFilter();

    const std::vector<FilterTabButton*>& Tabs() const { return m_tabButtons; }
    /// The sections under a tab, in order.
    std::vector<QQuickItem*> SectionsOf(const FilterTabButton* tab) const;

protected:
    void Start() override;

private:
    void Initialize(FilterKey filterKey);
    /// False, with the error shown, when the static data has no options for the key; the next opening tries again.
    bool BuildFilter(FilterKey filterKey);
    void BuildContent(const SearchFeature& feature, FilterTabButton* tab);
    void TabButtonPressed(FilterTabButton* tab);
    void OnOptionSelected(const CategoryOption& option, FilterButtonData* button, int searchKey);
    void RefreshFilter(const RecentFilter& recentFilter);
    void SelectAllIfNoFilterSelected(const RecentFilter& filter);
    void CheckForFilterApplied();
    void OnClick_ClearFilter();
    void ApplyFilter();
    /// Rebuilds the binder's or the card sets' filter list; false when a choice has no filter item.
    bool UpdateListBody();
    std::vector<FilterButtonData*> ButtonsOfGroup(int group) const;
    QList<FilterOptionTuppleGroup*> RecentRows() const;
    void ShowRecentFilters();
    void HideRecentFilters();
    void OnClick_CloseRecentFilter();
    void SetCloseRecentButtonsVisible(bool visible);
    void OnRecentFilterSelected(const RecentFilter& filter);
    void RemoveRecentFilter(int row);

    std::vector<FilterTabButton*> m_tabButtons;
    std::map<const FilterTabButton*, std::vector<QQuickItem*>> m_tabContent;
    std::map<int, std::vector<FilterButtonData*>> m_filterButtons;
    engine::OrderedMap<int, std::vector<int>> m_groupMapping;
    std::set<int> m_featureAllSelectionAdded;
    int m_activeGroupKey = 0;
    int m_activeTabKey = 0;
    FilterContainer* m_filterContainer = nullptr;
    EStateKey m_currentStateKey = EStateKey::None;
    std::optional<RecentFilters> m_recentFilters;
    /// The label of the entry each recent row shows; rows keep their places as entries are removed.
    std::vector<QString> m_recentRowLabels;
    engine::RoutineHandle m_afterRecentChoice;
    bool m_isInitialized = false;
};

} // namespace trelm

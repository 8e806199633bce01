/*
 * Runs the filter sheet: it builds tabs, sections and option buttons from the static search
 * options and keeps their marks in step with the caller's FilterContainer. Init first fetches the
 * binder's filter data where the state needs it; Initialize then builds the sheet, or only
 * re-marks one that is already built. A tapped option goes into the container's RecentFilter, from
 * which the red dots and the clear button are worked out. ApplyFilter records the filter, writes
 * the binder or card-set request where one is used, and leaves the filter state.
 */
#include "FilterUIBuilder.h"

#include "cardteam/filters/SearchFeatures.h"

#include "cardteam/list/BusyOverlay.h"

#include "cardteam/shell/CardTeamShell.h"
#include "records/cardteam/CardTeamData.h"
#include "records/cardteam/StaticInfo.h"
#include "ui/toast/ToastManager.h"

#include "engine/scene/Kept.h"
#include "engine/scene/Template.h"

namespace trelm {
namespace {

const engine::Template kTabTemplate(":/Trelm/CardTeam/filters/FilterTabView.qml");
const engine::Template kRowTemplate(":/Trelm/CardTeam/filters/FilterOptionRowView.qml");
const engine::Template kSectionTemplate(":/Trelm/CardTeam/filters/FilterSectionView.qml");

/// The binder's filter data, fetched at the first opening for the binder or the card sets and kept for the run, as
/// the sheet is made again with the mode.
struct FetchedBinderFilter {
    std::shared_ptr<DeckFilter> data;
};

// Returns the kept pointer by reference, so the reply handler in Init can store into it; null
// means that nothing has been fetched yet.
std::shared_ptr<DeckFilter>& BinderFilterData()
{
    return engine::Kept<FetchedBinderFilter>().data;
}

/// The most buttons a row holds.
constexpr std::size_t kRowButtons = 4;

FilterUIBuilder::FilterDataRequest& FilterDataHook()
{
    // One request function serves every sheet; as a local static it exists from the first call,
    // whichever of the setter and Init comes first.
    static FilterUIBuilder::FilterDataRequest request;
    return request;
}

// These states need ids from the fetched filter data. The test decides whether Init fetches,
// whether a name search is offered and whether applying or clearing rewrites a request body.
bool UsesBinderFilterData(EStateKey key)
{
    return key == EStateKey::BinderBrowse || key == EStateKey::SetsBrowse;
}

void LeaveFilterState()
{
    cardteam::PopState();
}

} // namespace

void FilterUIBuilder::SetFilterDataRequest(FilterDataRequest request)
{
    FilterDataHook() = std::move(request);
}

void FilterUIBuilder::Start()
{
    const std::pair<NimbButtonHandler*, void (FilterUIBuilder::*)()> buttons[] = {
        {clearFilterButton(), &FilterUIBuilder::OnClick_ClearFilter},
        {closeFilterScreen(), &FilterUIBuilder::OnClick_CloseFilter},
        {applyFilterButton(), &FilterUIBuilder::ApplyFilter},
    };
    for (const auto& entry : buttons) {
        // Named, not bound: clang's tools do not yet let a lambda see a structured binding.
        const auto handler = entry.second;
        if (entry.first)
            entry.first->AddClickListener(this, [this, handler] { (this->*handler)(); });
    }
    if (auto* field = itemNameInputField()) {
        // Typed text alone enables the clear button, so each change of the text checks it again.
        connect(field, &QQuickTextInput::textChanged, this, [this] { CheckForFilterApplied(); });
        connect(field, &QQuickItem::activeFocusChanged, this, [this, field] {
            if (field->hasActiveFocus())
                ShowRecentFilters();
        });
        field->onEndEdit.Add(this, [this](const QString&) { HideRecentFilters(); });
    }
    for (NimbButtonHandler* button : closeRecentFilterButtons())
        button->AddClickListener(this, [this] { OnClick_CloseRecentFilter(); });
    SetCloseRecentButtonsVisible(false);
    if (showRecentFilterButton())
        showRecentFilterButton()->AddClickListener(this, [this] { ShowRecentFilters(); });
}

void FilterUIBuilder::Init(FilterContainer* filterContainer, EStateKey eStateKey, FilterKey filterKey)
{
    m_currentStateKey = eStateKey;
    m_filterContainer = filterContainer;
    m_recentFilters.emplace(engine::EnumName(eStateKey));
    // The binder's and the sets' requests carry no item name: their sheet offers no search to ignore.
    SetIsNameSearchOffered(!UsesBinderFilterData(eStateKey));
    SetHasRecentFilters(!m_recentFilters->Entries().empty());
    HideRecentFilters();
    // Goes straight on when no fetched data is needed or an earlier opening already stored it.
    if (!UsesBinderFilterData(eStateKey) || BinderFilterData())
        return Initialize(filterKey);
    ShowBusyOverlay(true);
    const FilterDataRequest& request = FilterDataHook();
    auto onData = Guarded([this, filterKey](std::shared_ptr<DeckFilter> reply) {
        ShowBusyOverlay(false);
        // A null reply is stored as an empty DeckFilter, so the pointer is no longer null and the
        // next opening does not fetch again. With no filter items, the container then leaves the
        // ids in its request as they are.
        BinderFilterData() = reply ? std::move(reply) : std::make_shared<DeckFilter>();
        Initialize(filterKey);
    });
    // Nothing is stored on failure, so the next Init asks again. The sheet has not been built from
    // this request, so the filter state is left at once.
    auto onError = Guarded([](const NetworkError& error) {
        ShowBusyOverlay(false);
        cardteam::ShowServerError(error);
        LeaveFilterState();
    });
    // With no request function set, the same error path runs as for a failed fetch, which also
    // takes the overlay down.
    if (request)
        request(std::move(onData), std::move(onError));
    else
        onError(NetworkError{"L_ServerErrorEmptyMsg", "No gateway session.", 0,
                             NetworkConfig::NetworkAPIs::getBinderFilterData});
}

void FilterUIBuilder::Initialize(FilterKey filterKey)
{
    if (!m_filterContainer)
        return;
    RecentFilter& state = m_filterContainer->recentFilter();
    if (itemNameInputField())
        itemNameInputField()->SetText(state.itemName);
    // The tabs and buttons are built once and reused; a later filterKey has no effect on them, and
    // only the marks follow the container.
    if (m_isInitialized) {
        RefreshFilter(state);
        SelectAllIfNoFilterSelected(state);
        return;
    }
    // A failed build leaves the flag false, so the next Init tries again.
    if (!BuildFilter(filterKey))
        return;
    m_isInitialized = true;
    // A sheet made anew for a list already filtered shows those choices, not the defaults it was built with.
    if (std::ranges::any_of(state.ActiveFilter, &ActiveFilter::IsApplied)) {
        // RefreshFilter clears every mark first, the "ALL" buttons included, so
        // SelectAllIfNoFilterSelected has to follow it.
        RefreshFilter(state);
        SelectAllIfNoFilterSelected(state);
    } else {
        SetTabRedDot();
    }
}

// Makes one tab per FilterGroup and one section per feature, so features of groups 1, 1 and 2 give
// two tabs, the first with two sections. The first feature of a group names its tab. Returns
// false, with a popup, when there are no options for the key.
bool FilterUIBuilder::BuildFilter(FilterKey filterKey)
{
    const StaticInfo* info = CardTeamData::CurrentStaticInfo();
    const std::vector<SearchFeature>* features = info ? info->SearchOptionsFor(filterKey) : nullptr;
    if (!features) {
        engine::log::Error("Search options not found for filter key: {0}", filterKey);
        cardteam::OpenPopup(std::make_shared<GenericPopupData>("L_Error", "L_Failed_To_Load_Filters"));
        return false;
    }
    // The old views are handed to deleteLater before the containers are cleared, as those hold the
    // pointers needed to reach them.
    for (auto& [tab, sections] : m_tabContent) {
        for (QQuickItem* section : sections)
            section->deleteLater();
    }
    for (FilterTabButton* tab : m_tabButtons)
        tab->deleteLater();
    m_tabButtons.clear();
    m_tabContent.clear();
    m_filterButtons.clear();
    m_groupMapping = {};
    // Must be emptied with the rest: a group still listed here would get no default row in the new
    // build.
    m_featureAllSelectionAdded.clear();

    for (const SearchFeature& feature : PrepareSearchFeatures(*features)) {
        const int searchKey = feature.Search ? feature.Search->Key : 0;
        const auto existing = std::ranges::find(m_tabButtons, feature.FilterGroup, &FilterTabButton::FilterGroupID);
        FilterTabButton* tab = existing != m_tabButtons.end() ? *existing : nullptr;
        // Collects every search key of the group; ButtonsOfGroup and the red dots work from this
        // list.
        m_groupMapping[feature.FilterGroup].push_back(searchKey);
        if (!tab) {
            tab = kTabTemplate.Instantiate<FilterTabButton>(tabContainer());
            if (!tab)
                continue;
            tab->setObjectName(QString("filterTab%1").arg(feature.FilterGroup));
            tab->Init(feature.Search ? feature.Search->DisplayString : QString(), feature.FilterGroup,
                      [this, tab] { TabButtonPressed(tab); });
            m_tabButtons.push_back(tab);
        }
        BuildContent(feature, tab);
    }
    if (!m_tabButtons.empty()) {
        // Shown as a tap would, even when its group is the one the sheet starts on: else the first tab of group 0
        // would open blank.
        m_activeTabKey = -1;
        TabButtonPressed(m_tabButtons.front());
    }
    return true;
}

// Packs a feature's options into rows by their percentage sizes and creates a row view for each. A
// default option does not take part in the packing: it gets a row of its own at the top.
void FilterUIBuilder::BuildContent(const SearchFeature& feature, FilterTabButton* tab)
{
    QQuickItem* section = kSectionTemplate.Instantiate(contentContainer());
    if (!section)
        return;
    section->setProperty("title", feature.Search ? feature.Search->DisplayString : QString());
    m_tabContent[tab].push_back(section);
    const double rowWidth = contentContainer()->width();
    const int searchKey = feature.Search ? feature.Search->Key : 0;

    using Options = std::vector<std::shared_ptr<CategoryOption>>;
    std::vector<Options> rows;
    std::optional<Options> defaultRow;
    int rowSize = 0;
    for (const auto& option : feature.Options) {
        if (!option)
            continue;
        if (option->IsDefault) {
            // The insert succeeds once per group, so when several features share a tab only the
            // first default option gets a row and the later ones are dropped.
            if (m_featureAllSelectionAdded.insert(feature.FilterGroup).second)
                defaultRow = Options{option};
            continue;
        }
        const int size = int(option->Size);
        // Starts a new row when the next option would pass 100 percent or the row has four
        // buttons. Sizes 50, 50, 33, 33 give the rows 50 + 50 and 33 + 33, since 100 + 33 is too
        // much.
        if (rows.empty() || rowSize + size > 100 || rows.back().size() == kRowButtons) {
            rows.emplace_back();
            rowSize = 0;
        }
        rows.back().push_back(option);
        rowSize += size;
    }
    if (defaultRow)
        rows.insert(rows.begin(), *defaultRow);
    const bool firstIsDefault = defaultRow.has_value();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        auto* row = kRowTemplate.Instantiate<FilterOptionTuppleGroup>(section);
        if (!row)
            continue;
        // The default row starts out marked, which matches a list without filters.
        const bool selected = firstIsDefault && i == 0;
        row->SetOptions(
            searchKey, rows[i],
            [this](const CategoryOption& option, FilterButtonData* button, int key) {
                OnOptionSelected(option, button, key);
            },
            rowWidth,
            [this, searchKey, selected](FilterButtonData* button, const CategoryOption&) {
                // SetOptions calls this for each button it fills. The buttons are kept under their
                // search key, which is how marking and clearing find them later.
                m_filterButtons[searchKey].push_back(button);
                button->SetButtonSelected(selected);
            });
    }
    // Starts hidden; TabButtonPressed shows the sections of the chosen tab.
    section->setVisible(false);
}

std::vector<QQuickItem*> FilterUIBuilder::SectionsOf(const FilterTabButton* tab) const
{
    // Uses find, as indexing would add an entry for an unknown tab and is not possible in a const
    // method.
    const auto found = m_tabContent.find(tab);
    return found == m_tabContent.end() ? std::vector<QQuickItem*>{} : found->second;
}

// Joins the buttons of all search keys in the group, so that the sections of one tab can be
// treated as a single set of choices.
std::vector<FilterButtonData*> FilterUIBuilder::ButtonsOfGroup(int group) const
{
    std::vector<FilterButtonData*> buttons;
    if (const auto* keys = m_groupMapping.Find(group)) {
        for (const int key : *keys) {
            if (const auto found = m_filterButtons.find(key); found != m_filterButtons.end())
                buttons.insert(buttons.end(), found->second.begin(), found->second.end());
        }
    }
    return buttons;
}

void FilterUIBuilder::TabButtonPressed(FilterTabButton* tab)
{
    // A second tap on the open tab does nothing. This is why BuildFilter resets the active key
    // before it opens the first tab.
    if (tab->FilterGroupID() == m_activeTabKey)
        return;
    m_activeTabKey = tab->FilterGroupID();
    for (FilterTabButton* each : m_tabButtons) {
        each->SetStatus(each == tab);
        for (QQuickItem* section : SectionsOf(each))
            section->setVisible(each == tab);
    }
}

void FilterUIBuilder::OnOptionSelected(const CategoryOption& option, FilterButtonData* button, int searchKey)
{
    if (!m_filterContainer)
        return;
    HideRecentFilters();
    m_activeGroupKey = searchKey;
    // Unmarks the whole tab, not just the tapped section: if the group has keys 5 and 6, a choice
    // under 6 also takes the mark off one under 5.
    for (FilterButtonData* each : ButtonsOfGroup(m_activeTabKey))
        each->SetButtonSelected(false);
    button->SetButtonSelected(true);
    // Stored before the red dots are set, because SetTabRedDot and CheckForFilterApplied read the
    // container and not the buttons.
    m_filterContainer->recentFilter().UpdateActiveFilter(m_activeTabKey, m_activeGroupKey, option);
    SetTabRedDot();
    engine::log::Info("Selected filter: {0} - {1} - {2}", searchKey, option.CategoryName, option.Key);
}

void FilterUIBuilder::SetTabRedDot()
{
    const RecentFilter* state = m_filterContainer ? &m_filterContainer->recentFilter() : nullptr;
    for (FilterTabButton* tab : m_tabButtons) {
        const auto* keys = m_groupMapping.Find(tab->FilterGroupID());
        // A dot needs an applied filter with the tab's group and with a category among that
        // group's search keys. Without a container every dot goes out.
        const bool applied = state && keys && std::ranges::any_of(state->ActiveFilter, [&](const ActiveFilter& filter) {
                                 return filter.IsApplied() && filter.Group == tab->FilterGroupID() &&
                                        std::ranges::find(*keys, filter.Category->Key) != keys->end();
                             });
        tab->SetRedDotVisibility(applied);
    }
    CheckForFilterApplied();
}

void FilterUIBuilder::CheckForFilterApplied()
{
    if (!clearFilterButton())
        return;
    // Text in the field counts before it is applied, as the container learns the name only in
    // ApplyFilter.
    const bool typed = itemNameInputField() && !itemNameInputField()->Text().isEmpty();
    clearFilterButton()->SetButtonInteractable((m_filterContainer && m_filterContainer->IsFilterApplied()) || typed);
}

// Marks the buttons from the given filter alone: all marks go first, then each applied filter
// marks the button with its option key under its category key. A filter with no matching button is
// skipped, and a group without an applied filter is left with no mark.
void FilterUIBuilder::RefreshFilter(const RecentFilter& recentFilter)
{
    for (auto& [key, buttons] : m_filterButtons) {
        for (FilterButtonData* button : buttons)
            button->SetButtonSelected(false);
    }
    for (const ActiveFilter& filter : recentFilter.ActiveFilter) {
        if (!filter.IsApplied())
            continue;
        const auto buttons = m_filterButtons.find(filter.Category->Key);
        if (buttons == m_filterButtons.end())
            continue;
        const auto match = std::ranges::find(buttons->second, filter.Option->Key, &FilterButtonData::key);
        if (match != buttons->second.end())
            (*match)->SetButtonSelected(true);
    }
    SetTabRedDot();
}

// Gives each group without a non-default choice its "ALL" mark. This touches the buttons only; the
// filter stays as it is.
void FilterUIBuilder::SelectAllIfNoFilterSelected(const RecentFilter& filter)
{
    for (const auto& mapping : m_groupMapping) {
        // Named, not bound: clang's tools do not yet let a lambda see a structured binding.
        const auto& group = mapping.first;
        const bool chosen = std::ranges::any_of(filter.ActiveFilter, [&](const ActiveFilter& active) {
            return active.Group == group && active.Option && !active.Option->IsDefault;
        });
        if (chosen)
            continue;
        const auto buttons = ButtonsOfGroup(group);
        const auto all = std::ranges::find(buttons, CategoryOption::kAllKey, &FilterButtonData::key);
        if (all != buttons.end())
            (*all)->SetButtonSelected(true);
    }
}

void FilterUIBuilder::OnClick_ClearFilter()
{
    for (auto& [key, buttons] : m_filterButtons) {
        // Marks the "ALL" buttons and unmarks the others in one pass, so no separate reset is
        // needed.
        for (FilterButtonData* button : buttons)
            button->SetButtonSelected(button->key == CategoryOption::kAllKey);
    }
    if (m_filterContainer)
        m_filterContainer->recentFilter().ClearFilters();
    if (itemNameInputField())
        itemNameInputField()->SetText({});
    // Comes after both the container and the text field are emptied, as the state of the clear
    // button depends on both.
    SetTabRedDot();
    // The binder and card-set bodies keep the ids of the last apply, so they are rewritten as part
    // of clearing.
    if (UsesBinderFilterData(m_currentStateKey))
        UpdateListBody();
}

void FilterUIBuilder::OnClick_CloseFilter()
{
    LeaveFilterState();
}

void FilterUIBuilder::ApplyFilter()
{
    if (!m_filterContainer)
        return;
    HideRecentFilters();
    RecentFilter& state = m_filterContainer->recentFilter();
    // The name has to be in the state before Record, or the recent entry would hold the earlier
    // one.
    if (itemNameInputField())
        state.itemName = itemNameInputField()->Text();
    if (m_recentFilters) {
        m_recentFilters->Record(state);
        SetHasRecentFilters(!m_recentFilters->Entries().empty());
    }
    // Other states leave at once. For the binder and the card sets the sheet closes only when
    // every choice was matched to an id; otherwise it stays open and the toast below warns the
    // player.
    if (!UsesBinderFilterData(m_currentStateKey) || UpdateListBody())
        return LeaveFilterState();
    if (auto* toasts = ToastManager::Instance())
        toasts->ShowToast("L_Invalid_Filters", ToastType::Warning);
}

QList<FilterOptionTuppleGroup*> FilterUIBuilder::RecentRows() const
{
    return recentFilterSection() ? recentFilterSection()->findChildren<FilterOptionTuppleGroup*>()
                                 : QList<FilterOptionTuppleGroup*>();
}

void FilterUIBuilder::ShowRecentFilters()
{
    if (!m_recentFilters || !recentFilterSection())
        return;
    const std::vector<RecentFilter>& entries = m_recentFilters->Entries();
    if (entries.empty())
        return;
    SetCloseRecentButtonsVisible(true);
    recentFilterSection()->setVisible(true);
    const QList<FilterOptionTuppleGroup*> rows = RecentRows();
    // Hides every row first; SetupRecentFilter shows again those that get an entry, so rows left
    // over from a longer list do not linger.
    for (FilterOptionTuppleGroup* row : rows)
        row->SetActive(false);
    m_recentRowLabels.assign(std::size_t(rows.size()), {});
    for (std::size_t i = 0; i < entries.size() && i < m_recentRowLabels.size(); ++i) {
        // An entry with no option filters leaves its row hidden and its label empty. The row is
        // not given to the next entry, so row and entry numbers stay equal here.
        if (entries[i].ActiveFilter.empty())
            continue;
        m_recentRowLabels[i] = entries[i].label;
        rows[qsizetype(i)]->SetupRecentFilter(
            entries[i], int(i), [this](const RecentFilter& filter) { OnRecentFilterSelected(filter); },
            [this](int row) { RemoveRecentFilter(row); });
    }
}

void FilterUIBuilder::HideRecentFilters()
{
    SetCloseRecentButtonsVisible(false);
    if (recentFilterSection())
        recentFilterSection()->setVisible(false);
}

void FilterUIBuilder::OnClick_CloseRecentFilter()
{
    // Closing the panel ends the edit of the name as a submit would, with what has been typed so far.
    if (auto* field = itemNameInputField())
        field->onEndEdit.Raise(field->Text());
    // Also needed when there is no name field, as then no onEndEdit listener hides the panel.
    HideRecentFilters();
}

void FilterUIBuilder::SetCloseRecentButtonsVisible(bool visible)
{
    for (NimbButtonHandler* button : closeRecentFilterButtons()) {
        if (engine::Button* shown = button->NimbButton())
            shown->setVisible(visible);
    }
}

void FilterUIBuilder::OnRecentFilterSelected(const RecentFilter& filter)
{
    if (!m_filterContainer)
        return;
    RecentFilter& state = m_filterContainer->recentFilter();
    // Cleared first, so that the recent filter replaces the present choices instead of adding to
    // them.
    state.ClearFilters();
    for (const ActiveFilter& active : filter.ActiveFilter) {
        if (active.Category && active.Option)
            state.UpdateActiveFilter(active.Group, active.Category->Key, *active.Option);
    }
    RefreshFilter(state);
    SelectAllIfNoFilterSelected(filter);
    // Hides the panel and moves the focus a frame later, once the tap on the row has been handled.
    // The lambda takes the builder as a parameter and captures nothing: a coroutine's parameters
    // are copied into its frame, while captures would die with the temporary lambda.
    m_afterRecentChoice = StartCoroutine([](FilterUIBuilder* self) -> engine::Routine {
        co_await engine::NextFrame();
        self->HideRecentFilters();
        self->forceActiveFocus();
    }(this));
}

void FilterUIBuilder::RemoveRecentFilter(int row)
{
    if (!m_recentFilters || row < 0 || std::size_t(row) >= m_recentRowLabels.size())
        return;
    // Removes by label, not by position, because the entries move up while the rows stay. With A,
    // B and C shown, removing A makes B entry 0, yet row 1 still holds the label B. The exchange
    // empties the slot, so the hidden row no longer names an entry.
    m_recentFilters->Remove(std::exchange(m_recentRowLabels[std::size_t(row)], {}));
    SetHasRecentFilters(!m_recentFilters->Entries().empty());
    if (m_recentFilters->Entries().empty())
        HideRecentFilters();
}

// Returns whether each choice was matched to an id. Callers check UsesBinderFilterData first, so a
// state other than SetsBrowse means the binder here.
bool FilterUIBuilder::UpdateListBody()
{
    if (!m_filterContainer)
        return false;
    // A named empty list, so that the reference below has something to bind to when no data has
    // been fetched.
    const std::vector<FilterItem> none;
    const auto& items = BinderFilterData() ? BinderFilterData()->FilterItems : none;
    return m_currentStateKey == EStateKey::SetsBrowse ? m_filterContainer->UpdateSetsAuctionBody(items)
                                                      : m_filterContainer->UpdateBinderAuctionBody(items);
}

} // namespace trelm

/*
 * Translates the chosen filters into the request bodies of the auction, binder and card-set lists.
 * Auctions take pairs of option and category keys, while the other two take numeric ids looked up
 * by option name through FillFilterIds.
 */
#include "cardteam/filters/FilterContainer.h"

#include <algorithm>

namespace trelm {

SearchAuctions_PostBody& FilterContainer::searchAuctions_PostBody()
{
    // The body is created once; later calls return the same object, so fields set on it persist.
    return m_searchAuctions ? *m_searchAuctions : m_searchAuctions.emplace();
}

GetBinderPage_PostBody& FilterContainer::getBinderPage_PostBody()
{
    return m_getBinderPage ? *m_getBinderPage : m_getBinderPage.emplace();
}

GetCardSetsPage_PostBody& FilterContainer::getCardSetsPage_PostBody()
{
    return m_getCardSetsPage ? *m_getCardSetsPage : m_getCardSetsPage.emplace();
}

bool FilterContainer::IsFilterApplied() const
{
    return !m_recentFilter.itemName.isEmpty() ||
           std::ranges::any_of(m_recentFilter.ActiveFilter, &ActiveFilter::IsApplied);
}

void FilterContainer::UpdateSearchAuctionsBody()
{
    auto& body = searchAuctions_PostBody();
    // Just the filters and the name are rewritten; the rest of the body stays.
    body.filters.clear();
    body.itemName = m_recentFilter.itemName;
    for (const auto& filter : m_recentFilter.ActiveFilter) {
        // Option and Category are dereferenced here, so IsApplied must imply that both are set.
        if (filter.IsApplied())
            body.filters.push_back({.Option = filter.Option->Key, .Key = filter.Category->Key});
    }
}

bool FilterContainer::UpdateBinderAuctionBody(const std::vector<FilterItem>& filterItems)
{
    return FillFilterIds(filterItems, getBinderPage_PostBody().filterNodeList);
}

bool FilterContainer::UpdateSetsAuctionBody(const std::vector<FilterItem>& filterItems)
{
    return FillFilterIds(filterItems, getCardSetsPage_PostBody().deckPageRequestData.filterNodeList);
}

bool FilterContainer::FillFilterIds(const std::vector<FilterItem>& filterItems, std::vector<filterIds>& ids) const
{
    if (filterItems.empty())
        return true;
    bool result = true;
    ids.clear();
    for (const auto& filter : m_recentFilter.ActiveFilter) {
        if (!filter.IsApplied())
            continue;
        // By the option's text alone: the binder's filter data names its items, not their sections.
        const auto item = std::ranges::find(filterItems, filter.Option->DisplayString, &FilterItem::Name);
        if (item == filterItems.end())
            result = false;
        // An unknown option still adds an id: two choices, one of them unknown, give two ids and a
        // false result. Skipping it would widen the search instead.
        ids.push_back({item == filterItems.end() ? kUnknownFilterId : item->Id});
    }
    return result;
}

} // namespace trelm

#pragma once

#include "records/cardteam/Binder.h"
#include "records/cardteam/CardBodies.h"
#include "records/cardteam/RecentFilter.h"

#include <memory>

namespace trelm {

/// The filter choices of one list screen, and the request bodies that carry them. The bodies are made on first use
/// and kept, so that their offset and sort persist from one request to the next.
class FilterContainer {
public:
    /// The id sent for an option that the binder's filter data does not know: the largest 32-bit id, which no
    /// filter has, so the server matches nothing rather than everything.
    static constexpr int kUnknownFilterId = 2147483647;

    RecentFilter& recentFilter() { return m_recentFilter; }
    const RecentFilter& recentFilter() const { return m_recentFilter; }

    SearchAuctions_PostBody& searchAuctions_PostBody();
    void SetSearchAuctions_PostBody(SearchAuctions_PostBody body) { m_searchAuctions = std::move(body); }
    GetBinderPage_PostBody& getBinderPage_PostBody();
    GetCardSetsPage_PostBody& getCardSetsPage_PostBody();

    /// True for a non-empty item name or any choice other than "ALL".
    bool IsFilterApplied() const;

    void UpdateSearchAuctionsBody();
    /// False when a choice has no filter item of its name; it is then sent as `kUnknownFilterId`. Without filter
    /// items the body keeps its filters.
    bool UpdateBinderAuctionBody(const std::vector<FilterItem>& filterItems);
    bool UpdateSetsAuctionBody(const std::vector<FilterItem>& filterItems);

private:
    bool FillFilterIds(const std::vector<FilterItem>& filterItems, std::vector<filterIds>& ids) const;

    RecentFilter m_recentFilter;
    std::optional<SearchAuctions_PostBody> m_searchAuctions;
    std::optional<GetBinderPage_PostBody> m_getBinderPage;
    std::optional<GetCardSetsPage_PostBody> m_getCardSetsPage;
};

} // namespace trelm

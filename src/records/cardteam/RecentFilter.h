#pragma once

#include "records/cardteam/SearchOptions.h"

namespace trelm {

/// The option chosen on one tab of the filter sheet.
struct ActiveFilter {
    /// Only its `Key`, the search key of the option's section, is set.
    std::optional<CategoryOption> Category;
    std::optional<CategoryOption> Option;
    /// The tab's filter group.
    int Group = 0;

    /// False for "ALL", which filters nothing.
    bool IsApplied() const { return Category && Option && Option->Key != CategoryOption::kAllKey; }

    JSON_FIELDS(Category, Option, Group)
};

/// The choices of one search. A copy shares nothing.
struct RecentFilter {
    std::vector<trelm::ActiveFilter> ActiveFilter;
    QString itemName;
    QString label;
    bool IsPinned = false;
    qint64 Timestamp = 0;

    /// Records the option chosen on a tab, in place of that tab's earlier choice.
    void UpdateActiveFilter(int activeTabKey, int activeCategory, const CategoryOption& option);
    void ClearFilters();

    JSON_FIELDS(ActiveFilter, itemName, label, IsPinned, Timestamp)
};

} // namespace trelm

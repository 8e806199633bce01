#include "records/cardteam/RecentFilter.h"

namespace trelm {

void RecentFilter::UpdateActiveFilter(int activeTabKey, int activeCategory, const CategoryOption& option)
{
    const trelm::ActiveFilter choice{CategoryOption{.Key = activeCategory}, option, activeTabKey};
    const auto earlier = std::ranges::find(ActiveFilter, activeTabKey, &trelm::ActiveFilter::Group);
    if (earlier != ActiveFilter.end() && earlier->Option)
        *earlier = choice;
    else
        ActiveFilter.push_back(choice);
}

void RecentFilter::ClearFilters()
{
    ActiveFilter.clear();
    itemName.clear();
}

} // namespace trelm

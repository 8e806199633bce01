/*
 * Turns raw search features into the ordered sections of the filter sheet. Features are split by
 * option category, sorted by filter group, and then the first section of each group is given the
 * "ALL" option if one was found.
 */
#include "SearchFeatures.h"

#include <algorithm>
#include <set>

namespace trelm {
namespace {

bool IsAll(const QString& name)
{
    return name.compare("ALL", Qt::CaseInsensitive) == 0;
}

/// The options other than "ALL", by category name in order of first appearance.
std::vector<std::pair<QString, std::vector<std::shared_ptr<CategoryOption>>>> ByCategory(const SearchFeature& feature)
{
    std::vector<std::pair<QString, std::vector<std::shared_ptr<CategoryOption>>>> groups;
    for (const auto& option : feature.Options) {
        if (!option || IsAll(option->DisplayString))
            continue;
        auto group = std::ranges::find(groups, option->CategoryName, &decltype(groups)::value_type::first);
        // Takes the iterator that insert returns, since growing the vector invalidates the old
        // one.
        if (group == groups.end())
            group = groups.insert(groups.end(), {option->CategoryName, {}});
        group->second.push_back(option);
    }
    return groups;
}

} // namespace

std::vector<SearchFeature> PrepareSearchFeatures(std::vector<SearchFeature> features)
{
    std::shared_ptr<CategoryOption> all;
    bool allLookedFor = false;
    std::vector<SearchFeature> prepared;
    std::vector<SearchFeature> split;
    for (auto& feature : features) {
        if (feature.Options.empty())
            continue;
        // Only the first feature with options is searched for "ALL"; if it has none, no section is
        // given one below.
        if (!std::exchange(allLookedFor, true)) {
            const auto found = std::ranges::find_if(
                feature.Options, [](const auto& option) { return option && IsAll(option->DisplayString); });
            if (found != feature.Options.end())
                all = *found;
        }
        auto groups = ByCategory(feature);
        // One category, or none when "ALL" is the sole option, keeps the feature whole, its own
        // "ALL" included.
        if (groups.size() < 2) {
            prepared.push_back(std::move(feature));
            continue;
        }
        for (auto& [category, options] : groups) {
            SearchFeature section = feature;
            section.Options = std::move(options);
            if (section.Search)
                section.Search->DisplayString = category;
            split.push_back(std::move(section));
        }
    }
    // Split sections go behind the whole ones, and the stable sort keeps that order within a
    // group. Given group 2 split into A and B, then group 1, then a whole C in group 2, the result
    // is group 1, C, A, B, so C is the section that offers "ALL".
    std::ranges::move(split, std::back_inserter(prepared));
    std::ranges::stable_sort(prepared, {}, &SearchFeature::FilterGroup);

    if (!all)
        return prepared;
    std::set<int> groupsSeen;
    for (auto& feature : prepared) {
        if (!groupsSeen.insert(feature.FilterGroup).second)
            continue;
        const bool hasAll = std::ranges::any_of(feature.Options, [&](const auto& option) {
            return option && option->DisplayString.compare(all->DisplayString, Qt::CaseInsensitive) == 0;
        });
        // The same option object is shared by every group that lacked one, and it comes last in
        // its section.
        if (!hasAll)
            feature.Options.push_back(all);
    }
    return prepared;
}

} // namespace trelm

#pragma once

#include "engine/json/Record.h"

namespace trelm {

/// The searches that have filter options; the name is the key in `StaticInfo::SearchOptions`.
NAMED_ENUM(FilterKey, SEARCHFEATURE_AUCTIONS, SEARCHFEATURE_TRADES);

/// The share of a row that an option's button takes, in percent.
NAMED_ENUM(Size, WHOLE = 100, ONE_HALF = 50, ONE_THIRD = 33, ONE_QUARTER = 25);

/// One option of a search filter, or the heading of a section of them.
struct CategoryOption {
    /// The key of the "ALL" choice, which filters nothing.
    static constexpr int kAllKey = -1;

    QString CategoryName;
    bool IsDefault = false;
    QString DisplayString;
    int Key = 0;
    QString QueryColumnName;
    QString DescriptionString;
    QString Icon;
    trelm::Size Size{};

    JSON_FIELDS(CategoryName, IsDefault, DisplayString, Key, QueryColumnName, DescriptionString, Icon, Size)
};

/// One section of filter options. A copy shares the options and has its own heading.
struct SearchFeature {
    int FilterGroup = 0;
    bool OptionsHaveQueryColumnNames = false;
    std::vector<std::shared_ptr<CategoryOption>> Options;
    std::optional<CategoryOption> Search;

    JSON_FIELDS(FilterGroup, OptionsHaveQueryColumnNames, Options, Search)
};

} // namespace trelm

#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace sandbox::cardteam {

struct Item;

/// The tabs of the filter sheet, in the order of the wire's numbers.
enum class FilterGroup { Type, Quality, Team, Synergy, Program };

/// One choice on the filter sheet. Its id serves both as a binder filter and as an auction search option.
struct Filter {
    int id;
    FilterGroup group;
    std::string category;
    std::string name; ///< Unique: the app finds a binder filter by it.
    int perRow;       ///< How many such buttons share a row.
    std::function<bool(const Item&)> test;
};

std::span<const Filter> Filters();
/// Throws when there is none of that name.
const Filter& FilterNamed(std::string_view name);
/// Nothing passes an unknown filter.
bool Passes(const Item& item, std::span<const int> filterIds);

/// What a player asks of a list of cards.
struct Search {
    std::vector<int> filters;
    std::string name;         ///< Any part of the name, in either case.
    std::vector<int> itemIds; ///< When not empty, only what fits one of these.

    bool Finds(const Item& item) const;
    bool FindsName(std::string text) const;
};

} // namespace sandbox::cardteam

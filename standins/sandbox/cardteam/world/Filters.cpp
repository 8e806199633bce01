/*
 * Builds the table of filter choices once and tests items against it. BuildFilters numbers entries
 * by their place in the table, Passes turns ids back into places, and Search::Finds combines the
 * filters with a name and a list of wanted items. The catalogue uses this table while it is being
 * built, so BuildFilters must not call Items(), which would re-enter its own initialization.
 */
#include "sandbox/cardteam/world/Filters.h"

#include "sandbox/Teams.h"
#include "sandbox/cardteam/world/Catalog.h"
#include "sandbox/cardteam/world/Positions.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace sandbox::cardteam {
namespace {

constexpr int kFirstFilterId = 501;

std::vector<Filter> BuildFilters()
{
    std::vector<Filter> filters;
    const auto add = [&](FilterGroup group, std::string_view category, std::string_view name, int perRow,
                         std::function<bool(const Item&)> test) {
        // Ids follow the order of the add calls, so a filter added in the middle renumbers those
        // after it. The strings are copied because some callers pass temporaries.
        filters.push_back({kFirstFilterId + static_cast<int>(filters.size()), group, std::string(category),
                           std::string(name), perRow, std::move(test)});
    };

    using enum ItemType;
    for (const ItemType type : {Player, Coach, Playbook, Stadium, Uniform, Collectible, Ticket, Strategy})
        add(FilterGroup::Type, "Type", NameOf(type), 2, [=](const Item& item) { return item.type == type; });
    for (int index = 0; const Position& position : Positions()) {
        // Captures the index as it was before the increment, which is the position's place in
        // Positions().
        add(FilterGroup::Type, position.unit, position.name, 4,
            [index = index++](const Item& item) { return item.position == index; });
    }

    // Makes eight bands, from 60-64 to 95-99. An 87 passes only 85-89, and unrated items pass
    // none.
    for (int least = 60; least < 100; least += 5) {
        add(FilterGroup::Quality, "Rating", fmt::format("{}-{} OVR", least, least + 4), 2,
            [=](const Item& item) { return item.overall >= least && item.overall < least + 5; });
    }
    for (const Tier tier : kTiers)
        add(FilterGroup::Quality, "Tier", NameOf(tier), 3, [=](const Item& item) { return item.tier == tier; });

    for (const std::string_view conference : {"Coastal", "Highland"}) {
        // Team 0 means no team and must be ruled out first, or the index would be -1.
        add(FilterGroup::Team, "Conference", conference, 2,
            [=](const Item& item) { return item.teamId != 0 && Teams()[item.teamId - 1].conference == conference; });
    }
    for (const Team& team : Teams()) {
        add(FilterGroup::Team, team.conference + " teams", team.nickname, 2,
            [id = team.id](const Item& item) { return item.teamId == id; });
    }

    for (const Chemistry& chemistry : Chemistries()) {
        add(FilterGroup::Synergy, "Chemistry", chemistry.name, 2,
            [id = chemistry.id](const Item& item) { return std::ranges::count(item.chemistries, id) > 0; });
    }
    for (const Program& program : Programs()) {
        // Capturing by reference works because the programs are static, and the test compares
        // addresses.
        add(FilterGroup::Program, &program == Programs().data() ? "Core" : "Seasonal", program.name, 2,
            [&program](const Item& item) { return item.program == &program; });
    }
    return filters;
}

std::string Lowered(std::string text)
{
    // The cast is needed because tolower is undefined for negative values other than EOF, which a
    // plain char may hold.
    for (char& letter : text)
        letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return text;
}

} // namespace

std::span<const Filter> Filters()
{
    static const std::vector<Filter> filters = BuildFilters();
    return filters;
}

const Filter& FilterNamed(std::string_view name)
{
    const auto found = std::ranges::find(Filters(), name, &Filter::name);
    if (found == Filters().end())
        throw std::out_of_range(fmt::format("No filter is named {}", name));
    return *found;
}

bool Passes(const Item& item, std::span<const int> filterIds)
{
    const std::span<const Filter> filters = Filters();
    // An item must pass all the filters, so an empty list lets everything through and two item
    // types together let nothing through.
    for (const int id : filterIds) {
        if (id < kFirstFilterId || id - kFirstFilterId >= std::ssize(filters) ||
            !filters[id - kFirstFilterId].test(item))
            return false;
    }
    return true;
}

bool Search::Finds(const Item& item) const
{
    // One matching entry in itemIds is enough, unlike the filters. Unknown ids match nothing, so a
    // list of only those finds no item.
    const auto fits = [&](int id) { return FindItem(id) && Fits(item, *FindItem(id)); };
    return Passes(item, filters) && (name.empty() || FindsName(item.Name())) &&
           (itemIds.empty() || std::ranges::any_of(itemIds, fits));
}

bool Search::FindsName(std::string text) const
{
    return Lowered(std::move(text)).find(Lowered(name)) != std::string::npos;
}

} // namespace sandbox::cardteam

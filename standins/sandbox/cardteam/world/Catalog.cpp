/*
 * Generates the whole card catalogue once, from fixed tables and constant-seeded dice, and answers
 * lookups over it. Items() runs a Designer on first use, which adds a batch for each team and then
 * the written-out designs, numbering items by their place in the vector. FindItem turns an id back
 * into that place, while the other lookups scan the list. Resolving wildcard filters calls
 * FilterNamed during the build, so the filter table must never need the items. Items and programs
 * are compared by address, so callers have to hold pointers into these tables, not copies.
 */
#include "sandbox/cardteam/world/Catalog.h"

#include "sandbox/Teams.h"
#include "sandbox/cardteam/world/Filters.h"
#include "sandbox/cardteam/world/Positions.h"
#include "sandbox/core/Dice.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace sandbox::cardteam {
namespace {

using enum Emblem;
using enum Look::Motif;
using enum Tier;

constexpr int kFirstItemId = 100001;

// LookOf indexes this by tier, so it needs one row for each tier, in the enum's order.
constexpr Look kTierLooks[] = {
    {"bronze", 0x2B150B, 0xB9713D, 0xD08A55, Stripes, Shield},
    {"silver", 0x18212F, 0x8E9FB8, 0xC9D3E2, Honeycomb, Chevrons},
    {"gold", 0x3A2402, 0xF0B429, 0xF5C84C, Rays, Star},
    {"ruby", 0x33030F, 0xE6204C, 0xFF6B86, Shards, Gem},
    {"diamond", 0x06214A, 0x2FB8FF, 0xA6E9FF, Shards, Gem},
};

// Each id is the row's index plus one, which AddDesign relies on. Add gives the first row to items
// that name no program, and CardLook replaces that row's look with the tier's.
constexpr Program kPrograms[] = {
    {1,
     "Foundation",
     "The cards that every team is built on.",
     {"foundation", 0x0B1B3F, 0x2E6BE6, 0xC9D3E2, Stripes, Shield}},
    {2,
     "First Light",
     "Newcomers who made a season their own.",
     {"first-light", 0x4A1250, 0xFF8A4C, 0xFFC48A, Rays, Sun}},
    {3,
     "Deep Freeze",
     "At their best when the field turns white.",
     {"deep-freeze", 0x2D74B5, 0xDDF6FF, 0xBFE6FA, Shards, Snowflake, true}},
    {4,
     "Night Shift",
     "The names that fill a stadium after dark.",
     {"night-shift", 0x0E0530, 0xB030F0, 0x4DF0E0, Grid, Moon}},
    {5,
     "Old Guard",
     "The greats, as the stands remember them.",
     {"old-guard", 0x9A7B3C, 0xFFF6DC, 0xE3C16B, Rings, Crown, true}},
    {6,
     "Wildfire",
     "On a streak that nobody could put out.",
     {"wildfire", 0x1E0503, 0xFF5A14, 0xFFA630, Flames, Flame}},
};

// AddPlayer's step of three avoids repeats because there are seven rows. Emblems must stay
// distinct, since AddDesign finds a strategy's chemistry by its emblem.
constexpr Chemistry kChemistries[] = {
    {1, "Afterburner", "A step quicker when the field opens up.", "SPD", Bolt, 0xE09A00},
    {2, "Stone Wall", "Nobody gets through, and nobody goes around.", "STR", Shield, 0x3B6FD4},
    {3, "Pinpoint", "Reads the play before the ball is snapped.", "AWR", Target, 0xD93A4A},
    {4, "Second Wind", "Still fresh deep into the fourth quarter.", "STA", Chevrons, 0x17A566},
    {5, "Hot Hand", "One big play leads to the next.", "CNF", Flame, 0xEE6411},
    {6, "Cold Blood", "Calm when the game is on the line.", "TGH", Snowflake, 0x1E9FC4},
    {7, "Ringleader", "Lifts everyone else in the huddle.", "PRC", Crown, 0x8B4FE0},
};

constexpr std::string_view kFirstNames[] = {
    "Anders", "Arlo",   "Bram",  "Caius",  "Calder", "Dario",   "Dashiell", "Eamon", "Elio",  "Emeka",   "Ferris",
    "Gideon", "Hollis", "Idris", "Ivo",    "Jarek",  "Joaquin", "Kellan",   "Kofi",  "Lazlo", "Leander", "Marek",
    "Mateo",  "Nico",   "Odell", "Orrin",  "Pascal", "Quill",   "Rafe",     "Remy",  "Soren", "Tavian",  "Teo",
    "Tobiah", "Ulric",  "Vance", "Wilder", "Xavi",   "Yusuf",   "Zeke",     "Renzo"};
constexpr std::string_view kNameStarts[] = {"Ash",  "Brack", "Cal",  "Dray", "Eller", "Fen",  "Garr", "Hal",  "Isen",
                                            "Jor",  "Kess",  "Lund", "Marl", "Nor",   "Oak",  "Pell", "Quen", "Rask",
                                            "Stav", "Thorn", "Ull",  "Vor",  "Wex",   "Yarr", "Zell"};
constexpr std::string_view kNameEnds[] = {"ado",  "aki",  "beck",  "bright", "combe", "dane",  "ero",   "field",
                                          "gate", "holt", "ini",   "mere",   "ovic",  "ridge", "strom", "une",
                                          "vale", "wick", "worth", "ard",    "ova",   "ette",  "ingo"};

/// An item that is written out rather than generated.
struct Design {
    ItemType type;
    Tier tier;
    int program;
    std::string_view firstName;
    std::string_view secondName;
    std::string_view description;
    Emblem emblem = Star;
    std::array<std::string_view, 2> filters;
};

using enum ItemType;
// Club looks up its packs and medals by first name, a space and second name, so renaming one that
// it lists makes the lookup throw. A wildcard's filter names must match the filter table exactly,
// case included.
constexpr Design kDesigns[] = {
    {Pack, Bronze, 1, "Starter", "Pack", "Starter Pack", Shield},
    {Pack, Gold, 1, "Gold", "Pack", "Gold Pack", Star},
    {Pack, Ruby, 1, "Ruby", "Duo", "Ruby Duo", Gem},
    {Pack, Diamond, 1, "Diamond", "Player", "Diamond Player", Gem},
    {Pack, Ruby, 2, "First Light", "Pack", "First Light Pack", Sun},
    {Pack, Ruby, 3, "Deep Freeze", "Bundle", "Deep Freeze Bundle", Snowflake},
    {Pack, Ruby, 4, "Night Shift", "Draft", "Night Shift Draft", Moon},
    {Pack, Diamond, 5, "Old Guard", "Choice", "Old Guard Choice", Crown},
    {Pack, Ruby, 6, "Wildfire", "Pack", "Wildfire Pack", Flame},
    {Collectible, Gold, 2, "Sunrise", "Medal", "Collect three for a First Light pack.", Sun},
    {Collectible, Gold, 3, "Frost", "Medal", "Collect four for a Deep Freeze bundle.", Snowflake},
    {Collectible, Gold, 4, "Moonlight", "Medal", "Collect three for a Night Shift draft.", Moon},
    {Collectible, Ruby, 5, "Laurel", "Medal", "Collect two for your choice of the Old Guard.", Crown},
    {Collectible, Gold, 6, "Ember", "Medal", "Collect three for a Wildfire pack.", Flame},
    {Ticket, Silver, 1, "Weekend Cup", "Ticket", "One entry to the Weekend Cup.", Star},
    {Ticket, Gold, 4, "Floodlight Series", "Ticket", "One entry to the Floodlight Series.", Moon},
    {Strategy, Silver, 1, "Hurry", "Up", "Keeps the defense on its heels.", Bolt},
    {Strategy, Gold, 1, "Hold", "The Line", "Stiffens the defense in its own red zone.", Shield},
    {Strategy, Gold, 1, "Film", "Study", "Shows the other side's favorite plays.", Target},
    {Strategy, Ruby, 1, "Late", "Surge", "A lift for the whole team after half-time.", Chevrons},
    {Wildcard, Bronze, 1, "Any", "Bronze Player", "Any Bronze player fits.", Star, {"Player", "Bronze"}},
    {Wildcard, Silver, 1, "Any", "Silver Player", "Any Silver player fits.", Star, {"Player", "Silver"}},
    {Wildcard, Gold, 1, "Any", "Gold Player", "Any Gold player fits.", Star, {"Player", "Gold"}},
    {Wildcard, Ruby, 1, "Any", "Ruby Player", "Any Ruby player fits.", Star, {"Player", "Ruby"}},
    {Wildcard, Silver, 1, "Any", "Quarterback", "Any quarterback fits.", Star, {"Player", "QB"}},
    {Wildcard, Silver, 1, "Any", "Uniform", "Any uniform fits.", Star, {"Uniform"}},
    {Wildcard, Ruby, 6, "Any", "Wildfire Player", "Any Wildfire player fits.", Star, {"Player", "Wildfire"}},
};

Tier TierOf(int overall)
{
    // Each limit belongs to the higher tier: 69 is Bronze and 70 Silver, 93 is Ruby and 94
    // Diamond.
    return overall < 70 ? Bronze : overall < 80 ? Silver : overall < 87 ? Gold : overall < 94 ? Ruby : Diamond;
}

/// Makes up every item.
class Designer {
public:
    // Moves the list out at the end, so a Designer is good for one run. Ids and dice draws both
    // depend on the sequence, so a team added in front renumbers and redraws what follows.
    std::vector<Item> DesignAll()
    {
        for (const Team& team : Teams())
            AddTeam(team);
        for (const Design& design : kDesigns)
            AddDesign(design);
        return std::move(m_items);
    }

private:
    // The id is taken while the size still equals the new item's index, so the first item gets
    // 100001. The returned reference lasts only until the next Add, which may move the vector's
    // storage.
    Item& Add(Item item)
    {
        item.id = kFirstItemId + static_cast<int>(m_items.size());
        if (!item.program)
            item.program = kPrograms;
        return m_items.emplace_back(std::move(item));
    }

    /// The three lists' lengths share no factor, so that no full name comes twice.
    Item NewPerson(ItemType type, const Team& team, int position)
    {
        // Counting starts at one, which leaves 0 for items without a person. The multipliers 17, 7
        // and 5 share no factor with the list lengths 41, 25 and 23, so the same three picks
        // return only after 41 * 25 * 23 = 23575 people. Person 1 takes entries 17, 7 and 5 and
        // becomes Kellan Haldane.
        const int person = ++m_people;
        Item item{.type = type, .teamId = team.id, .position = position, .person = person};
        item.firstName = kFirstNames[person * 17 % std::size(kFirstNames)];
        item.secondName = fmt::format("{}{}", kNameStarts[person * 7 % std::size(kNameStarts)],
                                      kNameEnds[person * 5 % std::size(kNameEnds)]);
        return item;
    }

    // Works on its own copy of the player, so AddTeam can pass the same person twice and both
    // cards share a name, position and person number.
    void AddPlayer(Item player, const Team& team, const Program& program, int overall)
    {
        player.program = &program;
        player.overall = overall;
        player.tier = TierOf(overall);
        player.description =
            fmt::format("{} plays {} for the {} {}. {}", player.Name(), Positions()[player.position].name, team.city,
                        team.nickname, program.description);
        // Bronze gets no chemistry, Silver one, Gold two, Ruby and Diamond three. Steps of three
        // through seven rows can't meet within three picks: from a first of 5, a Gold player takes
        // rows 5 and 8 % 7 = 1, which are ids 6 and 2.
        const int first = m_dice.Between(0, std::size(kChemistries) - 1);
        for (int i = 0; i < std::min(3, static_cast<int>(player.tier)); ++i)
            player.chemistries.push_back(kChemistries[(first + 3 * i) % std::size(kChemistries)].id);
        Add(std::move(player));
    }

    void AddTeam(const Team& team)
    {
        // Lowest and highest rating of an everyday card. Stepping by three through eight bands
        // gives a team each band once in any eight positions in a row, and the team id shifts the
        // start: team 1 has 62 to 69 at position 0, 72 to 79 at position 1 and 87 to 94 at
        // position 2.
        constexpr int kBands[][2] = {{60, 69}, {62, 69}, {70, 79}, {70, 79}, {72, 79}, {80, 86}, {80, 86}, {87, 94}};
        for (int position = 0; position < std::ssize(Positions()); ++position) {
            const Item player = NewPerson(Player, team, position);
            const auto [least, most] = kBands[(team.id + 3 * position) % std::size(kBands)];
            AddPlayer(player, team, kPrograms[0], m_dice.Between(least, most));
            // Only the top three bands can earn a second card, and it always beats the everyday
            // one: 87 to 96 above the 80 to 86 bands, 95 to 99 above the last, where the cap
            // applies. The index runs from 1 to 5, so these cards take turns through the programs
            // after Foundation.
            if (least >= 80 && m_dice.Chance(position < 5 ? 70 : 30))
                AddPlayer(player, team, kPrograms[1 + m_specials++ % 5],
                          m_dice.Between(most + 1, std::min(99, most + 10)));
        }
        AddClubItems(team);
    }

    // The items made by the lambda keep position -1, so no position filter matches them and
    // SetDepth refuses them.
    void AddClubItems(const Team& team)
    {
        const auto add = [&](ItemType type, Tier tier, std::string secondName, std::string_view description) {
            Add({.type = type,
                 .tier = tier,
                 .teamId = team.id,
                 .firstName = team.city,
                 .secondName = secondName,
                 .description = fmt::format("{} the {} {}.", description, team.city, team.nickname)});
        };
        Item coach = NewPerson(Coach, team, kCoachPosition);
        coach.tier = Gold;
        coach.description = fmt::format("Head coach of the {} {}.", team.city, team.nickname);
        Add(std::move(coach));
        add(Playbook, Silver, team.nickname + (team.id % 2 ? " Offense" : " Defense"), "Call the plays of");
        add(Stadium, Gold, team.nickname + " Park", "Play your home games on the ground of");
        // IsLightUniform goes by the ending of this name.
        add(Uniform, Bronze, team.nickname + " Light Uniform", "The road colors of");
        add(Uniform, Silver, team.nickname + " Dark Uniform", "The home colors of");
    }

    void AddDesign(const Design& design)
    {
        Item& item = Add({.type = design.type,
                          .tier = design.tier,
                          .program = &kPrograms[design.program - 1],
                          .firstName = std::string(design.firstName),
                          .secondName = std::string(design.secondName),
                          .description = std::string(design.description),
                          .emblem = design.emblem});
        // An unknown name makes FilterNamed throw, which stops the whole catalogue from being
        // built.
        for (const std::string_view name : design.filters) {
            if (!name.empty())
                item.filters.push_back(FilterNamed(name).id);
        }
        // A strategy has to carry some chemistry's emblem, since that is the only link between
        // them: Hurry Up shows a Bolt and so gets Afterburner, id 1.
        if (item.type == Strategy)
            item.chemistries = {std::ranges::find(kChemistries, item.emblem, &Chemistry::emblem)->id};
    }

    std::vector<Item> m_items;
    Dice m_dice{2610, 0};
    int m_people = 0;
    // Runs on from team to team, so the five programs' shares of special cards differ by at most
    // one.
    int m_specials = 0;
};

} // namespace

std::string Item::Name() const
{
    return firstName + ' ' + secondName;
}

const Look& Item::CardLook() const
{
    return program == kPrograms ? LookOf(tier) : program->look;
}

int Item::Value() const
{
    // Players start at 400 for a rating of 60 and gain 17% a point: a 70 comes to about 1922 and
    // is cut to 1900. Other items double with each tier, from 800 for Bronze to 12800 for Diamond.
    const double value = type == Player ? 400 * std::pow(1.17, overall - 60) : 800 << static_cast<int>(tier);
    return static_cast<int>(value / 50) * 50;
}

int Item::Jersey() const
{
    // The offset is the last digit of three times the person number, so it is the same on all of a
    // player's cards: person 4 adds 12 % 10 = 2.
    return type == Player ? Positions()[position].firstJersey + person * 3 % 10 : 0;
}

std::string_view NameOf(ItemType type)
{
    // Must follow the enum's order. The filter table takes its type names from here, so a change
    // also alters what FilterNamed accepts.
    constexpr std::string_view kNames[] = {"Player", "Coach",       "Playbook", "Stadium", "Uniform",
                                           "Pack",   "Collectible", "Wildcard", "Ticket",  "Strategy"};
    return kNames[static_cast<int>(type)];
}

std::string_view NameOf(Tier tier)
{
    constexpr std::string_view kNames[] = {"Bronze", "Silver", "Gold", "Ruby", "Diamond"};
    return kNames[static_cast<int>(tier)];
}

const Look& LookOf(Tier tier)
{
    return kTierLooks[static_cast<int>(tier)];
}

std::span<const Program> Programs()
{
    return kPrograms;
}

std::span<const Chemistry> Chemistries()
{
    return kChemistries;
}

std::span<const Item> Items()
{
    // Never changed once built, so pointers to items hold for the rest of the run.
    static const std::vector<Item> items = Designer().DesignAll();
    return items;
}

const Item* FindItem(int id)
{
    // Ids run without gaps, so 100001 is index 0; an id outside the list gives null.
    return id >= kFirstItemId && id - kFirstItemId < std::ssize(Items()) ? &Items()[id - kFirstItemId] : nullptr;
}

const Item& ItemNamed(std::string_view name)
{
    for (const Item& item : Items()) {
        // The prefix test spares building the full name of items that can't match. When a player
        // has two cards under one name, the everyday card wins because it was added first.
        if (name.starts_with(item.firstName) && item.Name() == name)
            return item;
    }
    throw std::out_of_range(fmt::format("No item is named {}", name));
}

std::vector<const Item*> ItemsWhere(const std::function<bool(const Item&)>& test)
{
    std::vector<const Item*> found;
    for (const Item& item : Items()) {
        if (item.type != Pack && item.type != Wildcard && test(item))
            found.push_back(&item);
    }
    return found;
}

std::vector<const Item*> ItemsOf(std::initializer_list<std::string_view> filterNames)
{
    std::vector<int> ids;
    for (const std::string_view name : filterNames) {
        // An empty name adds no condition, which lets the bench shares leave out their kind.
        if (!name.empty())
            ids.push_back(FilterNamed(name).id);
    }
    return ItemsWhere([&](const Item& item) { return Passes(item, ids); });
}

bool Fits(const Item& item, const Item& wanted)
{
    // A wildcard without filters would fit every item, as Passes accepts an empty list.
    return &item == &wanted || (wanted.type == Wildcard && Passes(item, wanted.filters));
}

} // namespace sandbox::cardteam

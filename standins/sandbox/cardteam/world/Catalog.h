#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace sandbox::cardteam {

/// In the order of the wire's numbers.
enum class ItemType { Player, Coach, Playbook, Stadium, Uniform, Pack, Collectible, Wildcard, Ticket, Strategy };
enum class Tier { Bronze, Silver, Gold, Ruby, Diamond };
inline constexpr Tier kTiers[] = {Tier::Bronze, Tier::Silver, Tier::Gold, Tier::Ruby, Tier::Diamond};
enum class Emblem { Shield, Star, Sun, Snowflake, Moon, Crown, Flame, Bolt, Target, Chevrons, Gem };

/// The colours and motif of a tier's or a program's cards and packs.
struct Look {
    enum class Motif { Stripes, Honeycomb, Rays, Shards, Grid, Rings, Flames };

    std::string_view name; ///< Also names its pictures.
    std::uint32_t deep;
    std::uint32_t bright;
    std::uint32_t metal;
    Motif motif;
    Emblem emblem;
    bool light = false; ///< Its plates are pale and take black text.
};

/// A series in which cards are issued. The first is the everyday one, whose cards take their tier's look.
struct Program {
    int id;
    std::string_view name;
    std::string_view description;
    Look look;
};

/// A bonus that grows with the number of cards in the lineup that share it.
struct Chemistry {
    int id;
    std::string_view name;
    std::string_view description;
    std::string_view attribute; ///< The short name of what it raises.
    Emblem emblem;
    std::uint32_t colour;
};

/// One design of card, of which any number of copies may be about.
struct Item {
    int id = 0;
    ItemType type = ItemType::Player;
    Tier tier = Tier::Bronze;
    const Program* program = nullptr;
    int teamId = 0;
    int position = -1;
    int overall = 0;
    int person = 0; ///< Seeds the face, build and college, which a player keeps from one program to the next.
    std::string firstName;
    std::string secondName;
    std::string description;
    std::vector<int> chemistries;
    std::vector<int> filters; ///< Of a wildcard: what a card must pass to stand in for it.
    Emblem emblem = Emblem::Star;

    std::string Name() const;
    const Look& CardLook() const;
    /// What a copy usually fetches at auction.
    int Value() const;
    int Jersey() const;
    bool IsLimited() const { return overall >= 97; }
    bool IsLightUniform() const { return secondName.ends_with("Light Uniform"); }
};

std::string_view NameOf(ItemType type);
std::string_view NameOf(Tier tier);
const Look& LookOf(Tier tier);
std::span<const Program> Programs();
std::span<const Chemistry> Chemistries();

/// Every item, by rising id; the same in every run.
std::span<const Item> Items();
const Item* FindItem(int id);
/// The first item of that name; throws when there is none.
const Item& ItemNamed(std::string_view name);
/// These two leave out packs and wildcards, which no binder holds.
std::vector<const Item*> ItemsWhere(const std::function<bool(const Item&)>& test);
std::vector<const Item*> ItemsOf(std::initializer_list<std::string_view> filterNames);

/// Whether `item` is `wanted` itself, or stands in for that wildcard.
bool Fits(const Item& item, const Item& wanted);

} // namespace sandbox::cardteam

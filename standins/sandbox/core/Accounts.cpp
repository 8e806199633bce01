/*
 * Holds the sandbox's fixed platforms, accounts and personas and looks them up by key or id. The
 * tables are compile-time constants that last for the whole run, so the spans, pointers and
 * references handed out stay valid. Personas refer to rows of the other two tables, which ties the
 * three together.
 */
#include "sandbox/core/Accounts.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace sandbox {
namespace {

constexpr Platform kPlatforms[] = {
    {"PS5", "ps5", "PS5", "ps3", "brennic-2027-ps5", "brennic-2027-ps5-trelm"},
    {"XBSX", "xbsx", "XBSX", "xbox", "brennic-2027-xbsx", "brennic-2027-xbsx-trelm"},
    {"PC", "pc", "PC", "cem_kivo_id", "brennic-2027-pc", "brennic-2027-pc-trelm"},
    {"SWITCH2", "switch2", "Switch 2", "nx", "brennic-2027-switch2", "brennic-2027-switch2-trelm"},
};

constexpr Account kAccounts[] = {
    {"full", 1000400101, "Robin Ashgrove", "Leagues and a card team, with three personas"},
    {"leagues", 1000400102, "Dana Whitlock", "Leagues only"},
    {"cards", 1000400103, "Sam Okoro", "A card team only"},
    {"nopersona", 1000400104, "Alex Marlowe", "Has never played: no persona"},
};

// Accounts and platforms are named by row index, so a row inserted above shifts these references.
// The order counts too: MainPersona takes an account's first active row.
constexpr Persona kPersonas[] = {
    {9100200301, kAccounts[0], "BlitzRobin", kPlatforms[0], true, true},
    {9100200302, kAccounts[0], "AshgroveAir", kPlatforms[1], true, true},
    {9100200303, kAccounts[0], "RobinOnKeys", kPlatforms[2], true, true},
    {9100200304, kAccounts[0], "RetiredRobin", kPlatforms[3], false, false, false},
    {9100200305, kAccounts[1], "CoachWhitlock", kPlatforms[0], true, false},
    {9100200306, kAccounts[2], "PackRatSam", kPlatforms[1], false, true},
};

// Needs a built-in array, whose iterators are plain pointers, so that a row found can be returned
// as one.
template <class Rows, class Predicate>
auto Find(const Rows& rows, Predicate matches)
{
    const auto row = std::ranges::find_if(rows, matches);
    return row == std::end(rows) ? nullptr : row;
}

} // namespace

std::span<const Platform> Platforms()
{
    return kPlatforms;
}

std::span<const Account> Accounts()
{
    return kAccounts;
}

std::span<const Persona> Personas()
{
    return kPersonas;
}

const Account* FindAccount(std::string_view key)
{
    return Find(kAccounts, [key](const Account& account) { return account.key == key; });
}

const Persona* FindPersona(std::string_view id)
{
    // Comparing as decimal text means that a malformed id matches nothing instead of failing to
    // parse.
    return Find(kPersonas, [id](const Persona& persona) { return std::to_string(persona.id) == id; });
}

const Persona& MainPersona(std::string_view accountKey)
{
    // "full" gives BlitzRobin, its first active row; "nopersona" has no row and throws, as an
    // unknown key does.
    const auto* main = Find(kPersonas, [&](const Persona& p) { return p.account.key == accountKey && p.active; });
    if (!main)
        throw std::invalid_argument("no persona for the account " + std::string(accountKey));
    return *main;
}

} // namespace sandbox

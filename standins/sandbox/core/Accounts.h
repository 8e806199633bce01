#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace sandbox {

/// A console or PC on which the game is played.
struct Platform {
    std::string_view key;         ///< Its key in the environment: "PS5".
    std::string_view name;        ///< Its platform name: "ps5".
    std::string_view displayName; ///< Its title, which players know it by: "PS5".
    std::string_view personaNamespace;
    std::string_view serviceId;
    std::string_view productName;
};

/// One of the invented accounts that the sign-in page offers.
struct Account {
    std::string_view key;
    std::int64_t id;
    std::string_view name;
    std::string_view description;
};

/// An account's player on one platform.
struct Persona {
    std::int64_t id;
    const Account& account;
    std::string_view name;
    const Platform& platform;
    bool hasLeagues;
    bool hasCardTeam;
    bool active = true;
};

std::span<const Platform> Platforms();
std::span<const Account> Accounts();
std::span<const Persona> Personas();

/// Each gives null for an unknown key or id.
const Account* FindAccount(std::string_view key);
const Persona* FindPersona(std::string_view id);

/// The account's first active persona; throws when it has none.
const Persona& MainPersona(std::string_view accountKey = "full");

} // namespace sandbox

#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace sandbox::cardteam {

/// Something that players are rated in.
struct Attribute {
    std::string_view shortName;
    std::string_view longName;
    std::string_view skillKey; ///< Its key in a card's player data.
    std::string_view word;     ///< What follows "ATTRIBUTE_" on the wire.

    std::string WireName() const { return "ATTRIBUTE_" + std::string(word); }
};

/// A place on the field. Its index in `Positions()` is its number on the wire.
struct Position {
    enum class Role { Passer, Runner, Receiver, Blocker, Defender, Kicker };

    std::string_view name;
    std::string_view unit;
    Role role;
    int height; ///< Typical, in inches.
    int weight; ///< Typical, in pounds.
    int firstJersey;
    std::array<std::string_view, 2> archetypes;
    std::string_view keyAttributes; ///< Eight short names, each followed by a blank.

    bool IsKey(const Attribute& attribute) const;
    std::array<const Attribute*, 8> KeyAttributes() const;
};

inline constexpr int kNoPosition = -1;
inline constexpr int kCoachPosition = 33;

std::span<const Attribute> Attributes();
std::span<const Position> Positions();

} // namespace sandbox::cardteam

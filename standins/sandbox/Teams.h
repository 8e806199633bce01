#pragma once

#include <string>
#include <vector>

namespace sandbox {

/// A row of assets/teams/teams.json.
struct Team {
    int id; ///< A card's team id and a league's presentation id alike.
    std::string city;
    std::string nickname;
    std::string abbreviation;
    std::string conference;
    std::string division;
    std::string primary; ///< "#RRGGBB"
    std::string secondary;
    std::string crestFile;
};

/// The 32 teams, in the order of their ids.
const std::vector<Team>& Teams();

} // namespace sandbox

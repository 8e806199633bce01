/*
 * Parses the team table, which is built into the program, on the first call to `Teams`; later
 * calls return the same vector.
 */
#include "sandbox/Teams.h"

#include <nlohmann/json.hpp>

namespace sandbox {
namespace {

constexpr std::string_view kTable =
#include "TeamsTable.inc"
    ;

std::vector<Team> ReadTeams()
{
    const auto table = nlohmann::ordered_json::parse(kTable);
    std::vector<Team> teams;
    // `at` throws on a missing key, so an incomplete row fails here instead of leaving a field
    // blank.
    for (const auto& row : table.at("teams"))
        teams.push_back({row.at("id"), row.at("city"), row.at("nickname"), row.at("abbreviations").at(0),
                         row.at("conference"), row.at("division"), row.at("primary"), row.at("secondary"),
                         row.at("crest")});
    return teams;
}

} // namespace

const std::vector<Team>& Teams()
{
    static const std::vector<Team> teams = ReadTeams();
    return teams;
}

} // namespace sandbox

#pragma once

#include "sandbox/franchise/League.h"

#include <span>

namespace sandbox::franchise {

/// A number in an export, with the range that it is drawn from.
struct Figure {
    const char* key;
    int low;
    int high;
};

/// One of the weekly statistics exports.
struct StatSheet {
    const char* command;
    const char* listKey;
    const char* estimateKey;
    int firstPlayer; ///< Its place in the roster; -1 for the team as a whole.
    int players;
    std::vector<Figure> figures;
};

std::span<const StatSheet> StatSheets();

Json TeamsExport(const League& league);
Json StandingsExport(const League& league);
/// The free agents when there is no club.
Json RosterExport(const League& league, const Club* club);
/// A week of -1 stands for all weeks so far.
Json ScheduleExport(const League& league, Week week);
Json StatsExport(const League& league, Week week, const StatSheet& sheet);

Json ExportEstimates(const League& league);
Json PlayerCounts(const League& league);

} // namespace sandbox::franchise

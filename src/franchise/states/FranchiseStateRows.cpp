/*
 * Supplies the rows that pair the franchise state keys with their state factories, as a span over
 * a static array that stays valid for the whole run.
 */
#include "franchise/states/FranchiseStateRows.h"

#include "franchise/states/FranchiseStates.h"

namespace trelm {
namespace {

// The five tab keys share one class, which tells them apart by Key().
const StateRow kRows[] = {
    {EStateKey::FranchiseHome, MakeState<FranchiseHomeState>},
    {EStateKey::LeagueDetails, MakeState<LeagueDetailsState>},
    {EStateKey::LeagueToDo, MakeState<LeagueTabState>},
    {EStateKey::LeagueSchedule, MakeState<LeagueTabState>},
    {EStateKey::LeagueMembers, MakeState<LeagueTabState>},
    {EStateKey::LeagueMemberDetail, MakeState<LeagueTabState>},
    {EStateKey::LeagueExport, MakeState<LeagueTabState>},
};

} // namespace

std::span<const StateRow> FranchiseStateRows()
{
    return kRows;
}

} // namespace trelm

/*
 * Makes a new screen state for a key. Rows from the menu, the card-team mode and the franchise
 * leagues are merged into one map on the first request; after that, a request is a lookup and a
 * call to the maker found.
 */
#include "app/navigation/StateMachine.h"
#include "app/navigation/states/MenuStates.h"

#include "shell/StateRow.h"

#include "engine/core/Log.h"

#include "cardteam/states/CardTeamStateRows.h"
#include "franchise/states/FranchiseStateRows.h"

#include <map>

namespace trelm {

namespace {

/// The menu's own states; the card-team mode and the franchise leagues hand in theirs.
const StateRow kMenuRows[] = {
    {EStateKey::Menu, MakeState<MenuState>},
    {EStateKey::ProfileScreen, MakeState<ProfileScreenState>},
};

const std::map<EStateKey, StateMaker>& StateFactories()
{
    static const std::map<EStateKey, StateMaker> factories = [] {
        std::map<EStateKey, StateMaker> table;
        for (const std::span<const StateRow> rows :
             {std::span<const StateRow>(kMenuRows), CardTeamStateRows(), FranchiseStateRows()}) {
            for (const StateRow& row : rows) {
                // emplace leaves an existing entry alone, so for a shared key the menu's row wins
                // over the card-team's, and that one over the franchise's.
                if (!table.emplace(row.key, row.make).second)
                    engine::log::Error("StateFactory: state key {0} is given twice; the first row is kept",
                                       engine::EnumName(row.key));
            }
        }
        return table;
    }();
    return factories;
}

} // namespace

std::unique_ptr<BaseState> CreateState(EStateKey key)
{
    // The maker is handed the key too, so one maker can serve several keys.
    const auto factory = StateFactories().find(key);
    return factory == StateFactories().end() ? nullptr : factory->second(key);
}

} // namespace trelm

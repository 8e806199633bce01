#pragma once

#include "shell/BaseState.h"

#include <memory>

namespace trelm {

/// Makes the state of a key.
using StateMaker = std::unique_ptr<BaseState> (*)(EStateKey key);

/// A row of the state table: a key and what makes its state. Each feature keeps the rows of its own states, and the
/// app's state factory takes them all.
struct StateRow {
    EStateKey key;
    StateMaker make;
};

template <typename State>
std::unique_ptr<BaseState> MakeState(EStateKey key)
{
    return std::make_unique<State>(key);
}

} // namespace trelm

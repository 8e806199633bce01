#pragma once

#include "shell/StateRow.h"

#include <span>

namespace trelm {

/// The card-team mode's rows of the state table.
std::span<const StateRow> CardTeamStateRows();

} // namespace trelm

#pragma once

#include "shell/StateRow.h"

#include <span>

namespace trelm {

/// The franchise leagues' rows of the state table.
std::span<const StateRow> FranchiseStateRows();

} // namespace trelm

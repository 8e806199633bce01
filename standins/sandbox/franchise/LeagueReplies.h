#pragma once

#include "sandbox/franchise/League.h"

namespace sandbox::franchise {

/// A league's entry in the viewer's league list.
Json ListEntry(const League& league, const Member& viewer, Time now);

/// Everything that the league screens show, as the viewer may see it.
Json Hub(const League& league, const Member& viewer);

} // namespace sandbox::franchise

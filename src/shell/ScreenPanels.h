#pragma once

#include "engine/json/Enum.h"

namespace trelm {

/// The menu-level screens.
NAMED_ENUM(MenuActions, HomeScreen, Korbit, ManageFranchise, ProfileScreen);

/// The card-team panels that the states turn on and off.
NAMED_ENUM(BottomActions, Auction, Binder, Sets, Packs, PlayerDetailsPanel, RewardScreen);

} // namespace trelm

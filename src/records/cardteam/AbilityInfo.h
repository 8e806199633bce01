#pragma once

#include "records/Response.h"

namespace trelm {

/// The player-ability data of the card-team mode. The app holds it and keeps it in the response cache, and reads
/// none of it.
struct AbilityInfo : iBaseResponseValue {};

} // namespace trelm

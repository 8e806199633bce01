#pragma once

#include "gateway/protocol/Environment.h"
#include "gateway/signin/AccountRecords.h"

namespace trelm {

/// The personas that can be played: for each configured platform, in the environment's order, the account's first
/// active persona of that platform's namespace. The container's list stays absent when the account lists none.
PersonaResponse FilterValidPersona(const PersonaResponse& actualResponse, const Environment& environment);

} // namespace trelm

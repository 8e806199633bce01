#pragma once

#include "driver/Script.h"

#include <cstdint>
#include <iosfwd>

namespace driver {

/// Plays seeded random steps as a restless person would: taps on whatever control is reachable, drags, the wheel,
/// Back, pause and resume, with a fault armed at the sandbox now and then. After each step the app must be healthy
/// and its busy overlay must not stay up; nor may a screen stay on which no named control can be reached, as on a
/// sheet left lying over all the others. The same seed plays the same steps.
///
/// A popup over the busy overlay, such as one that tells an action's outcome and waits for its OK, is no hang: the
/// monkey acts on what it offers.
///
/// Gives the step that failed, or 0; says the seed and the step on `out`. A quit app is started again. The host's
/// `afterStep` runs between steps and while the overlay is up, to play the person at the browser.
/// Whether the busy overlay is up with nothing that a person can reach above it.
bool IsHeldByOverlay(const Driver& driver);

int PlayMonkey(Driver& driver, ScriptHost& host, std::uint32_t seed, int steps, std::ostream& out);

} // namespace driver

#pragma once

#include "sdk/bridge/Types.h"

#include <string_view>

/// AES-256-GCM under a key that is derived, for each message anew, from a seed and a random salt.
namespace native::cipher {

std::string RandomBytes(std::size_t count);

/// Throws `Failure`.
std::string Seal(std::string_view seed, std::string_view plain);

/// Absent when the seed is another or the message was changed.
velk::Text Open(std::string_view seed, std::string_view sealed);

} // namespace native::cipher

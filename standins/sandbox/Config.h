#pragma once

#include "sandbox/core/Json.h"

#include <string>

namespace sandbox {

/// The app's configuration for a sandbox at that origin: the environment record and the other services' addresses.
Json ConfigFor(const std::string& origin);

} // namespace sandbox

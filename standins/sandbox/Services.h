#pragma once

#include "sandbox/core/Service.h"

#include <memory>
#include <vector>

namespace sandbox {

/// Every service of the sandbox, in its first state.
std::vector<std::unique_ptr<Service>> MakeServices(Router& router);

} // namespace sandbox

#pragma once

#include <nlohmann/json_fwd.hpp>

namespace sandbox {

/// Only declared here; a file that looks inside one includes <nlohmann/json.hpp>.
using Json = nlohmann::ordered_json;

} // namespace sandbox

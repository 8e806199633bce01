#pragma once

#include "engine/json/Enum.h"

namespace trelm {

/// The kind of gateway: built-in dummy replies, the test servers or the production servers.
NAMED_ENUM(ServerType, LocalStatic, RemoteIntermediate, RemoteProduction);

} // namespace trelm

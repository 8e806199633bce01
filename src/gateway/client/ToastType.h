#pragma once

#include "engine/json/Enum.h"

namespace trelm {

/// The kinds of toast, for the widget kit and for the gateway's messages alike.
NAMED_ENUM(ToastType, None, Success, Warning, Error);

} // namespace trelm

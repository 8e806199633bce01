#pragma once

#include "engine/json/Enum.h"

namespace trelm {

/// How a toast looks: its colour and icon.
NAMED_ENUM(ToastType, None, Success, Warning, Error);

} // namespace trelm

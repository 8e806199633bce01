#pragma once

#include "sdk/bridge/Types.h"

/// The name and version that the foundation library reports.
namespace velk::foundation::ConfigBinding {

Text getPackageName();
Text getPackageVersion();

} // namespace velk::foundation::ConfigBinding

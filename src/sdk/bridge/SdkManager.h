#pragma once

#include "sdk/bridge/Hub.h"

/// Brings the native SDK up. The hub is then pumped once a frame: `idle`, then `invokeCallbacks`.
namespace velk::SdkManager {

/// Each call makes a hub of its own. Throws `MissingEntry` without the foundation library.
std::shared_ptr<foundation::IHub> StartSdk(const Maybe<foundation::HubConfig>& config,
                                           const std::vector<std::string>& moduleList = {});

/// Does nothing: the SDK's objects go with their wrappers, the services best before their hub.
inline void StopSdk() {}

/// Does nothing on a device.
inline void SetupEditor(const std::vector<std::string>& /*moduleList*/) {}

} // namespace velk::SdkManager

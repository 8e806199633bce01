/*
 * Prepares the shared heap, the callbacks and the object store before creating the hub, whose
 * creation already sends a configuration block across and returns a handle.
 */
#include "sdk/bridge/SdkManager.h"

#include "sdk/bridge/codec/BridgeAllocator.h"
#include "sdk/bridge/interop/CallbackHelper.h"
#include "sdk/bridge/interop/ObjectStore.h"

namespace velk {

std::shared_ptr<foundation::IHub> SdkManager::StartSdk(const Maybe<foundation::HubConfig>& config,
                                                       const std::vector<std::string>& /*moduleList*/)
{
    BridgeAllocator::Setup();
    CallbackHelper::Setup();
    ObjectStore::Init();
    return foundation::Hub::create(config);
}

} // namespace velk

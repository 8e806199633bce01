#include "sdk/identity/IdentityServiceService.h"

#include "sdk/bridge/interop/Call.h"
#include "sdk/foundation/network/Rpc.h"

namespace velk::kivoid::grpc::model {

std::shared_ptr<IIdentityServiceService>
IIdentityServiceService::createService(const std::shared_ptr<foundation::IHub>& hub)
{
    return Create<"velk_kivoid_grpc_model_IIdentityServiceService_createService_0", IIdentityServiceService>(hub);
}

std::shared_ptr<IIdentityServiceService>
IIdentityServiceService::createService(const std::shared_ptr<foundation::IHub>& hub,
                                       const Maybe<foundation::INetworkService::CertificateInfo>& serviceSpecificCert)
{
    return Create<"velk_kivoid_grpc_model_IIdentityServiceService_createService_1", IIdentityServiceService>(
        hub, serviceSpecificCert);
}

std::shared_ptr<IIdentityServiceService>
IIdentityServiceService::createService(const std::shared_ptr<foundation::IHub>& hub,
                                       const std::shared_ptr<foundation::IRpcNetworkHandler>& networkHandler)
{
    return Create<"velk_kivoid_grpc_model_IIdentityServiceService_createService_2", IIdentityServiceService>(
        hub, networkHandler);
}

Text IIdentityServiceService::getIdentityServiceServiceId()
{
    return Call<"velk_kivoid_grpc_model_IIdentityServiceService_getIdentityServiceServiceId", Text>();
}

} // namespace velk::kivoid::grpc::model

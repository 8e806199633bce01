#include "native/identity/IdentityClient.h"

#include "sdk/foundation/network/NetworkService.h"

namespace native::identity {
namespace {

using velk::foundation::INetworkService;

} // namespace

#define ENTRY(operation, ...) VELK_ENTRY(velk_kivoid_grpc_model_IIdentityServiceService_##operation, __VA_ARGS__)

ENTRY(createService_0, Creator<Client>);
ENTRY(createService_1, [](Handle handle, Hub& hub, const Maybe<INetworkService::CertificateInfo>&) {
    return Creator<Client>(handle, hub);
});
ENTRY(createService_2, [](Handle handle, Hub& hub, Handle) { return Creator<Client>(handle, hub); });
ENTRY(destroy, Destroyer<Client>);
ENTRY(getIdentityServiceServiceId, [] { return Text("velk::kivoid::grpc::model::IdentityServiceService"); });

VELK_ENTRY(velk_kivoid_grpc_model_getPackageNameBinding, [] { return Text("velk.kivoid.grpc.model"); });
VELK_ENTRY(velk_kivoid_grpc_model_getPackageVersionBinding, [] { return Text(VELK_VERSION); });

} // namespace native::identity

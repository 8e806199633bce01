#pragma once

#include "sdk/bridge/Callback.h"
#include "sdk/bridge/Error.h"
#include "sdk/bridge/Hub.h"
#include "sdk/foundation/network/ClientContext.h"
#include "sdk/foundation/network/NetworkService.h"
#include "sdk/identity/Calls.h"
#include "sdk/identity/messages/Delete.h"
#include "sdk/identity/messages/Get.h"
#include "sdk/identity/messages/Migrate.h"
#include "sdk/identity/messages/Post.h"
#include "sdk/identity/messages/Put.h"

namespace velk::foundation {
class IRpcNetworkHandler;
} // namespace velk::foundation

namespace velk::kivoid::grpc::model {

/// The client of the account-identity service, whose calls the authentication library makes.
///
///     caller --getPid(request, callback, context)--> request block, token, context block --> native entry
///        ^                                                                                      | later
///        '-- action(response, error) <-- result read, its blocks freed <-- hub.invokeCallbacks(group)
///
/// A call returns at once; its blocks become the library's, and the callback lives until the library releases
/// its token, whether or not the client still does. The action runs on the thread that pumps the hub.
class IIdentityServiceService : public Wrapper<"velk_kivoid_grpc_model_IIdentityServiceService_destroy"> {
public:
    static constexpr const char* kIdentityServiceServiceId = "velk::kivoid::grpc::model::IdentityServiceService";
    static constexpr const char* kServiceId = kIdentityServiceServiceId;
    static constexpr const char* kDiscoveryEndpointConfig = "velk.kivoid.grpc.model";

    using Wrapper::Wrapper;

    // Each may be given nothing, which crosses as 0; a client comes back in every case.
    static std::shared_ptr<IIdentityServiceService> createService(const std::shared_ptr<foundation::IHub>& hub);
    static std::shared_ptr<IIdentityServiceService>
    createService(const std::shared_ptr<foundation::IHub>& hub,
                  const Maybe<foundation::INetworkService::CertificateInfo>& serviceSpecificCert);
    static std::shared_ptr<IIdentityServiceService>
    createService(const std::shared_ptr<foundation::IHub>& hub,
                  const std::shared_ptr<foundation::IRpcNetworkHandler>& networkHandler);

    static Text getIdentityServiceServiceId();

    // One call for each of the service's operations. The callback must have an action: without one, the call
    // throws `std::invalid_argument` before anything is written. An absent request or context crosses as 0.
#define VELK_IDENTITY_DECLARE_CALL(operation, Operation)                                                               \
    void operation(const Maybe<Operation##Request>& request,                                                           \
                   const Callback<Operation##Response, foundation::Error>& callback,                                   \
                   const Maybe<foundation::ClientContext>& context);
    VELK_IDENTITY_CALLS(VELK_IDENTITY_DECLARE_CALL)
#undef VELK_IDENTITY_DECLARE_CALL
};

} // namespace velk::kivoid::grpc::model

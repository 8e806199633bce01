#include "native/core/Entry.h"
#include "native/foundation/Director.h"
#include "sdk/foundation/network/Rpc.h"

namespace native {
namespace {

using Certificate = velk::foundation::INetworkService::CertificateInfo;
using velk::foundation::GrpcCompressionOption;
using velk::foundation::IRpcNetworkHandler;

/// Holds what remote calls to one base address would run with. No peer speaks our streams here, so none opens.
struct RpcHandler : Object {
    RpcHandler(Hub& hub, Text url, Maybe<Certificate> certificateInfo)
        : Object(hub), baseUrl(std::move(url)), certificate(std::move(certificateInfo))
    {
    }

    const Text baseUrl;
    Maybe<Certificate> certificate;
    Maybe<GrpcCompressionOption> compression = GrpcCompressionOption{};
};

/// A hub's default certificate, and the handler that it keeps for each base address.
struct Network : Object {
    using Object::Object;

    std::shared_ptr<RpcHandler> HandlerFor(const Text& baseUrl, const Maybe<Certificate>& certificateInfo)
    {
        if (!baseUrl || baseUrl->empty())
            throw Failure(Code::INVALID_ARGUMENT, "A handler needs a base address");
        auto& handler = handlers[*baseUrl];
        if (!handler)
            handler = std::make_shared<RpcHandler>(hub(), baseUrl, certificateInfo ? certificateInfo : certificate);
        return handler;
    }

    Maybe<Certificate> certificate;
    std::map<std::string, std::shared_ptr<RpcHandler>> handlers;
};

/// A streaming call's context, which its maker ends.
struct StreamContext : Object {
    using Object::Object;

    bool isValid = true;
};

} // namespace

VELK_ENTRY(velk_foundation_IHub_getNetworkService, ServiceGetter<Network>);
VELK_ENTRY(velk_foundation_NetworkService_getService, ServiceGetter<Network>);

#define ENTRY(operation, ...) VELK_ENTRY(velk_foundation_INetworkService_##operation, __VA_ARGS__)

ENTRY(destroy, Destroyer<Network>);
ENTRY(getDefaultCertificateInfo, [](Network& self) { return self.certificate; });
ENTRY(setDefaultCertificateInfo, [](Network& self, Maybe<Certificate> info) { self.certificate = std::move(info); });
ENTRY(getRpcNetworkHandler, [](Network& self, const Text& baseUrl, const Maybe<Certificate>& info) {
    return self.HandlerFor(baseUrl, info);
});
// A configuration names its base address in the hub's remote configuration, under its key.
ENTRY(getRpcNetworkHandlerWithConfiguration, [](Network& self, const std::string& key, const Maybe<Certificate>& info) {
    return self.HandlerFor(self.hub().Service<Director>().Value(key), info);
});
ENTRY(createCustomRpcNetworkHandler, [](Network& self, Text baseUrl, Maybe<Certificate> info) {
    return std::make_shared<RpcHandler>(self.hub(), std::move(baseUrl), info ? std::move(info) : self.certificate);
});
ENTRY(idle, [](Network&) {});

#undef ENTRY
#define ENTRY(operation, ...) VELK_ENTRY(velk_foundation_IRpcNetworkHandler_##operation, __VA_ARGS__)

ENTRY(destroy, Destroyer<RpcHandler>);
ENTRY(isPendingUpdate, [](RpcHandler&) { return false; });
ENTRY(openStream, [](RpcHandler&, const Text& /*relativeUrl*/, Handle /*delegator*/, const Maybe<Error>& /*error*/) {
    return IRpcNetworkHandler::kInvalidStreamId;
});
// With no stream open, the data goes nowhere.
ENTRY(sendData, [](RpcHandler&, std::int32_t /*streamId*/, const entry::RawBlock& /*data*/,
                   const Maybe<Error>& /*error*/) { return IRpcNetworkHandler::kInvalidStreamId; });
ENTRY(onReceiveDataError, [](RpcHandler&, const Maybe<Error>& /*error*/) {});
ENTRY(closeStream, [](RpcHandler&, std::int32_t /*streamId*/, Handle /*delegator*/) {});
ENTRY(getCertificateInfo, [](RpcHandler& self) { return self.certificate; });
ENTRY(getBaseUrl, [](RpcHandler& self) { return self.baseUrl; });
ENTRY(setGrpcCompressionOption,
      [](RpcHandler& self, Maybe<GrpcCompressionOption> option) { self.compression = option; });
ENTRY(getGrpcCompressionOption, [](RpcHandler& self) { return self.compression; });
ENTRY(idle, [](RpcHandler&) {});
ENTRY(getHub, [](RpcHandler& self) { return self.hub().Shared(&self.hub()); });

#undef ENTRY
#define ENTRY(operation, ...) VELK_ENTRY(velk_foundation_RpcNetworkDelegator_##operation, __VA_ARGS__)

// The program makes delegators and interceptors around handles of its own; no stream ever had one here.
ENTRY(destroy, [](Handle) {});
ENTRY(getNetworkHandler, [](Handle) { return Handle{}; });
ENTRY(getStreamId, [](Handle) { return IRpcNetworkHandler::kInvalidStreamId; });
ENTRY(reportHeaderReceived, [](Handle, const Text& /*header*/, std::uint32_t /*size*/) {});
ENTRY(reportDataReceived, [](Handle, const entry::RawBlock& /*data*/, const Maybe<Error>& /*error*/) {});
VELK_ENTRY(velk_foundation_RpcInterceptorBase_destroy, [](Handle) {});

#undef ENTRY
#define ENTRY(operation, ...) VELK_ENTRY(velk_foundation_StreamContext_##operation, __VA_ARGS__)

ENTRY(create, [](Handle handle, const std::shared_ptr<Hub>& hub) {
    (hub ? std::make_shared<StreamContext>(*hub) : std::make_shared<StreamContext>())->Register(handle);
    return handle;
});
ENTRY(destroy, Destroyer<StreamContext>);
ENTRY(isValid, [](StreamContext& self) { return self.isValid; });
ENTRY(finish, [](StreamContext& self) { self.isValid = false; });
ENTRY(cancel, [](StreamContext& self) { self.isValid = false; });

} // namespace native

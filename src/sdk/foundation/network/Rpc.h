#pragma once

#include "sdk/bridge/Error.h"
#include "sdk/foundation/network/ClientContext.h"
#include "sdk/foundation/network/NetworkService.h"

#include <span>

namespace velk::foundation {

class RpcNetworkDelegator;

/// Opens, feeds and closes the streams of remote calls to one base address.
class IRpcNetworkHandler : public Wrapper<"velk_foundation_IRpcNetworkHandler_destroy"> {
public:
    static constexpr std::int32_t kInvalidStreamId = -1;

    using Wrapper::Wrapper;

    bool isPendingUpdate() const;

    // `error` crosses one way.
    std::int32_t openStream(const Text& relativeUrl, const std::shared_ptr<RpcNetworkDelegator>& delegator,
                            const Maybe<Error>& error);
    /// The bytes cross as one block, and their count beside it is the size that the native side is given.
    std::int32_t sendData(std::int32_t streamId, std::span<const std::uint8_t> pData, const Maybe<Error>& error);

    void onReceiveDataError(const Maybe<Error>& error);
    void closeStream(std::int32_t streamId, const std::shared_ptr<RpcNetworkDelegator>& delegator);
    Maybe<INetworkService::CertificateInfo> getCertificateInfo() const;
    Text getBaseUrl() const;
    void setGrpcCompressionOption(const Maybe<GrpcCompressionOption>& compressionOption);
    Maybe<GrpcCompressionOption> getGrpcCompressionOption() const;
    void idle();
    std::shared_ptr<IHub> getHub() const;
};

/// The party to one stream, which is told what arrives on it.
class RpcNetworkDelegator : public Wrapper<"velk_foundation_RpcNetworkDelegator_destroy"> {
public:
    using Wrapper::Wrapper;

    std::shared_ptr<IRpcNetworkHandler> getNetworkHandler() const;
    std::int32_t getStreamId() const;
    void reportHeaderReceived(const Text& headerBuffer, std::uint32_t headerBufferSize);
    /// As `sendData`: the block and its true size.
    void reportDataReceived(std::span<const std::uint8_t> dataBuffer, const Maybe<Error>& error);
};

/// A native interceptor of remote calls.
class RpcInterceptorBase : public Wrapper<"velk_foundation_RpcInterceptorBase_destroy"> {
public:
    using Wrapper::Wrapper;
};

/// Lets its maker end a streaming call.
class StreamContext : public Wrapper<"velk_foundation_StreamContext_destroy"> {
public:
    using Wrapper::Wrapper;

    static std::shared_ptr<StreamContext> create(const std::shared_ptr<IHub>& hub);

    bool isValid() const;
    void finish();
    void cancel();
};

} // namespace velk::foundation

#include "sdk/foundation/network/Rpc.h"

#include "sdk/bridge/interop/Call.h"

namespace velk::foundation {

bool IRpcNetworkHandler::isPendingUpdate() const
{
    return Call<"velk_foundation_IRpcNetworkHandler_isPendingUpdate", bool>(m_handle);
}

std::int32_t IRpcNetworkHandler::openStream(const Text& relativeUrl,
                                            const std::shared_ptr<RpcNetworkDelegator>& delegator,
                                            const Maybe<Error>& error)
{
    return Call<"velk_foundation_IRpcNetworkHandler_openStream", std::int32_t>(m_handle, relativeUrl, delegator, error);
}

std::int32_t IRpcNetworkHandler::sendData(std::int32_t streamId, std::span<const std::uint8_t> pData,
                                          const Maybe<Error>& error)
{
    return Call<"velk_foundation_IRpcNetworkHandler_sendData", std::int32_t>(m_handle, streamId, pData, error);
}

void IRpcNetworkHandler::onReceiveDataError(const Maybe<Error>& error)
{
    Call<"velk_foundation_IRpcNetworkHandler_onReceiveDataError">(m_handle, error);
}

void IRpcNetworkHandler::closeStream(std::int32_t streamId, const std::shared_ptr<RpcNetworkDelegator>& delegator)
{
    Call<"velk_foundation_IRpcNetworkHandler_closeStream">(m_handle, streamId, delegator);
}

Maybe<INetworkService::CertificateInfo> IRpcNetworkHandler::getCertificateInfo() const
{
    return Call<"velk_foundation_IRpcNetworkHandler_getCertificateInfo", INetworkService::CertificateInfo>(m_handle);
}

Text IRpcNetworkHandler::getBaseUrl() const
{
    return Call<"velk_foundation_IRpcNetworkHandler_getBaseUrl", Text>(m_handle);
}

void IRpcNetworkHandler::setGrpcCompressionOption(const Maybe<GrpcCompressionOption>& compressionOption)
{
    Call<"velk_foundation_IRpcNetworkHandler_setGrpcCompressionOption">(m_handle, compressionOption);
}

Maybe<GrpcCompressionOption> IRpcNetworkHandler::getGrpcCompressionOption() const
{
    return Call<"velk_foundation_IRpcNetworkHandler_getGrpcCompressionOption", GrpcCompressionOption>(m_handle);
}

void IRpcNetworkHandler::idle()
{
    Call<"velk_foundation_IRpcNetworkHandler_idle">(m_handle);
}

std::shared_ptr<IHub> IRpcNetworkHandler::getHub() const
{
    return Call<"velk_foundation_IRpcNetworkHandler_getHub", IHub>(m_handle);
}

std::shared_ptr<IRpcNetworkHandler> RpcNetworkDelegator::getNetworkHandler() const
{
    return Call<"velk_foundation_RpcNetworkDelegator_getNetworkHandler", IRpcNetworkHandler>(m_handle);
}

std::int32_t RpcNetworkDelegator::getStreamId() const
{
    return Call<"velk_foundation_RpcNetworkDelegator_getStreamId", std::int32_t>(m_handle);
}

void RpcNetworkDelegator::reportHeaderReceived(const Text& headerBuffer, std::uint32_t headerBufferSize)
{
    Call<"velk_foundation_RpcNetworkDelegator_reportHeaderReceived">(m_handle, headerBuffer, headerBufferSize);
}

void RpcNetworkDelegator::reportDataReceived(std::span<const std::uint8_t> dataBuffer, const Maybe<Error>& error)
{
    Call<"velk_foundation_RpcNetworkDelegator_reportDataReceived">(m_handle, dataBuffer, error);
}

std::shared_ptr<StreamContext> StreamContext::create(const std::shared_ptr<IHub>& hub)
{
    return Create<"velk_foundation_StreamContext_create", StreamContext>(hub);
}

bool StreamContext::isValid() const
{
    return Call<"velk_foundation_StreamContext_isValid", bool>(m_handle);
}

void StreamContext::finish()
{
    Call<"velk_foundation_StreamContext_finish">(m_handle);
}

void StreamContext::cancel()
{
    Call<"velk_foundation_StreamContext_cancel">(m_handle);
}

} // namespace velk::foundation

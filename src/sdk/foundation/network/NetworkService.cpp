#include "sdk/foundation/network/NetworkService.h"

#include "sdk/bridge/interop/Call.h"
#include "sdk/foundation/network/Rpc.h"

namespace velk::foundation {

Maybe<INetworkService::CertificateInfo> INetworkService::getDefaultCertificateInfo() const
{
    return Call<"velk_foundation_INetworkService_getDefaultCertificateInfo", CertificateInfo>(m_handle);
}

void INetworkService::setDefaultCertificateInfo(const Maybe<CertificateInfo>& certInfo)
{
    Call<"velk_foundation_INetworkService_setDefaultCertificateInfo">(m_handle, certInfo);
}

std::shared_ptr<IRpcNetworkHandler> INetworkService::getRpcNetworkHandler(const Text& baseUrl,
                                                                          const Maybe<CertificateInfo>& certInfo)
{
    return Call<"velk_foundation_INetworkService_getRpcNetworkHandler", IRpcNetworkHandler>(m_handle, baseUrl,
                                                                                            certInfo);
}

std::shared_ptr<IRpcNetworkHandler>
INetworkService::getRpcNetworkHandlerWithConfiguration(const Text& configurationKey,
                                                       const Maybe<CertificateInfo>& certInfo)
{
    return Call<"velk_foundation_INetworkService_getRpcNetworkHandlerWithConfiguration", IRpcNetworkHandler>(
        m_handle, configurationKey, certInfo);
}

std::shared_ptr<IRpcNetworkHandler>
INetworkService::createCustomRpcNetworkHandler(const Text& baseUrl, const Maybe<CertificateInfo>& certInfo)
{
    return Call<"velk_foundation_INetworkService_createCustomRpcNetworkHandler", IRpcNetworkHandler>(m_handle, baseUrl,
                                                                                                     certInfo);
}

void INetworkService::idle()
{
    Call<"velk_foundation_INetworkService_idle">(m_handle);
}

std::shared_ptr<INetworkService> NetworkService::getService(const std::shared_ptr<IHub>& hub)
{
    return Call<"velk_foundation_NetworkService_getService", INetworkService>(hub);
}

} // namespace velk::foundation

#pragma once

#include "sdk/bridge/Hub.h"

namespace velk::foundation {

class IRpcNetworkHandler;

/// Holds the default certificate and hands out the handlers that remote calls run over.
class INetworkService : public Wrapper<"velk_foundation_INetworkService_destroy"> {
public:
    struct CertificateInfo {
        Text certificate;
        Text certificateKey;
    };

    using Wrapper::Wrapper;

    Maybe<CertificateInfo> getDefaultCertificateInfo() const;
    void setDefaultCertificateInfo(const Maybe<CertificateInfo>& certInfo);
    std::shared_ptr<IRpcNetworkHandler> getRpcNetworkHandler(const Text& baseUrl,
                                                             const Maybe<CertificateInfo>& certInfo);
    std::shared_ptr<IRpcNetworkHandler> getRpcNetworkHandlerWithConfiguration(const Text& configurationKey,
                                                                              const Maybe<CertificateInfo>& certInfo);
    std::shared_ptr<IRpcNetworkHandler> createCustomRpcNetworkHandler(const Text& baseUrl,
                                                                      const Maybe<CertificateInfo>& certInfo);
    void idle();
};

namespace NetworkService {
std::shared_ptr<INetworkService> getService(const std::shared_ptr<IHub>& hub);
} // namespace NetworkService

} // namespace velk::foundation

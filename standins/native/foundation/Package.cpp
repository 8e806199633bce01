#include "native/core/Entry.h"

namespace native {
namespace {

template <const char* domain>
constexpr auto Domain = [] { return std::string(domain); };

} // namespace

VELK_ENTRY(velk_foundation_getPackageNameBinding, [] { return std::string("VelkFoundation"); });
VELK_ENTRY(velk_foundation_getPackageVersionBinding, [] { return std::string(VELK_VERSION); });

VELK_ENTRY(velk_foundation_FoundationError_getDomain, Domain<kFoundationDomain>);
VELK_ENTRY(velk_foundation_GrpcStatusError_getDomain, Domain<kGrpcStatusDomain>);
VELK_ENTRY(velk_foundation_SocketError_getDomain, Domain<kSocketDomain>);
VELK_ENTRY(velk_foundation_HttpError_getDomain, Domain<kHttpDomain>);
VELK_ENTRY(velk_foundation_SslError_getDomain, Domain<kSslDomain>);

} // namespace native

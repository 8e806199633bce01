/*
 * Answers the bindings that ask for the authentication package's name and its version.
 */
#include "native/core/Entry.h"

namespace native {

VELK_ENTRY(velk_authentication_getPackageNameBinding, [] { return std::string("velk-authentication"); });
VELK_ENTRY(velk_authentication_getPackageVersionBinding, [] { return std::string(VELK_VERSION); });

} // namespace native

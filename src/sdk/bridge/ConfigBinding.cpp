/*
 * Fetches the foundation library's package name and version as texts, asking the native side again
 * on every call.
 */
#include "sdk/bridge/ConfigBinding.h"

#include "sdk/bridge/interop/Call.h"

namespace velk::foundation {

Text ConfigBinding::getPackageName()
{
    return Call<"velk_foundation_getPackageNameBinding", Text>();
}

Text ConfigBinding::getPackageVersion()
{
    return Call<"velk_foundation_getPackageVersionBinding", Text>();
}

} // namespace velk::foundation

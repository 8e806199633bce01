#include "sdk/authentication/Errors.h"
#include "sdk/bridge/interop/Call.h"

namespace velk::authentication {

Text ConfigBinding::getPackageName()
{
    return Call<"velk_authentication_getPackageNameBinding", Text>();
}

Text ConfigBinding::getPackageVersion()
{
    return Call<"velk_authentication_getPackageVersionBinding", Text>();
}

} // namespace velk::authentication

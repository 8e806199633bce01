#include "sdk/identity/ConfigBinding.h"

#include "sdk/bridge/interop/Call.h"

namespace velk::kivoid::grpc::model {

Text ConfigBinding::getPackageName()
{
    return Call<"velk_kivoid_grpc_model_getPackageNameBinding", Text>();
}

Text ConfigBinding::getPackageVersion()
{
    return Call<"velk_kivoid_grpc_model_getPackageVersionBinding", Text>();
}

} // namespace velk::kivoid::grpc::model

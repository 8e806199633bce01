#pragma once

#include "sdk/bridge/Types.h"

/// The name and version of the identity model that the authentication library serves.
namespace velk::kivoid::grpc::model::ConfigBinding {

Text getPackageName();
Text getPackageVersion();

} // namespace velk::kivoid::grpc::model::ConfigBinding

#pragma once

#include "sdk/bridge/Types.h"

/// The requests and responses of the identity service's migrate calls.
/// A member is one slot of the message's block, in order; a message without members crosses as no block at all.
namespace velk::kivoid::grpc::model {

struct MigrateUserExternalRefByUserPidRequest {
    Text externalRefType;
    Text excludeExternalRefValue;
    Text versionIdentity;
    Text ostrumAdminuserid;
    Text expandResults;
    Text pids;
};

struct MigrateUserExternalRefByUserPidResponse {};

} // namespace velk::kivoid::grpc::model

#pragma once

#include "sdk/bridge/Types.h"

/// The requests and responses of the identity service's delete calls.
/// A member is one slot of the message's block, in order; a message without members crosses as no block at all.
namespace velk::kivoid::grpc::model {

struct DeleteAuthenticatorLinksRequest {
    Text versionIdentity;
    Text ostrumAdminuserid;
    Text expandResults;
    Text pids;
    Text personas;
};

struct DeleteAuthenticatorLinksResponse {};

struct DeleteDeviceProfilePidRequest {
    Text ostrumAdminuserid;
    Text expandResults;
    Text versionIdentity;
    Text pids;
    Text deviceprofile;
};

struct DeleteDeviceProfilePidResponse {};

struct DeleteIndirectDeviceProfilePidRequest {
    Text ostrumAdminuserid;
    Text expandResults;
    Text pids;
};

struct DeleteIndirectDeviceProfilePidResponse {};

struct DeleteOptInPidRequest {
    Text versionIdentity;
    Text ostrumAdminuserid;
    Text expandResults;
    Text pids;
    Text optins;
};

struct DeleteOptInPidResponse {};

struct DeletePersonPidRequest {
    Text versionIdentity;
    Text ostrumAdminuserid;
    Text expandResults;
    Text pids;
    Text personas;
};

struct DeletePersonPidResponse {};

struct DeletePersonaRefRequest {
    Text ostrumAdminuserid;
    Text expandResults;
    Text versionIdentity;
    Text personas;
    Text externalref;
};

struct DeletePersonaRefResponse {};

struct DeletePersonaRefByIdRequest {
    Text ostrumAdminuserid;
    Text expandResults;
    Text versionIdentity;
    Text externalref;
};

struct DeletePersonaRefByIdResponse {};

struct DeletePidMobileLinkRequest {
    Text deviceID;
    Text platformType;
    Text idType;
    Text versionIdentity;
    Text ostrumAdminuserid;
    Text expandResults;
    Text pids;
};

struct DeletePidMobileLinkResponse {};

struct DeleteRelationshipRequest {
    Text versionIdentity;
    Text ostrumAdminuserid;
    Text expandResults;
    Text relationships;
};

struct DeleteRelationshipResponse {};

struct DeleteSecondaryEmailRequest {
    Text versionIdentity;
    Text ostrumAdminuserid;
    Text expandResults;
    Text pids;
};

struct DeleteSecondaryEmailResponse {};

struct DeleteSecurityStateRequest {
    Text pids;
    Text versionIdentity;
    Text ostrumAdminuserid;
    Text expandResults;
    Text users;
};

struct DeleteSecurityStateResponse {};

struct DeleteUserAttachedStatusRequest {
    Text versionIdentity;
    Text ostrumAdminuserid;
    Text expandResults;
    Text pids;
};

struct DeleteUserAttachedStatusResponse {};

struct DeleteUserExternalRefByIdPidRequest {
    Text versionIdentity;
    Text ostrumAdminuserid;
    Text expandResults;
    Text externalref;
};

struct DeleteUserExternalRefByIdPidResponse {};

struct DeleteUserExternalRefPidRequest {
    Text versionIdentity;
    Text ostrumAdminuserid;
    Text expandResults;
    Text pids;
    Text externalref;
};

struct DeleteUserExternalRefPidResponse {};

struct DeleteUserProfilePidRequest {
    Text versionIdentity;
    Text ostrumAdminuserid;
    Text expandResults;
    Text pids;
    Text category;
    Text entryid;
};

struct DeleteUserProfilePidResponse {};

struct DeleteUserTosPidRequest {
    Text ostrumAdminuserid;
    Text expandResults;
    Text tos;
};

struct DeleteUserTosPidResponse {};

} // namespace velk::kivoid::grpc::model

#pragma once

#include "sdk/identity/records/Accounts.h"
#include "sdk/identity/records/Consent.h"
#include "sdk/identity/records/Devices.h"
#include "sdk/identity/records/External.h"
#include "sdk/identity/records/Personas.h"
#include "sdk/identity/records/Security.h"

/// The requests and responses of the identity service's put calls.
/// A member is one slot of the message's block, in order; a message without members crosses as no block at all.
namespace velk::kivoid::grpc::model {

struct PutDirectPersonaPidRequest {
    Text versionIdentity;
    Text disableValidation;
    Text ostrumProfanitycheck;
    Text ostrumAdminuserid;
    Text expandResults;
    Text personas;
    Maybe<PutPersonaRequestType> content;
};

struct PutDirectPersonaPidResponse {
    Text content;
};

struct PutMachineProfileV2Request {
    Text versionIdentity;
    Text ostrumAdminuserid;
    Text expandResults;
    Text ostrumMachineprofileViaid;
    Text pids;
    Maybe<MachineProfileV2UpdateRequestType> content;
};

struct PutMachineProfileV2Response {
    Maybe<MachineProfileResponseType> content;
};

struct PutPersonaPidRequest {
    Text versionIdentity;
    Text disableValidation;
    Text ostrumProfanitycheck;
    Text ostrumAdminuserid;
    Text expandResults;
    Text pids;
    Text personas;
    Maybe<PutPersonaRequestType> content;
};

struct PutPersonaPidResponse {
    Text content;
};

struct PutPersonaRefRequest {
    Text externalRefType;
    Text externalRefValue;
    Text discoverable;
    Text externalAccountVisible;
    Text xboxLinkingStatus;
    Text xboxoneLinkingStatus;
    Text ps3LinkingStatus;
    Text ps4LinkingStatus;
    Text ps5LinkingStatus;
    Text stadiaLinkingStatus;
    Text ostrumAdminuserid;
    Text expandResults;
    Text versionIdentity;
    Text personas;
    Text externalref;
};

struct PutPersonaRefResponse {
    Maybe<PersonaExternalReference> content;
};

struct PutProgregCodeStatusRequest {
    Text versionIdentity;
    Text ostrumAdminuserid;
    Text expandResults;
    Text pids;
    Maybe<ProgregPutOneTimeCodeRequestType> content;
};

struct PutProgregCodeStatusResponse {
    Text content;
};

struct PutRelinkPersonaRequest {
    Text targetUserId;
    Text versionIdentity;
    Text ostrumAdminuserid;
    Text expandResults;
    Text personas;
};

struct PutRelinkPersonaResponse {
    Text content;
};

struct PutResetPasswordPidRequest {
    Text versionIdentity;
    Text expirationTime;
    Text sendEmail;
    Text ostrumAdminuserid;
    Text expandResults;
    Text pids;
};

struct PutResetPasswordPidResponse {};

struct PutResetUserRequest {
    Text versionIdentity;
    Text ostrumAdminuserid;
    Text expandResults;
    Text pids;
};

struct PutResetUserResponse {};

struct PutSecondaryEmailRequest {
    Text versionIdentity;
    Text ostrumAdminuserid;
    Text expandResults;
    Text pids;
    Maybe<SecondaryEmailRequestType> content;
};

struct PutSecondaryEmailResponse {
    Maybe<SecondaryEmailType> content;
};

struct PutTwofactorStatusRequest {
    Text versionIdentity;
    Text ostrumAdminuserid;
    Text expandResults;
    Text pids;
    Maybe<TwoFactorStatusType> content;
};

struct PutTwofactorStatusResponse {
    Text content;
};

struct PutUserAttachedStatusRequest {
    Text versionIdentity;
    Text ostrumAdminuserid;
    Text expandResults;
    Text pids;
    Maybe<SingleUserAttachedStatusType> content;
};

struct PutUserAttachedStatusResponse {
    Maybe<SingleUserAttachedStatusType> content;
};

struct PutUserExternalRefPidRequest {
    Text versionIdentity;
    Text ostrumAdminuserid;
    Text expandResults;
    Text pids;
    Text externalref;
    Maybe<ExternalReferenceRequestType> content;
};

struct PutUserExternalRefPidResponse {
    Text content;
};

struct PutUserPhoneNumberRequest {
    Text versionIdentity;
    Text ostrumAdminuserid;
    Text expandResults;
    Text pids;
    Maybe<PidType> content;
};

struct PutUserPhoneNumberResponse {
    Maybe<PidUri> content;
};

struct PutUserPrivacySettingPidRequest {
    Text versionIdentity;
    Text source;
    Text ostrumAdminuserid;
    Text expandResults;
    Text pids;
};

struct PutUserPrivacySettingPidResponse {
    Maybe<PidPrivacySettingsType> content;
};

struct PutUserProfilePidRequest {
    Text ostrumAdminuserid;
    Text expandResults;
    Text pids;
    Text category;
    Text entryid;
    Maybe<PidProfileRequestType> content;
};

struct PutUserProfilePidResponse {
    Maybe<PidProfileEntryType> content;
};

} // namespace velk::kivoid::grpc::model

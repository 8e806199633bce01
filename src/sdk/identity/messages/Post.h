#pragma once

#include "sdk/identity/records/Accounts.h"
#include "sdk/identity/records/Consent.h"
#include "sdk/identity/records/Devices.h"
#include "sdk/identity/records/External.h"
#include "sdk/identity/records/Inventory.h"
#include "sdk/identity/records/Namespaces.h"
#include "sdk/identity/records/Personas.h"
#include "sdk/identity/records/Security.h"

/// The requests and responses of the identity service's post calls.
/// A member is one slot of the message's block, in order; a message without members crosses as no block at all.
namespace velk::kivoid::grpc::model {

struct PostAddressPidRequest {
    Text versionIdentity;
    Text pids;
    Maybe<AddressRequestType> content;
};

struct PostAddressPidResponse {
    Text content;
};

struct PostAuthenticatorLinksRequest {
    Text versionIdentity;
    Text ostrumAdminuserid;
    Text expandResults;
    Maybe<PidGamePersonaMappingType> content;
};

struct PostAuthenticatorLinksResponse {
    Maybe<PidGamePersonaMappingsType> content;
};

struct PostBulkPidPrivacySettingRequest {
    Text versionIdentity;
    Text ostrumAdminuserid;
    Text expandResults;
    Text source;
    Maybe<BulkPidPrivacySettingType> content;
};

struct PostBulkPidPrivacySettingResponse {
    Maybe<BulkPidIdNotFoundType> content;
};

struct PostClientMigrationRecordRequest {
    Text versionIdentity;
    Text ostrumAdminuserid;
    Text expandResults;
    Maybe<MultiClientMigrationRecordsType> content;
};

struct PostClientMigrationRecordResponse {
    Maybe<ClientMigrationRecordsType> content;
};

struct PostContactsOneTimeCodeByPidRequest {
    Text versionIdentity;
    Text ostrumAdminuserid;
    Text expandResults;
    Text pids;
    Maybe<ProgregOneTimeCodeType> content;
};

struct PostContactsOneTimeCodeByPidResponse {
    Text content;
};

struct PostContactsOneTimeCodeVerifyByPidRequest {
    Text clientId;
    Text versionIdentity;
    Text ostrumAdminuserid;
    Text expandResults;
    Text pids;
    Maybe<ProgregOneTimeCodeType> content;
};

struct PostContactsOneTimeCodeVerifyByPidResponse {};

struct PostCreatePidMobileLinkRequest {
    Text platformType;
    Text platformID;
    Text advertisedID;
    Text country;
    Text dob;
    Text versionIdentity;
    Text ostrumAdminuserid;
    Text expandResults;
    Text pids;
};

struct PostCreatePidMobileLinkResponse {
    Maybe<UserDeviceMappingType> content;
};

struct PostDecryptionRequest {
    Text versionIdentity;
    Text ostrumAdminuserid;
    Text expandResults;
    Maybe<CryptoType> content;
};

struct PostDecryptionResponse {
    Maybe<CryptoType> content;
};

struct PostDeviceProfilePidRequest {
    Text versionIdentity;
    Text ostrumAdminuserid;
    Text expandResults;
    Text pids;
    Maybe<DeviceProfileRequestType> content;
};

struct PostDeviceProfilePidResponse {
    Maybe<DeviceProfileType> content;
};

struct PostEncryptedTokenServiceRequest {
    Text expiration;
    Text signature;
    Text versionIdentity;
    Text ostrumAdminuserid;
    Text expandResults;
};

struct PostEncryptedTokenServiceResponse {
    Text content;
};

struct PostEncyptionRequest {
    Text versionIdentity;
    Text ostrumAdminuserid;
    Text expandResults;
    Maybe<CryptoType> content;
};

struct PostEncyptionResponse {
    Maybe<CryptoType> content;
};

struct PostFirstPartyRegistrationRequest {
    Text versionIdentity;
    Text ostrumAdminuserid;
    Text expandResults;
    Maybe<FirstPartyRegistrationType> content;
};

struct PostFirstPartyRegistrationResponse {};

struct PostGameBetasPreferenceRequest {
    Text versionIdentity;
    Text ostrumAdminuserid;
    Text expandResults;
    Text pids;
    Maybe<GameBetasPreferencesType> content;
};

struct PostGameBetasPreferenceResponse {};

struct PostGetEmailHashesRequest {
    Text versionIdentity;
    Text ostrumAdminuserid;
    Text expandResults;
    Maybe<OstrumIds> content;
};

struct PostGetEmailHashesResponse {
    Maybe<EmailHashMappingsType> content;
};

struct PostGetOstrumIDsV2Request {
    Text versionIdentity;
    Text ostrumAdminuserid;
    Text expandResults;
    Maybe<ProxyIds> content;
};

struct PostGetOstrumIDsV2Response {
    Maybe<ProxyIdMappingsType> content;
};

struct PostGetProxyIDsV2Request {
    Text versionIdentity;
    Text ostrumAdminuserid;
    Text expandResults;
    Maybe<OstrumIds> content;
};

struct PostGetProxyIDsV2Response {
    Maybe<ProxyIdMappingsType> content;
};

struct PostIndirectGetBulkAuthenticatorLinksRequest {
    Text versionIdentity;
    Text ostrumAdminuserid;
    Text expandResults;
    Maybe<BulkAuthenticatorLinksRequest> content;
};

struct PostIndirectGetBulkAuthenticatorLinksResponse {
    Maybe<PidInfosType> content;
};

struct PostIndirectGetBulkPersonaPidRequest {
    Text versionIdentity;
    Text ostrumAdminuserid;
    Text expandResults;
    Text includeUnderage;
    Text includeAnonymous;
    Maybe<PersonaSearchRequestType> content;
};

struct PostIndirectGetBulkPersonaPidResponse {
    Maybe<PersonaSearchResponseType> content;
};

struct PostIndirectGetBulkPidPersonaExtRefRequest {
    Text versionIdentity;
    Text ostrumAdminuserid;
    Text expandResults;
    Maybe<BulkPidPersonaExtRefRequest> content;
};

struct PostIndirectGetBulkPidPersonaExtRefResponse {
    Maybe<PidInfosType> content;
};

struct PostMachineProfileV2Request {
    Text versionIdentity;
    Text ostrumAdminuserid;
    Text expandResults;
    Text pids;
    Maybe<MachineProfileV2PostRequestType> content;
};

struct PostMachineProfileV2Response {
    Maybe<MachineProfileResponseType> content;
};

struct PostMachineProfileV2VerifyRequest {
    Text versionIdentity;
    Text ostrumAdminuserid;
    Text expandResults;
    Text tfaAppEnabled;
    Text pids;
    Maybe<MachineProfileV2PostRequestType> content;
};

struct PostMachineProfileV2VerifyResponse {
    Maybe<MachineProfileVerifyResponseType> content;
};

struct PostOneTimeCodeRequest {
    Text codeType;
    Text platformType;
    Text machineProfile;
    Text isResend;
    Text ostrumAdminuserid;
    Text expandResults;
    Text pids;
};

struct PostOneTimeCodeResponse {};

struct PostOneTimeCodeVerifyRequest {
    Text codeType;
    Text code;
    Text versionIdentity;
    Text platformType;
    Text machineProfile;
    Text ostrumAdminuserid;
    Text expandResults;
    Text pids;
};

struct PostOneTimeCodeVerifyResponse {
    Text authSecurityState;
    Text content;
};

struct PostOptInPidRequest {
    Text versionIdentity;
    Text ostrumAdminuserid;
    Text expandResults;
    Text pids;
    Text optins;
};

struct PostOptInPidResponse {
    Text content;
};

struct PostPersonaPidRequest {
    Text ostrumUserIp;
    Text ostrumAdminuserid;
    Text ostrumProfanitycheck;
    Text source;
    Text ostrumPersonaNickname;
    Text expandResults;
    Text pids;
    Maybe<PostPersonaRequestType> content;
};

struct PostPersonaPidResponse {
    Text content;
};

struct PostPersonaRefRequest {
    Text externalRefType;
    Text externalRefValue;
    Text externalref;
    Text discoverable;
    Text externalAccountVisible;
    Text xboxLinkingStatus;
    Text ps3LinkingStatus;
    Text ps4LinkingStatus;
    Text ps5LinkingStatus;
    Text stadiaLinkingStatus;
    Text versionIdentity;
    Text ostrumAdminuserid;
    Text expandResults;
    Text personas;
};

struct PostPersonaRefResponse {
    Maybe<PersonaExternalReference> content;
};

struct PostPidSuspensionRequest {
    Text versionIdentity;
    Text ostrumAdminuserid;
    Text expandResults;
    Text pids;
    Maybe<UserSuspensionType> content;
};

struct PostPidSuspensionResponse {
    Maybe<UserSuspensionType> content;
};

struct PostProgregCodeRequest {
    Text sendCode;
    Text showProgRegCode;
    Text ostrumUserIp;
    Text ostrumAdminuserid;
    Text expandResults;
    Maybe<ProgregOneTimeCodeType> content;
};

struct PostProgregCodeResponse {
    Text pidGlobaloptin;
    Text content;
};

struct PostProgregCodeByPidRequest {
    Text clientId;
    Text versionIdentity;
    Text ostrumAdminuserid;
    Text sendCode;
    Text showProgRegCode;
    Text pids;
    Maybe<ProgregOneTimeCodeType> content;
};

struct PostProgregCodeByPidResponse {
    Text content;
};

struct PostProgregCodeVerifyRequest {
    Text versionIdentity;
    Text ostrumAdminuserid;
    Text expandResults;
    Maybe<ProgregOneTimeCodeType> content;
};

struct PostProgregCodeVerifyResponse {
    Maybe<ProgregVerifyReponseType> content;
};

struct PostProgregUserMergeRequest {
    Text completePid;
    Text incompletePid;
    Text versionIdentity;
    Text ostrumAdminuserid;
    Text expandResults;
};

struct PostProgregUserMergeResponse {
    Maybe<PidUri> content;
};

struct PostRelationshipRequest {
    Text versionIdentity;
    Text ostrumAdminuserid;
    Text expandResults;
    Text pids;
    Maybe<RelationshipRequestType> content;
};

struct PostRelationshipResponse {
    Text content;
};

struct PostShortenKeyRequest {
    Text versionIdentity;
    Text ostrumAdminuserid;
    Text expandResults;
    Text sendMessage;
    Text skipPhoneValidation;
    Text includeUrl;
    Maybe<ShortenKeyData> content;
};

struct PostShortenKeyResponse {
    Maybe<PostShortenKeyResponseType> content;
};

struct PostTwitchEntitlementRequest {
    Text versionIdentity;
    Text ostrumAdminuserid;
    Text expandResults;
    Text pids;
    Maybe<EntitlementUpdatesType> content;
};

struct PostTwitchEntitlementResponse {
    Maybe<TwitchEntitlementUpdateStatusType> content;
};

struct PostTwoFactorBackupCodesRequest {
    Text versionIdentity;
    Text ostrumAdminuserid;
    Text expandResults;
    Text pids;
};

struct PostTwoFactorBackupCodesResponse {
    Maybe<BackupCodesType> content;
};

struct PostTwofactorCodeRequest {
    Text machineProfile;
    Text platformType;
    Text twofactorCodeForSetup;
    Text xVERIFYSECONDARYEMAILCODE;
    Text versionIdentity;
    Text ostrumAdminuserid;
    Text expandResults;
    Text pids;
    Maybe<TwoFactorVerifyCodeRequestType> content;
};

struct PostTwofactorCodeResponse {
    Text content;
};

struct PostUpgradeTokenRequest {
    Text versionIdentity;
    Text ostrumAdminuserid;
    Text expandResults;
    Text expirationSeconds;
    Maybe<LumoEmailUpgradeUserMapping> content;
};

struct PostUpgradeTokenResponse {
    Maybe<LumoScreenNameTokenMapping> content;
};

struct PostUserRequest {
    Text versionIdentity;
    Text cSRID;
    Text qaCreateDate;
    Text ostrumAdminuserid;
    Text expandResults;
    Maybe<PidType> content;
};

struct PostUserResponse {
    Text denylistedPassword;
    Maybe<PidUri> content;
};

struct PostUserAttachedStatusRequest {
    Text ostrumAdminuserid;
    Text expandResults;
    Text pids;
    Maybe<SingleUserAttachedStatusType> content;
};

struct PostUserAttachedStatusResponse {
    Maybe<SingleUserAttachedStatusType> content;
};

struct PostUserExternalRefPidRequest {
    Text versionIdentity;
    Text ostrumAdminuserid;
    Text expandResults;
    Text pids;
    Maybe<ExternalReferenceRequestType> content;
};

struct PostUserExternalRefPidResponse {
    Text content;
};

struct PostUserPrivacySettingPidRequest {
    Text source;
    Text versionIdentity;
    Text ostrumAdminuserid;
    Text expandResults;
    Text pids;
    Maybe<PidPrivacySettingsType> content;
};

struct PostUserPrivacySettingPidResponse {
    Maybe<PidPrivacySettingsType> content;
};

struct PostUserProfilePidRequest {
    Text versionIdentity;
    Text ostrumAdminuserid;
    Text expandResults;
    Text pids;
    Maybe<PidProfileEntryType> content;
};

struct PostUserProfilePidResponse {};

struct PostUserStopProcessStatusRequest {
    Text qaWorkingDate;
    Text versionIdentity;
    Text ostrumAdminuserid;
    Text expandResults;
    Text pids;
    Maybe<UserStopProcessRequestType> content;
};

struct PostUserStopProcessStatusResponse {
    Maybe<UserStopProcessResponse> content;
};

struct PostUserTosPidRequest {
    Text versionIdentity;
    Text ostrumAdminuserid;
    Text expandResults;
    Text pids;
    Maybe<Tos> content;
};

struct PostUserTosPidResponse {
    Text content;
};

} // namespace velk::kivoid::grpc::model

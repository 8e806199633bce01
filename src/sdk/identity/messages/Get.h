#pragma once

#include "sdk/identity/records/Accounts.h"
#include "sdk/identity/records/Consent.h"
#include "sdk/identity/records/Devices.h"
#include "sdk/identity/records/External.h"
#include "sdk/identity/records/Namespaces.h"
#include "sdk/identity/records/Personas.h"
#include "sdk/identity/records/Security.h"

/// The requests and responses of the identity service's get calls.
/// A member is one slot of the message's block, in order; a message without members crosses as no block at all.
namespace velk::kivoid::grpc::model {

struct GetBulkAuthenticatorLinksConflictLightRequest {
    Text personaNamespace;
    Text authenticatorPidIds;
    Text versionIdentity;
    Text ostrumAdminuserid;
    Text expandResults;
};

struct GetBulkAuthenticatorLinksConflictLightResponse {
    Maybe<GameStateChoicesType> content;
};

struct GetBulkGetAuthenticatorLinksRequest {
    Text authenticatorPidIds;
    Text status;
    Text personaNamespace;
    Text expandResults;
    Text includeDeviceId;
    Text ostrumUserIp;
    Text ostrumAdminuserid;
};

struct GetBulkGetAuthenticatorLinksResponse {
    Maybe<PidGamePersonaMappingsType> content;
};

struct GetBulkSearchTesselAccountRequest {
    Text userId;
    Text versionIdentity;
    Text ostrumAdminuserid;
    Text expandResults;
};

struct GetBulkSearchTesselAccountResponse {
    Maybe<BulkTesselAccountType> content;
};

struct GetBulkUserExternalRefByUserPidRequest {
    Text pid;
    Text versionIdentity;
    Text ostrumAdminuserid;
    Text expandResults;
};

struct GetBulkUserExternalRefByUserPidResponse {
    Maybe<ExternalRefResponseTypes> content;
};

struct GetCheckUserExistsByExternalRefValueForTwitchPidRequest {
    Text externalId;
    Text versionIdentity;
    Text ostrumAdminuserid;
    Text expandResults;
};

struct GetCheckUserExistsByExternalRefValueForTwitchPidResponse {};

struct GetCustomizedCountryRequest {
    Text type;
    Text versionIdentity;
    Text ostrumAdminuserid;
    Text expandResults;
};

struct GetCustomizedCountryResponse {
    Maybe<CustomizedCountriesType> content;
};

struct GetDirectAgeReqPidRequest {
    Text ostrumAdminuserid;
    Text expandResults;
    Text versionIdentity;
    Text agerequirements;
};

struct GetDirectAgeReqPidResponse {
    Maybe<AgeRequirementsType> content;
};

struct GetDirectDeviceProfilePidRequest {
    Text versionIdentity;
    Text ostrumAdminuserid;
    Text expandResults;
    Text pids;
    Text deviceprofile;
};

struct GetDirectDeviceProfilePidResponse {
    Maybe<DeviceProfileType> content;
};

struct GetDirectEncryptedTokenServiceRequest {
    Text signature;
    Text token;
    Text versionIdentity;
    Text ostrumAdminuserid;
    Text expandResults;
    Text encryptedtoken;
};

struct GetDirectEncryptedTokenServiceResponse {
    Maybe<EncryptedTokenType> content;
};

struct GetDirectGroupPidRequest {
    Text versionIdentity;
    Text ostrumAdminuserid;
    Text expandResults;
    Text groups;
};

struct GetDirectGroupPidResponse {
    Maybe<GroupType> content;
};

struct GetDirectInfoSharingReqtPidRequest {
    Text versionIdentity;
    Text ostrumAdminuserid;
    Text expandResults;
    Text infosharingrequirements;
};

struct GetDirectInfoSharingReqtPidResponse {
    Maybe<InfoSharingReqsType> content;
};

struct GetDirectNamespaceRequest {
    Text versionIdentity;
    Text ostrumAdminuserid;
    Text expandResults;
    Text namespaces;
};

struct GetDirectNamespaceResponse {
    Maybe<NamespaceType> content;
};

struct GetDirectNamespacePropertyPidRequest {
    Text ostrumAdminuserid;
    Text expandResults;
    Text namespaces;
    Text properties;
};

struct GetDirectNamespacePropertyPidResponse {
    Maybe<NamespaceProperty> content;
};

struct GetDirectParentalConsentRequest {
    Text consentType;
    Text versionIdentity;
    Text ostrumAdminuserid;
    Text expandResults;
    Text parentalconsent;
};

struct GetDirectParentalConsentResponse {
    Maybe<ParentalConsentType> content;
};

struct GetDirectPersonaPidRequest {
    Text versionIdentity;
    Text ostrumAdminuserid;
    Text expandResults;
    Text personaPropertyCategory;
    Text showAnonymousId;
    Text personas;
};

struct GetDirectPersonaPidResponse {
    Maybe<PidPersonaType> content;
};

struct GetDirectPersonaRefRequest {
    Text ostrumAdminuserid;
    Text expandResults;
    Text versionIdentity;
    Text personas;
    Text externalref;
};

struct GetDirectPersonaRefResponse {
    Maybe<PersonaExternalReference> content;
};

struct GetDirectUserExternalRefPidRequest {
    Text versionIdentity;
    Text ostrumAdminuserid;
    Text expandResults;
    Text pids;
    Text externalref;
};

struct GetDirectUserExternalRefPidResponse {
    Maybe<ExternalReferenceType> content;
};

struct GetDirectUserProfilePidRequest {
    Text versionIdentity;
    Text ostrumAdminuserid;
    Text expandResults;
    Text pids;
    Text category;
    Text entryid;
};

struct GetDirectUserProfilePidResponse {};

struct GetDirectUserTosPidRequest {
    Text ostrumAdminuserid;
    Text expandResults;
    Text tos;
};

struct GetDirectUserTosPidResponse {
    Maybe<Tos> content;
};

struct GetEmailAddressCheckRequest {
    Text email;
    Text versionIdentity;
    Text ostrumAdminuserid;
    Text expandResults;
};

struct GetEmailAddressCheckResponse {
    Text incompleteAccount;
};

struct GetEmailChangeRecordsRequest {
    Text emailType;
    Text versionIdentity;
    Text ostrumAdminuserid;
    Text expandResults;
    Text pids;
};

struct GetEmailChangeRecordsResponse {
    Maybe<EmailChangeRecordsType> content;
};

struct GetEmailHashRequest {
    Text id;
    Text hashtype;
    Text versionIdentity;
    Text ostrumAdminuserid;
    Text expandResults;
};

struct GetEmailHashResponse {
    Maybe<EmailHashMappingType> content;
};

struct GetFirstPartyProfileRequest {
    Text xonetoken;
    Text ps4Ticket;
    Text versionIdentity;
    Text ostrumAdminuserid;
    Text expandResults;
};

struct GetFirstPartyProfileResponse {
    Maybe<FirstPartyProfileType> content;
};

struct GetForgotPasswordEmailRequest {
    Text email;
    Text isonetimecode;
    Text flow;
    Text versionIdentity;
    Text ostrumAdminuserid;
    Text expandResults;
    Text pids;
};

struct GetForgotPasswordEmailResponse {};

struct GetGameBetasPreferenceRequest {
    Text franchise;
    Text versionIdentity;
    Text ostrumAdminuserid;
    Text expandResults;
    Text pids;
};

struct GetGameBetasPreferenceResponse {
    Maybe<BetaType> content;
};

struct GetGeoAgeRequirementRequest {
    Text defaultCountry;
    Text ostrumUserIp;
    Text expandResults;
    Text ostrumAdminuserid;
};

struct GetGeoAgeRequirementResponse {
    Maybe<GeoAgeRequirementsType> content;
};

struct GetIndirectAgeReqPidRequest {
    Text versionIdentity;
    Text ostrumUserIp;
};

struct GetIndirectAgeReqPidResponse {
    Maybe<AgeRequirementsType> content;
};

struct GetIndirectAuthenticatorLinksRequest {
    Text personaNamespace;
    Text status;
    Text versionIdentity;
    Text ostrumAdminuserid;
    Text expandResults;
    Text pids;
};

struct GetIndirectAuthenticatorLinksResponse {
    Maybe<PidGamePersonaMappingsType> content;
};

struct GetIndirectDeviceProfilePidRequest {
    Text versionIdentity;
    Text ostrumAdminuserid;
    Text expandResults;
    Text pids;
};

struct GetIndirectDeviceProfilePidResponse {
    Maybe<DeviceProfilesType> content;
};

struct GetIndirectGroupsPidRequest {
    Text groupName;
    Text versionIdentity;
    Text ostrumAdminuserid;
    Text expandResults;
};

struct GetIndirectGroupsPidResponse {
    Maybe<GroupsListType> content;
};

struct GetIndirectNamespacePidRequest {
    Text versionIdentity;
};

struct GetIndirectNamespacePidResponse {
    Maybe<NamespacesListType> content;
};

struct GetIndirectNamespacePropertyPidRequest {
    Text versionIdentity;
    Text ostrumAdminuserid;
    Text expandResults;
    Text namespaces;
};

struct GetIndirectNamespacePropertyPidResponse {
    Maybe<NamespaceProperties> content;
};

struct GetIndirectParentalConsentRequest {
    Text ageGroup;
    Text versionIdentity;
    Text ostrumAdminuserid;
    Text expandResults;
    Text pids;
};

struct GetIndirectParentalConsentResponse {
    Maybe<ParentalConsentsType> content;
};

struct GetIndirectPersonaByTagPidRequest {
    Text displayName;
    Text name;
    Text nickName;
    Text pids;
    Text versionIdentity;
    Text ostrumAdminuserid;
    Text expandResults;
};

struct GetIndirectPersonaByTagPidResponse {
    Maybe<PidPersonaType> content;
};

struct GetIndirectPersonaRefRequest {
    Text externalRefType;
    Text externalRefValue;
    Text versionIdentity;
    Text ostrumAdminuserid;
    Text expandResults;
};

struct GetIndirectPersonaRefResponse {
    Maybe<PersonaReferences> content;
};

struct GetIndirectPersonaRefByPersonaRequest {
    Text externalRefType;
    Text externalRefValue;
    Text ostrumAdminuserid;
    Text expandResults;
    Text versionIdentity;
    Text personas;
};

struct GetIndirectPersonaRefByPersonaResponse {
    Maybe<PersonaReferences> content;
};

struct GetIndirectPersonasByDisplayNamePidRequest {
    Text displayName;
    Text versionIdentity;
    Text ostrumAdminuserid;
    Text expandResults;
    Text namespaces;
};

struct GetIndirectPersonasByDisplayNamePidResponse {
    Maybe<PersonaUris> content;
};

struct GetIndirectUserExternalRefByUserPidRequest {
    Text externalRefValue;
    Text externalRefType;
    Text versionIdentity;
    Text ostrumAdminuserid;
    Text expandResults;
    Text pids;
};

struct GetIndirectUserExternalRefByUserPidResponse {
    Maybe<ExternalReferencesType> content;
};

struct GetIndirectUserExternalRefPidRequest {
    Text externalRefType;
    Text externalRefValue;
    Text versionIdentity;
    Text ostrumAdminuserid;
    Text expandResults;
};

struct GetIndirectUserExternalRefPidResponse {
    Maybe<ExternalReferencesType> content;
};

struct GetIndirectUserPrivacySettingPidRequest {
    Text versionIdentity;
    Text ostrumAdminuserid;
    Text expandResults;
    Text pids;
};

struct GetIndirectUserPrivacySettingPidResponse {
    Maybe<PidPrivacySettingsType> content;
};

struct GetIndirectUserProfilePidRequest {
    Text expandResults;
    Text versionIdentity;
    Text ostrumAdminuserid;
    Text pids;
};

struct GetIndirectUserProfilePidResponse {
    Maybe<PidProfilesType> content;
};

struct GetIndirectUserTosPidRequest {
    Text tosAccepted;
    Text versionIdentity;
    Text expandResults;
    Text ostrumAdminuserid;
    Text pids;
};

struct GetIndirectUserTosPidResponse {
    Maybe<TosUrisType> content;
};

struct GetKivoPublicIdByIdentifierRequest {
    Text identifier;
    Text versionIdentity;
    Text ostrumAdminuserid;
    Text expandResults;
    Text encryptionType;
};

struct GetKivoPublicIdByIdentifierResponse {
    Text content;
};

struct GetMachineProfileLookupRequest {
    Text machineProfile;
    Text continuationToken;
    Text versionIdentity;
    Text ostrumAdminuserid;
    Text expandResults;
};

struct GetMachineProfileLookupResponse {
    Maybe<MachineProfileV2LookupItemsResponseType> content;
};

struct GetMachineProfileV2Request {
    Text platformType;
    Text profileType;
    Text machineProfile;
    Text versionIdentity;
    Text ostrumAdminuserid;
    Text expandResults;
    Text ostrumMachineprofileViaid;
    Text pids;
};

struct GetMachineProfileV2Response {
    Maybe<MachineProfileResponseType> content;
};

struct GetMachineProfileV2VerifyRequest {
    Text platformType;
    Text profileType;
    Text machineProfile;
    Text versionIdentity;
    Text ostrumAdminuserid;
    Text expandResults;
    Text tfaAppEnabled;
    Text ostrumMachineprofileViaid;
    Text pids;
};

struct GetMachineProfileV2VerifyResponse {
    Maybe<MachineProfileVerifyResponseType> content;
};

struct GetMultiSearchUserRequest {
    Text ids;
    Text versionIdentity;
    Text ostrumAdminuserid;
    Text expandResults;
};

struct GetMultiSearchUserResponse {
    Maybe<MultiUserListType> content;
};

struct GetOneTimeCodeRequest {
    Text codeType;
    Text versionIdentity;
    Text ostrumAdminuserid;
    Text expandResults;
    Text pids;
};

struct GetOneTimeCodeResponse {
    Text content;
};

struct GetOptInPidRequest {
    Text versionIdentity;
    Text ostrumAdminuserid;
    Text expandResults;
    Text pids;
    Text optins;
};

struct GetOptInPidResponse {
    Text content;
};

struct GetOstrumIDV2Request {
    Text versionIdentity;
    Text ostrumAdminuserid;
    Text expandResults;
    Text getOstrumID;
};

struct GetOstrumIDV2Response {
    Maybe<ProxyIdMappingType> content;
};

struct GetPSNAccessTokenPidRequest {
    Text environment;
    Text sonyS2SClientIdVersion;
    Text ps4Ticket;
    Text versionIdentity;
    Text ostrumAdminuserid;
    Text expandResults;
    Text personas;
};

struct GetPSNAccessTokenPidResponse {
    Text sonyS2SClientIdVersion;
    Maybe<PSNAccessTokenType> content;
};

struct GetPasswordCheckRequest {
    Text strength;
    Text email;
    Text password;
    Text versionIdentity;
    Text ostrumAdminuserid;
    Text expandResults;
};

struct GetPasswordCheckResponse {
    Text denylistedPassword;
};

struct GetPermissionInfoPidRequest {
    Text platform;
    Text environment;
    Text sonyS2SClientIdVersion;
    Text ps4Ticket;
    Text versionIdentity;
    Text ostrumAdminuserid;
    Text expandResults;
    Text personas;
};

struct GetPermissionInfoPidResponse {
    Maybe<PermissionInfoType> content;
};

struct GetPersonaExternalRefTypesPidRequest {
    Text versionIdentity;
};

struct GetPersonaExternalRefTypesPidResponse {
    Maybe<PersonaExternalRefType> content;
};

struct GetPersonaNameHistoryRequest {
    Text pids;
    Text versionIdentity;
    Text ostrumAdminuserid;
    Text expandResults;
    Text personas;
};

struct GetPersonaNameHistoryResponse {
    Maybe<PidPersonaNameHistories> content;
};

struct GetPersonaNamePreviewPidRequest {
    Text versionIdentity;
    Text ostrumProfanitycheck;
    Text ostrumAdminuserid;
    Text expandResults;
};

struct GetPersonaNamePreviewPidResponse {};

struct GetPersonaPropertyCategoriesPidRequest {
    Text versionIdentity;
};

struct GetPersonaPropertyCategoriesPidResponse {
    Maybe<PersonaPropertyCategoriesType> content;
};

struct GetPersonaPropertyServiceBanReasonsRequest {
    Text versionIdentity;
};

struct GetPersonaPropertyServiceBanReasonsResponse {
    Maybe<ServiceBanReasonsType> content;
};

struct GetPersonaReasonCodesPidRequest {
    Text versionIdentity;
};

struct GetPersonaReasonCodesPidResponse {
    Maybe<PersonaStatusReasonCode> content;
};

struct GetPersonaStatusesPidRequest {
    Text versionIdentity;
};

struct GetPersonaStatusesPidResponse {
    Maybe<PersonaStatus> content;
};

struct GetPidRequest {
    Text includeUnderage;
    Text showAgeGroup;
    Text ostrumUserIp;
    Text extendedPids;
    Text expandResults;
    Text ostrumAdminuserid;
    Text pids;
};

struct GetPidResponse {
    Maybe<PidType> content;
};

struct GetPidSearchableRequest {
    Text type;
    Text versionIdentity;
    Text ostrumAdminuserid;
    Text expandResults;
    Text pids;
};

struct GetPidSearchableResponse {};

struct GetPidSuspensionRequest {
    Text versionIdentity;
    Text ostrumAdminuserid;
    Text expandResults;
    Text pids;
};

struct GetPidSuspensionResponse {
    Maybe<UserSuspensionType> content;
};

struct GetProfanityPidRequest {
    Text inputString;
    Text ostrumAdminuserid;
    Text expandResults;
    Text versionIdentity;
};

struct GetProfanityPidResponse {
    Text content;
};

struct GetProgregCodeStatusRequest {
    Text code;
    Text codeType;
    Text versionIdentity;
    Text ostrumAdminuserid;
    Text expandResults;
    Text pids;
};

struct GetProgregCodeStatusResponse {
    Maybe<ProgregOneTimeCodeGetResponseType> content;
};

struct GetProjectPidRequest {
    Text name;
    Text versionIdentity;
    Text ostrumAdminuserid;
    Text expandResults;
};

struct GetProjectPidResponse {
    Maybe<ProjectsType> content;
};

struct GetProxyIDV2Request {
    Text id;
    Text idType;
    Text versionIdentity;
    Text ostrumAdminuserid;
    Text expandResults;
};

struct GetProxyIDV2Response {
    Maybe<ProxyIdMappingType> content;
};

struct GetRefauthUsersRequest {
    Text versionIdentity;
};

struct GetRefauthUsersResponse {
    Maybe<PidsType> content;
};

struct GetRegistrationIPRequest {
    Text ostrumAdminuserid;
    Text expandResults;
    Text pids;
};

struct GetRegistrationIPResponse {
    Text content;
};

struct GetRelationshipRequest {
    Text versionIdentity;
    Text ostrumAdminuserid;
    Text expandResults;
    Text relationships;
};

struct GetRelationshipResponse {
    Maybe<RelationshipType> content;
};

struct GetRequestorPidRequest {
    Text versionIdentity;
};

struct GetRequestorPidResponse {
    Maybe<RequestorsType> content;
};

struct GetSearchCountryPidRequest {
    Text versionIdentity;
    Text ostrumAdminuserid;
    Text expandResults;
};

struct GetSearchCountryPidResponse {
    Maybe<CountriesType> content;
};

struct GetSearchHistoricalPidRequest {
    Text email;
    Text emailType;
    Text versionIdentity;
    Text ostrumAdminuserid;
    Text expandResults;
};

struct GetSearchHistoricalPidResponse {
    Maybe<PidsType> content;
};

struct GetSearchOptInPidRequest {
    Text versionIdentity;
    Text ostrumAdminuserid;
    Text expandResults;
    Text pids;
};

struct GetSearchOptInPidResponse {
    Maybe<OptinsType> content;
};

struct GetSearchPersonaRequest {
    Text anonymousId;
    Text displayName;
    Text namespaceName;
    Text status;
    Text statusReasonCode;
    Text showPersona;
    Text externalRefType;
    Text externalRefValue;
    Text isVisible;
    Text ostrumUserIp;
    Text expandResults;
    Text pageSize;
    Text showPersonaNickname;
    Text pageNumber;
    Text advancedsearchEnabled;
    Text showAnonymousId;
    Text searchCaseinsensitive;
    Text ostrumAdminuserid;
    Text pids;
};

struct GetSearchPersonaResponse {
    Maybe<PidPersonas> content;
};

struct GetSearchPersonaByDisplayNameRequest {
    Text anonymousId;
    Text versionIdentity;
    Text expandResults;
    Text advancedsearchEnabled;
    Text searchCaseinsensitive;
    Text ostrumRequestorid;
    Text ostrumAdminuserid;
    Text showAnonymousId;
};

struct GetSearchPersonaByDisplayNameResponse {
    Maybe<PidPersonas> content;
};

struct GetSearchRelationshipRequest {
    Text expandResults;
    Text versionIdentity;
    Text ostrumAdminuserid;
    Text pids;
};

struct GetSearchRelationshipResponse {};

struct GetSearchUserRequest {
    Text pidId;
    Text email;
    Text password;
    Text machineProfile;
    Text phoneNumber;
    Text regionCode;
    Text secondaryEmail;
    Text versionIdentity;
    Text ostrumAdminuserid;
    Text expandResults;
};

struct GetSearchUserResponse {
    Text incompleteAccount;
    Text userAttachedStatus;
    Maybe<PidsType> content;
};

struct GetSecondChanceOptInRequest {
    Text franchise;
    Text versionIdentity;
    Text ostrumAdminuserid;
    Text expandResults;
    Text pids;
};

struct GetSecondChanceOptInResponse {
    Maybe<SecondChanceOptInType> content;
};

struct GetSecondaryEmailRequest {
    Text versionIdentity;
    Text ostrumAdminuserid;
    Text expandResults;
    Text pids;
};

struct GetSecondaryEmailResponse {
    Maybe<SecondaryEmailType> content;
};

struct GetSecondaryEmailCodeRequest {
    Text email;
    Text xSENDSECONDARYEMAILCODE;
    Text versionIdentity;
    Text ostrumAdminuserid;
    Text expandResults;
    Text pids;
};

struct GetSecondaryEmailCodeResponse {
    Text content;
};

struct GetSecurityQuestionRequest {
    Text versionIdentity;
    Text ostrumAdminuserid;
    Text expandResults;
    Text pids;
};

struct GetSecurityQuestionResponse {
    Maybe<SecurityQAVerificationResponseType> content;
};

struct GetSecurityStateRequest {
    Text pids;
    Text versionIdentity;
    Text ostrumAdminuserid;
    Text expandResults;
    Text users;
};

struct GetSecurityStateResponse {
    Maybe<AuthSecurityType> content;
};

struct GetShortenKeyRequest {
    Text key;
    Text versionIdentity;
    Text ostrumAdminuserid;
    Text expandResults;
};

struct GetShortenKeyResponse {
    Maybe<ShortenKeyData> content;
};

struct GetSourcePidRequest {
    Text versionIdentity;
};

struct GetSourcePidResponse {
    Maybe<SourcesType> content;
};

struct GetSuggestPersonaPidRequest {
    Text baseName;
    Text namespaceName;
    Text additionalAttributes;
    Text total;
    Text versionIdentity;
    Text ostrumAdminuserid;
    Text expandResults;
};

struct GetSuggestPersonaPidResponse {
    Maybe<SuggestedNamesType> content;
};

struct GetTournamentUserRequest {
    Text platform;
    Text teamId;
    Text eventId;
    Text tournamentId;
    Text serviceLabel;
    Text versionIdentity;
    Text ostrumAdminuserid;
    Text expandResults;
    Text useMock;
};

struct GetTournamentUserResponse {
    Maybe<TournamentUsersType> content;
};

struct GetTwitchAccessTokenRequest {
    Text versionIdentity;
    Text ostrumAdminuserid;
    Text expandResults;
    Text useMock;
    Text mustRevalidate;
    Text pids;
};

struct GetTwitchAccessTokenResponse {
    Maybe<TwitchAccessTokenResponseType> content;
};

struct GetTwitchEntitlementRequest {
    Text versionIdentity;
    Text ostrumAdminuserid;
    Text expandResults;
    Text pids;
};

struct GetTwitchEntitlementResponse {
    Maybe<TwitchEntitlementType> content;
};

struct GetTwoFactorBackupCodesRequest {
    Text versionIdentity;
    Text ostrumAdminuserid;
    Text expandResults;
    Text pids;
};

struct GetTwoFactorBackupCodesResponse {
    Maybe<BackupCodesType> content;
};

struct GetTwofactorRequest {
    Text versionIdentity;
    Text ostrumAdminuserid;
    Text expandResults;
    Text pids;
};

struct GetTwofactorResponse {
    Maybe<TwoFactorType> content;
};

struct GetTwofactorCodeRequest {
    Text regionCode;
    Text phoneNumber;
    Text email;
    Text codeType;
    Text smsPrefix;
    Text sendCode;
    Text isResend;
    Text machineProfile;
    Text platformType;
    Text twofactorCodeForSetup;
    Text enforceRefreshCode;
    Text skipPhoneValidation;
    Text versionIdentity;
    Text ostrumAdminuserid;
    Text expandResults;
    Text pids;
};

struct GetTwofactorCodeResponse {
    Text content;
};

struct GetUserAttachedBanStatusRequest {
    Text clientId;
    Text versionIdentity;
    Text ostrumAdminuserid;
    Text expandResults;
    Text pids;
};

struct GetUserAttachedBanStatusResponse {
    Text content;
};

struct GetUserAttachedStatusRequest {
    Text versionIdentity;
    Text ostrumAdminuserid;
    Text expandResults;
    Text pids;
};

struct GetUserAttachedStatusResponse {
    Maybe<UserAttachedStatusesType> content;
};

struct GetUserExternalRefTypesRequest {
    Text versionIdentity;
};

struct GetUserExternalRefTypesResponse {
    Maybe<PidExternalRefTypes> content;
};

struct GetUserProfileInfoCategoriesPidRequest {
    Text versionIdentity;
};

struct GetUserProfileInfoCategoriesPidResponse {
    Maybe<ProfileInfoCategories> content;
};

struct GetUserProfileInfoTypesPidRequest {
    Text profileInfoCategory;
    Text versionIdentity;
    Text ostrumAdminuserid;
    Text expandResults;
};

struct GetUserProfileInfoTypesPidResponse {
    Maybe<ProfileInfoTypes> content;
};

struct GetUserStatusPidRequest {
    Text versionIdentity;
};

struct GetUserStatusPidResponse {
    Maybe<PidStatus> content;
};

struct GetUserStatusReasonCodesPidRequest {
    Text versionIdentity;
};

struct GetUserStatusReasonCodesPidResponse {
    Maybe<PidReasonCode> content;
};

struct GetUserStopProcessStatusRequest {
    Text versionIdentity;
    Text ostrumAdminuserid;
    Text expandResults;
    Text pids;
};

struct GetUserStopProcessStatusResponse {
    Maybe<UserStopProcessResponse> content;
};

struct GetValidUserAttachedStatusRequest {
    Text versionIdentity;
    Text ostrumAdminuserid;
    Text expandResults;
    Text pids;
};

struct GetValidUserAttachedStatusResponse {
    Maybe<SingleUserAttachedStatusesType> content;
};

struct GetXblInventoryPidRequest {
    Text sandboxId;
    Text productId;
    Text versionIdentity;
    Text ostrumAdminuserid;
    Text expandResults;
    Text continuationToken;
    Text personas;
};

struct GetXblInventoryPidResponse {
    Text continuationToken;
    Maybe<XblInventoryType> content;
};

struct GetXblServerTokenPidRequest {
    Text sandboxId;
    Text relyingParty;
    Text versionIdentity;
    Text ostrumAdminuserid;
    Text expandResults;
    Text mustRevalidate;
    Text useMock;
};

struct GetXblServerTokenPidResponse {
    Maybe<XblTokenType> content;
};

struct GetXblTokenPidRequest {
    Text sandboxId;
    Text relyingParty;
    Text versionIdentity;
    Text ostrumAdminuserid;
    Text expandResults;
    Text mustRevalidate;
    Text useMock;
    Text personas;
};

struct GetXblTokenPidResponse {};

struct GetXblUSInventoryPidRequest {
    Text sandboxId;
    Text productId;
    Text market;
    Text validityType;
    Text versionIdentity;
    Text expandResults;
    Text ostrumAdminuserid;
    Text xstsCountry;
    Text continuationToken;
    Text personas;
};

struct GetXblUSInventoryPidResponse {
    Text continuationToken;
    Maybe<XblUSInventoryType> content;
};

} // namespace velk::kivoid::grpc::model

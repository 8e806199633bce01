#pragma once

#include "sdk/identity/records/Inventory.h"

/// Identity records: outside accounts and platforms: external references, first-party, Xbl, PSN, Twitch, proxy ids.
/// A member is one slot of the record's block, in order; every scalar is text. They carry secrets: never log one.
namespace velk::kivoid::grpc::model {

struct BulkAuthenticatorLinksRequest {
    Text pidType;
    Text personaNamespace;
};

struct BulkPidPersonaExtRefRequest {
    Text pidType;
    Text clientId;
};

struct TesselAccountType {
    Text userId;
    Text personaId;
    Text kivoId;
    Text firstName;
    Text lastName;
};

struct BulkTesselAccountType {
    List<TesselAccountType> tesselAccount;
};

struct ClientMigrationRecordType {
    Text recordId;
    Text issuer;
    Text migrationClientId;
    Text sourcePidId;
    Text sourcePersonaId;
    Text targetPidId;
    Text targetPersonaId;
    Text status;
    Text sourceUserId;
    Text targetUserId;
};

struct ClientMigrationRecordsType {
    List<std::string> clientMigrationRecordUri;
    List<ClientMigrationRecordType> clientMigrationRecord;
};

struct ExternalType {
    Text pidId;
    List<std::string> externalRefType;
};

struct ExternalRefResponseTypes {
    List<ExternalType> extrnalType;
};

struct ExternalReferenceRequestType {
    Text referenceId;
    Text externalRefType;
    Text externalRefValue;
    Text discoverable;
    Text externalAccountVisible;
};

struct ExternalReferenceType {
    Text externalRefId;
    Text externalRefType1;
    Text externalRefValue1;
    Text externalRefType2;
    Text externalRefValue2;
    Text pidUri;
    Text referenceId;
    Text referenceType;
    Text referenceValue;
    Text discoverable;
    Text externalAccountVisible;
};

struct ExternalReferencesType {
    List<std::string> externalRefUri;
};

struct FirstPartyProfileType {
    Text uniqueId;
    Text email;
    Text displayName;
    Text dob;
    Text country;
    Text language;
};

struct FirstPartyRegistrationType {
    Text xonetoken;
    Text ps4Ticket;
    Text email;
    Text language;
    Text country;
    Text thirdPartyOptin;
    Text globalOptin;
    Text environment;
};

struct LumoEmailUpgradeUserMappingType {
    Text lumoId;
    Text ostrumId;
    Text screenName;
};

struct LumoEmailUpgradeUserMapping {
    List<LumoEmailUpgradeUserMappingType> lumoEmailUpgradeUserMapping;
};

struct LumoScreenNameTokenMappingType {
    Text token;
    Text screenName;
};

struct LumoScreenNameTokenMapping {
    List<LumoScreenNameTokenMappingType> tokenMapping;
};

struct MultiClientMigrationRecordsType {
    List<ClientMigrationRecordType> clientMigrationRecordType;
};

struct PSNAccessTokenType {
    Text personaId;
    Text psnAccessToken;
    Text environment;
    Text expiresIn;
};

struct PersonaExtRefType {
    Text type;
    Text _value;
};

struct PersonaExternalRefType {
    List<std::string> personaExternalRefType;
};

struct PersonaExternalReference {
    Text personaUri;
    Text referenceId;
    Text referenceType;
    Text referenceValue;
    Text discoverable;
    Text externalAccountVisible;
    Text xboxLinkingStatus;
    Text xboxoneLinkingStatus;
    Text ps3LinkingStatus;
    Text ps4LinkingStatus;
    Text ps5LinkingStatus;
    Text stadiaLinkingStatus;
    List<std::string> personaRefUri;
    Text dateModified;
};

struct PersonaExternalRefsType {
    List<std::string> key;
    Text type;
};

struct PidExternalRefTypes {
    List<std::string> pidExternalRefType;
};

struct ProxyIdMappingType {
    Text ostrumID;
    Text proxyID;
    Text idType;
    Text errorType;
};

struct ProxyIdMappingsType {
    List<ProxyIdMappingType> proxyIDMappings;
};

struct ProxyIds {
    List<std::string> proxyID;
};

struct StatusUpdates {
    Text receiptId;
    Text result;
};

struct TesselPrivacySettingType {
    Text userId;
    Text facebookDiscoverable;
    Text psnIdDiscoverable;
    Text xboxTagDiscoverable;
    Text emailTagDiscoverable;
    Text showRealName;
};

struct TwitchAccessTokenResponseType {
    Text accessToken;
    Text refreshToken;
    Text expiresIn;
    List<std::string> scope;
};

struct TwitchEntitlementType {
    Text twitchId;
    List<Good> goods;
};

struct TwitchEntitlementUpdateStatusType {
    Text twitchId;
    Text fulfillmentAddress;
    List<StatusUpdates> statusUpdates;
};

struct UserExternalRefsType {
    List<std::string> key;
    Text type;
};

struct XblInventoryType {
    Text personaId;
    Text sandboxId;
    List<InventoryItem> items;
};

struct XblTokenType {
    Text personaId;
    Text proofKey;
    Text authToken;
    Text expiresIn;
    Text sandboxId;
    Text prv;
    Text privateKey;
};

struct XblUSInventoryType {
    Text personaId;
    Text sandboxId;
    Text country;
    List<USInventoryItem> items;
};

} // namespace velk::kivoid::grpc::model

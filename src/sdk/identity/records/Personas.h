#pragma once

#include "sdk/identity/records/Accounts.h"
#include "sdk/identity/records/External.h"
#include "sdk/identity/records/Namespaces.h"
#include "sdk/identity/records/Security.h"

/// Identity records: personas, their properties, references and searches.
/// A member is one slot of the record's block, in order; every scalar is text. They carry secrets: never log one.
namespace velk::kivoid::grpc::model {

struct BulkPersonasType {
    Text userId;
    Text personaId;
    Text displayName;
    Text key;
};

struct IdentificationType {
    Maybe<UserExternalRefsType> userExternalRefs;
    Maybe<PersonaExternalRefsType> personaExternalRefs;
    Maybe<EmailsType> emails;
    Maybe<BulkPidsType> pids;
};

struct PersonaPropertyType {
    List<std::string> personaIds;
    Text category;
    Text _value;
};

struct PersonaPropertiesType {
    Text personaId;
    List<PersonaPropertyType> properties;
};

struct PersonaPropertyCategoriesType {
    List<std::string> personaPropertyCategory;
};

struct PersonaRefUriType {
    Text _value;
    Text key;
};

struct PersonaReferences {
    List<PersonaRefUriType> personaRefUri;
    List<PersonaExternalReference> personaReference;
};

struct PersonaSearchRequestType {
    Maybe<IdentificationType> identification;
    Maybe<FilterType> filter;
};

struct PersonaSearchResponseType {
    List<BulkPersonasType> persona;
    List<BulkUserType> user;
};

struct PersonaStatus {
    List<std::string> personaStatus;
};

struct PersonaStatusReasonCode {
    List<std::string> personaReasonCode;
};

struct PersonaUriType {
    Text _value;
    Text key;
};

struct PersonaUris {
    List<PersonaUriType> personaUri;
};

struct PidGamePersonaMappingType {
    Text pidGamePersonaMappingId;
    Text pidId;
    List<std::string> pidIds;
    Text personaId;
    Text personaNamespace;
    Text deviceId;
    Text status;
};

struct PidGamePersonaMappingsType {
    List<PidGamePersonaMappingType> pidGamePersonaMapping;
};

struct PidPersonaNameHistoryType {
    Text personaId;
    Text displayNameModifiedFrom;
    Text nameModifiedFrom;
    Text displayNameModifiedTo;
    Text nameModifiedTo;
    Text dateModified;
    Text modifiedBy;
    Text modifiedByHost;
    Text modifiedByIP;
};

struct PidPersonaNameHistories {
    List<PidPersonaNameHistoryType> personaNameHistory;
};

struct PidPersonaType {
    Text personaId;
    Text pidId;
    Text displayName;
    Text name;
    Text namespaceName;
    Text isVisible;
    Text status;
    Text statusReasonCode;
    Text showPersona;
    Text dateCreated;
    Text lastAuthenticated;
    Text authenticationSource;
    Maybe<PersonaPropertiesType> personaProperties;
    Text nickName;
    Text anonymousId;
    Maybe<PersonaExtRefType> extRef;
};

struct PidPersonas {
    List<std::string> personaUri;
    List<PidPersonaType> persona;
};

struct PostPersonaRequestType {
    Text displayName;
    Text namespaceName;
    Text status;
    Text statusReasonCode;
    Text showPersona;
    Text lastAuthenticated;
    Text authenticationSource;
    Text nickName;
    Maybe<PersonaExtRefType> extRef;
};

struct PutPersonaRequestType {
    Text displayName;
    Text namespaceName;
    Text status;
    Text statusReasonCode;
    Text showPersona;
    Text lastAuthenticated;
    Text pidId;
    Text authenticationSource;
    Text nickName;
};

struct SuggestedNamesType {
    List<std::string> suggestedName;
};

} // namespace velk::kivoid::grpc::model

#pragma once

#include "sdk/identity/records/Security.h"

/// Identity records: namespaces, projects, groups, relationships and permissions.
/// A member is one slot of the record's block, in order; every scalar is text. They carry secrets: never log one.
namespace velk::kivoid::grpc::model {

struct CurrenciesType {
    List<std::string> currencyUri;
};

struct EntryElement {
    Text profileType;
    Text _value;
};

struct FilterType {
    Text namespaceName;
};

struct GameStateChoiceType {
    Text personaId;
    Text status;
};

struct GameStateChoicesType {
    List<GameStateChoiceType> gameStateChoice;
};

struct GroupType {
    Text groupUri;
    Text groupName;
    Text parentGroupUri;
};

struct GroupsListType {
    List<std::string> groupUri;
    List<GroupType> group;
};

struct GroupsType {
    List<std::string> groupName;
};

struct MDMProjectIdsType {
    List<std::string> projectId;
};

struct NamespacePattern {
    List<Pattern> pattern;
};

struct NamespaceProperty {
    Text type;
    Text _value;
    Maybe<NamespacePattern> patterns;
};

struct NamespaceProperties {
    List<std::string> namespacePropertyUri;
    List<NamespaceProperty> namespaceProperty;
};

struct NamespaceType {
    Text name;
    Text showPersonas;
};

struct NamespacesListType {
    List<std::string> namespaceUri;
    List<NamespaceType> _namespace;
};

struct NamespacesType {
    List<std::string> namespaceUri;
};

struct PrivilegesType {
    Text onlineMultiplayer;
    Text onlineVoip;
};

struct PermissionInfoType {
    Text personaId;
    Text platform;
    Text environment;
    Maybe<PrivilegesType> privileges;
};

struct ProfileInfoCategories {
    List<std::string> profileInfoCategory;
};

struct ProfileInfoTypes {
    List<std::string> profileInfoType;
};

struct ProjectRequestorsType {
    List<std::string> requestor;
};

struct ProjectSourcesType {
    List<std::string> source;
};

struct ProjectType {
    Text name;
    Text description;
    Maybe<CurrenciesType> currencies;
    Maybe<NamespacesType> namespaces;
    Maybe<GroupsType> groups;
    Maybe<ProjectSourcesType> sources;
    Maybe<ProjectRequestorsType> requestors;
    Maybe<MDMProjectIdsType> mdmProjectIds;
};

struct ProjectsType {
    List<ProjectType> project;
};

struct RelationshipRequestType {
    Text relatedPidType;
    Text relatedPidId;
};

struct RelationshipType {
    Text relationshipUri;
    Text pidUri;
    Text relatedPidType;
    Text relatedPidUri;
};

struct RequestorType {
    Text name;
    Text description;
};

struct RequestorsType {
    List<RequestorType> requestor;
};

struct SourceType {
    Text name;
    Text description;
};

struct SourcesType {
    List<SourceType> source;
};

struct UserMapping {
    Text kivoUser;
    Text firstPartyUser;
};

struct TournamentUsersType {
    Text platform;
    List<UserMapping> userMapping;
};

} // namespace velk::kivoid::grpc::model

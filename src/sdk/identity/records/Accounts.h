#pragma once

#include "sdk/identity/records/Consent.h"
#include "sdk/identity/records/Devices.h"
#include "sdk/identity/records/Namespaces.h"
#include "sdk/identity/records/Security.h"

/// Identity records: accounts, their profiles, statuses and suspensions.
/// A member is one slot of the record's block, in order; every scalar is text. They carry secrets: never log one.
namespace velk::kivoid::grpc::model {

struct AddressProfileRequest {
    Text firstName;
    Text lastName;
    Text street;
    Text street2;
    Text city;
    Text state;
    Text country;
    Text zipcode;
    Text phoneNumber;
    Text userDescription;
};

struct AddressRequestType {
    Text description;
    Text type;
    Text street;
    Text street2;
    Text city;
    Text state;
    Text zip;
    Text country;
    Text firstname;
    Text lastname;
    Text phoneNumber;
    Text transientMode;
};

struct BulkPidIdNotFoundType {
    List<std::string> pidId;
};

struct BulkPidsType {
    List<std::string> key;
};

struct BulkUserType {
    Text personaExists;
    Text userExists;
    List<std::string> persona;
    Text userId;
};

struct ExtendStatus {
    Text inCompleteEmail;
    Text inCompletePhone;
};

struct MultiUserType {
    Text id;
    Text country;
};

struct MultiUserListType {
    List<MultiUserType> user;
};

struct NameProfileRequest {
    Text firstName;
    Text lastName;
};

struct OstrumIds {
    List<std::string> ostrumIds;
    Text idType;
    Text hashType;
};

struct PidDefaultsProfileRequest {
    Text defaultBillingAccountId;
    Text defaultPersonaId;
};

struct PidInfoType {
    Text pidId;
    Text userId;
    Text personaId;
    Text pidType;
    Text externalRefValue;
    Text passwordSignature;
    Text userStatus;
    Text personaStatus;
    Text clientId;
};

struct PidInfosType {
    List<std::string> pidInfoUri;
    List<PidInfoType> pidInfo;
};

struct PidProfileEntryType {
    Text pidUri;
    Text entryId;
    Text entryCategory;
    List<EntryElement> entryElement;
};

struct PidProfileRequestType {
    Maybe<MobileProfileRequest> mobileInfo;
    Maybe<NameProfileRequest> nameInfo;
    Maybe<SecurityQAProfileRequest> securityQAInfo;
    Text gender;
    Maybe<AddressProfileRequest> addressInfo;
    Maybe<PidDefaultsProfileRequest> pidDefaultsInfo;
    Maybe<SafeChildProfileRequest> safeChildInfo;
    Maybe<SurverySubsReviewRating> surveySubsRating;
};

struct PidProfilesType {
    List<std::string> pidProfileUri;
    List<PidProfileEntryType> pidProfileEntry;
};

struct PidReasonCode {
    List<std::string> pidReasonCode;
};

struct PidStatus {
    List<std::string> pidStatus;
};

struct PidType {
    Text externalRefType;
    Text externalRefValue;
    Text pidId;
    Text userId;
    Text email;
    Text emailStatus;
    Text password;
    Text currentPassword;
    Text csTempPassword;
    Text csTempPassExpiryTime;
    Text strength;
    Text dob;
    Text country;
    Text language;
    Text locale;
    Text status;
    Text stopProcessStatus;
    Maybe<ExtendStatus> extendStatus;
    Text reasonCode;
    Text tosVersion;
    Text parentalEmail;
    Text thirdPartyOptin;
    Text globalOptin;
    Text dateCreated;
    Text dateModified;
    Text lastAuthDate;
    Text registrationSource;
    Text authenticationSource;
    Text showEmail;
    Text discoverableEmail;
    Text anonymousPid;
    Text underagePid;
    Text ageGroup;
    Text teenToAdultFlag;
    Text defaultBillingAddressId;
    Text defaultShippingAddressId;
    Text defaultBillingAddressUri;
    Text defaultShippingAddressUri;
    Text passwordSignature;
    Text registrationCode;
    Text accountUpgradeCode;
    Text passwordChangeSessionHash;
    Text tfaEnabled;
    Text userScore;
    Text phoneNumber;
    Text phoneNumberStatus;
    Text phoneNumberType;
    Text regionCode;
    Text linkedPersonaId;
};

struct PidUri {
    Text pidUri;
};

struct PidsType {
    List<std::string> pidUri;
    List<PidType> pid;
};

struct ServiceBanReasonsType {
    List<std::string> serviceBanReason;
};

struct SingleUserAttachedStatusType {
    Text pidId;
    Text type;
    Text franchise;
    Text dateModified;
    Text modifiedBy;
    Text title;
    Text endDate;
    Text reasons;
    Text readOnly;
    Text comments;
    Text lastModifiedByClientId;
    Text dateCreated;
    Text createdBy;
    Text platform;
};

struct SingleUserAttachedStatusesType {
    List<SingleUserAttachedStatusType> userAttachedStatus;
};

struct UserStatusPropertySetType {
    Text title;
    Text endDate;
    Text reasons;
    Text readOnly;
    Text comments;
    Text lastModifiedByClientId;
    Text dateCreated;
    Text createdBy;
    Text platform;
};

struct UserStatusPropertySetsType {
    List<UserStatusPropertySetType> subStatus;
};

struct UserAttachedStatusType {
    Text pidId;
    Text type;
    Text franchise;
    Text dateModified;
    Text modifiedBy;
    Maybe<UserStatusPropertySetsType> subStatuses;
};

struct UserAttachedStatusesType {
    List<UserAttachedStatusType> userAttachedStatus;
};

struct UserStopProcessHistoryType {
    Text status;
    Text timeModified;
    Text modifiedBy;
};

struct UserStopProcessRequestType {
    Text status;
};

struct UserStopProcessResponse {
    Text pidId;
    Text status;
    Text timeModified;
    Text modifiedBy;
    List<UserStopProcessHistoryType> history;
};

struct UserSuspensionType {
    Text id;
    Text idType;
    Text duration;
    Text endDate;
    Text dateModified;
    Text modifiedBy;
    Text dateCreated;
    Text createdBy;
};

} // namespace velk::kivoid::grpc::model

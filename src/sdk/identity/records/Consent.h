#pragma once

#include "sdk/identity/records/External.h"

/// Identity records: consent, privacy and age.
/// A member is one slot of the record's block, in order; every scalar is text. They carry secrets: never log one.
namespace velk::kivoid::grpc::model {

struct AgeRequirementsType {
    Text minLegalRegAge;
    Text minAgeWithConsent;
    Text minLegalContactAge;
};

struct BetaType {
    Text franchise;
};

struct BulkPidPrivacySettingType {
    List<TesselPrivacySettingType> tesselPrivacySetting;
};

struct SpendLimitType {
    Text limit;
    Text currency;
};

struct TimeRestrictionType {
    Text limit;
    Text unit;
    Text timewindow;
};

struct ConsentDetailsType {
    Maybe<SpendLimitType> singlepurchasespendlimit;
    Maybe<SpendLimitType> mtxspendlimit;
    Text onlineplay;
    Maybe<TimeRestrictionType> timerestriction;
};

struct CountryType {
    Text twoLetterCode;
    Text threeLetterCode;
    Text description;
    Text billable;
    Text banned;
};

struct CountriesType {
    List<CountryType> country;
};

struct CustomizedCountryType {
    Text twoLetterCode;
    Text threeLetterCode;
    Text description;
};

struct CustomizedCountriesType {
    List<CustomizedCountryType> customizedCountry;
};

struct GameBetasPreferencesType {
    List<BetaType> betaType;
};

struct GeoAgeRequirementsType {
    Text minLegalRegAge;
    Text minAgeWithConsent;
    Text minLegalContactAge;
    Text country;
};

struct InfoSharingReqsType {
    Text kivoMayContact;
    Text kivoPartnersMayContact;
    Text officiallyRegister;
};

struct OptinsType {
    List<std::string> optin;
};

struct ParentalConsentType {
    Text childPidId;
    Text parentPidId;
    Text consented;
    Maybe<ConsentDetailsType> consentDetails;
    Text dateModified;
    Text modifiedBy;
    Text dateCreated;
    Text createdBy;
};

struct ParentalConsentsType {
    List<std::string> parentalConsentUri;
    List<ParentalConsentType> parentalConsent;
};

struct PidPrivacySettingsType {
    Text facebookDiscoverable;
    Text psnIdDiscoverable;
    Text xboxTagDiscoverable;
    Text showRealName;
    Text shareAchievements;
    Text showPresence;
    Text showPersona;
    Text showEmail;
    Text emailDiscoverable;
    Text steamNameDiscoverable;
};

struct SafeChildProfileRequest {
    Text firstName;
    Text state;
    Text gender;
};

struct SecondChanceOptInType {
    Text status;
};

struct SurverySubsReviewRating {
    Text surveySubsSelfRating;
    Text surveySubsRecRating;
    Text surveyCancelReason;
};

struct Tos {
    Text tosId;
    Text pidUri;
    Text tosAccepted;
    Text dateAccepted;
};

struct TosUrisType {
    List<std::string> tosUri;
    List<Tos> tos;
};

} // namespace velk::kivoid::grpc::model

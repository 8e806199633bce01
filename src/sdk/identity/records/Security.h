#pragma once

#include "sdk/bridge/Types.h"

/// Identity records: security state, two-factor, codes, e-mail records and shortened keys.
/// A member is one slot of the record's block, in order; every scalar is text. They carry secrets: never log one.
namespace velk::kivoid::grpc::model {

struct FailureVelocity {
    Text _value;
    Text duration;
};

struct AuthSecurityStateType {
    Text state;
    Text failureStreak;
    List<FailureVelocity> failureVelocity;
    List<FailureVelocity> failureVelocityTFA;
    List<FailureVelocity> sendCodeVelocityTFA;
    Text banExpiration;
};

struct AuthSecurityType {
    Maybe<AuthSecurityStateType> authentication;
};

struct TwoFactorBackupCodeType {
    Text code;
    Text isExpired;
};

struct BackupCodesType {
    List<TwoFactorBackupCodeType> backupCode;
};

struct CryptoResult {
    Text encryptedValue;
    Text decryptedValue;
};

struct CryptoType {
    Text encryptionType;
    List<std::string> encryptedValues;
    List<std::string> rawValues;
    List<CryptoResult> cryptoResult;
};

struct EmailChangeRecordType {
    Text token;
    Text originalValue;
    Text newValue;
    Text status;
    Text dateCreated;
};

struct EmailChangeRecordsType {
    List<EmailChangeRecordType> emailChangeRecord;
};

struct EmailHashMappingType {
    Text ostrumId;
    Text emailSHA1Hash;
    Text emailSHA256Hash;
    Text errorType;
};

struct EmailHashMappingsType {
    List<EmailHashMappingType> emailHashMappings;
};

struct EmailsType {
    List<std::string> key;
};

struct EncryptedTokenData {
    Text key;
    Text _value;
};

struct EncryptedTokenType {
    Text signature;
    Text expiration;
    List<EncryptedTokenData> entry;
};

struct PasswordRules {
    Text strength;
    Text minLength;
    Text maxLength;
    Text validCharacters;
    Text minLowerCharacters;
    Text minUpperCharacters;
    Text minDigits;
};

struct Pattern {
    Text type;
    Text patternValue;
};

struct PostShortenKeyResponseType {
    Text key;
    Text url;
};

struct ProgregOneTimeCodeMetadataType {
    Text personaId;
    Text personaName;
};

struct ProgregOneTimeCodeGetResponseType {
    Text code;
    Text codeStatus;
    Maybe<ProgregOneTimeCodeMetadataType> metadata;
};

struct ProgregOneTimeCodeType {
    Text codeType;
    Text email;
    Text phoneNumber;
    Text regionCode;
    Text dob;
    Text country;
    Text language;
    Text platform;
    Text globalOptin;
    Text code;
    Text pidId;
    Text regSource;
    Text authSource;
    Text personaId;
};

struct ProgregPutOneTimeCodeRequestType {
    Text code;
    Text codeType;
    Text codeStatus;
    Maybe<ProgregOneTimeCodeMetadataType> metadata;
};

struct ProgregUserInfoType {
    Text email;
    Text phoneNumber;
    Text regionCode;
    Text dob;
    Text country;
    Text language;
    Text globalOptin;
    Text regSource;
    Text authSource;
    Text pidId;
};

struct ProgregVerifyReponseType {
    Maybe<ProgregUserInfoType> progregUserInfo;
    Text codeStatus;
};

struct SecondaryEmailRequestType {
    Text userId;
    Text email;
};

struct SecondaryEmailType {
    Text userId;
    Text status;
    Text email;
    Text lastModifiedDate;
};

struct SecurityQAProfileRequest {
    Text secQuestion;
    Text secAnswer;
    Text secQuestion2;
    Text secAnswer2;
    Text secQuestion3;
    Text secAnswer3;
};

struct SecurityQAVerificationResponseType {
    Text result;
    Text resultReason;
};

struct ShortenKeyData {
    struct MetadataEntry {
        Text key;
        Text _value;
    };

    Map<std::string, std::string> metadata;
};

struct TwoFactorStatusType {
    Text status;
};

struct TwoFactorType {
    Text codeType;
    Text status;
    Text secretKey;
    Text phoneNumber;
    Text email;
    Text regionCode;
    Text lastModifiedDate;
};

struct TwoFactorVerifyCodeRequestType {
    Text code;
    Text codeType;
    Text regionCode;
    Text phoneNumber;
    Text email;
    Text secretKey;
};

} // namespace velk::kivoid::grpc::model

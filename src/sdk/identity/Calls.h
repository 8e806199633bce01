#pragma once

// The operations of the identity service, a row each: CALL(operation, Operation), the second name giving the
// request, `OperationRequest`, and the response, `OperationResponse`. The native entry bears the first.

#define VELK_IDENTITY_DELETE_CALLS(CALL)                                                                               \
    CALL(deleteAuthenticatorLinks, DeleteAuthenticatorLinks)                                                           \
    CALL(deleteDeviceProfilePid, DeleteDeviceProfilePid)                                                               \
    CALL(deleteIndirectDeviceProfilePid, DeleteIndirectDeviceProfilePid)                                               \
    CALL(deleteOptInPid, DeleteOptInPid)                                                                               \
    CALL(deletePersonPid, DeletePersonPid)                                                                             \
    CALL(deletePersonaRef, DeletePersonaRef)                                                                           \
    CALL(deletePersonaRefById, DeletePersonaRefById)                                                                   \
    CALL(deletePidMobileLink, DeletePidMobileLink)                                                                     \
    CALL(deleteRelationship, DeleteRelationship)                                                                       \
    CALL(deleteSecondaryEmail, DeleteSecondaryEmail)                                                                   \
    CALL(deleteSecurityState, DeleteSecurityState)                                                                     \
    CALL(deleteUserAttachedStatus, DeleteUserAttachedStatus)                                                           \
    CALL(deleteUserExternalRefByIdPid, DeleteUserExternalRefByIdPid)                                                   \
    CALL(deleteUserExternalRefPid, DeleteUserExternalRefPid)                                                           \
    CALL(deleteUserProfilePid, DeleteUserProfilePid)                                                                   \
    CALL(deleteUserTosPid, DeleteUserTosPid)

#define VELK_IDENTITY_GET_B_TO_I_CALLS(CALL)                                                                           \
    CALL(getBulkAuthenticatorLinksConflictLight, GetBulkAuthenticatorLinksConflictLight)                               \
    CALL(getBulkGetAuthenticatorLinks, GetBulkGetAuthenticatorLinks)                                                   \
    CALL(getBulkSearchTesselAccount, GetBulkSearchTesselAccount)                                                       \
    CALL(getBulkUserExternalRefByUserPid, GetBulkUserExternalRefByUserPid)                                             \
    CALL(getCheckUserExistsByExternalRefValueForTwitchPid, GetCheckUserExistsByExternalRefValueForTwitchPid)           \
    CALL(getCustomizedCountry, GetCustomizedCountry)                                                                   \
    CALL(getDirectAgeReqPid, GetDirectAgeReqPid)                                                                       \
    CALL(getDirectDeviceProfilePid, GetDirectDeviceProfilePid)                                                         \
    CALL(getDirectEncryptedTokenService, GetDirectEncryptedTokenService)                                               \
    CALL(getDirectGroupPid, GetDirectGroupPid)                                                                         \
    CALL(getDirectInfoSharingReqtPid, GetDirectInfoSharingReqtPid)                                                     \
    CALL(getDirectNamespace, GetDirectNamespace)                                                                       \
    CALL(getDirectNamespacePropertyPid, GetDirectNamespacePropertyPid)                                                 \
    CALL(getDirectParentalConsent, GetDirectParentalConsent)                                                           \
    CALL(getDirectPersonaPid, GetDirectPersonaPid)                                                                     \
    CALL(getDirectPersonaRef, GetDirectPersonaRef)                                                                     \
    CALL(getDirectUserExternalRefPid, GetDirectUserExternalRefPid)                                                     \
    CALL(getDirectUserProfilePid, GetDirectUserProfilePid)                                                             \
    CALL(getDirectUserTosPid, GetDirectUserTosPid)                                                                     \
    CALL(getEmailAddressCheck, GetEmailAddressCheck)                                                                   \
    CALL(getEmailChangeRecords, GetEmailChangeRecords)                                                                 \
    CALL(getEmailHash, GetEmailHash)                                                                                   \
    CALL(getFirstPartyProfile, GetFirstPartyProfile)                                                                   \
    CALL(getForgotPasswordEmail, GetForgotPasswordEmail)                                                               \
    CALL(getGameBetasPreference, GetGameBetasPreference)                                                               \
    CALL(getGeoAgeRequirement, GetGeoAgeRequirement)                                                                   \
    CALL(getIndirectAgeReqPid, GetIndirectAgeReqPid)                                                                   \
    CALL(getIndirectAuthenticatorLinks, GetIndirectAuthenticatorLinks)                                                 \
    CALL(getIndirectDeviceProfilePid, GetIndirectDeviceProfilePid)                                                     \
    CALL(getIndirectGroupsPid, GetIndirectGroupsPid)                                                                   \
    CALL(getIndirectNamespacePid, GetIndirectNamespacePid)                                                             \
    CALL(getIndirectNamespacePropertyPid, GetIndirectNamespacePropertyPid)                                             \
    CALL(getIndirectParentalConsent, GetIndirectParentalConsent)                                                       \
    CALL(getIndirectPersonaByTagPid, GetIndirectPersonaByTagPid)                                                       \
    CALL(getIndirectPersonaRef, GetIndirectPersonaRef)                                                                 \
    CALL(getIndirectPersonaRefByPersona, GetIndirectPersonaRefByPersona)                                               \
    CALL(getIndirectPersonasByDisplayNamePid, GetIndirectPersonasByDisplayNamePid)                                     \
    CALL(getIndirectUserExternalRefByUserPid, GetIndirectUserExternalRefByUserPid)                                     \
    CALL(getIndirectUserExternalRefPid, GetIndirectUserExternalRefPid)                                                 \
    CALL(getIndirectUserPrivacySettingPid, GetIndirectUserPrivacySettingPid)                                           \
    CALL(getIndirectUserProfilePid, GetIndirectUserProfilePid)                                                         \
    CALL(getIndirectUserTosPid, GetIndirectUserTosPid)

#define VELK_IDENTITY_GET_K_TO_R_CALLS(CALL)                                                                           \
    CALL(getKivoPublicIdByIdentifier, GetKivoPublicIdByIdentifier)                                                     \
    CALL(getMachineProfileLookup, GetMachineProfileLookup)                                                             \
    CALL(getMachineProfileV2, GetMachineProfileV2)                                                                     \
    CALL(getMachineProfileV2Verify, GetMachineProfileV2Verify)                                                         \
    CALL(getMultiSearchUser, GetMultiSearchUser)                                                                       \
    CALL(getOneTimeCode, GetOneTimeCode)                                                                               \
    CALL(getOptInPid, GetOptInPid)                                                                                     \
    CALL(getOstrumIDV2, GetOstrumIDV2)                                                                                 \
    CALL(getPSNAccessTokenPid, GetPSNAccessTokenPid)                                                                   \
    CALL(getPasswordCheck, GetPasswordCheck)                                                                           \
    CALL(getPermissionInfoPid, GetPermissionInfoPid)                                                                   \
    CALL(getPersonaExternalRefTypesPid, GetPersonaExternalRefTypesPid)                                                 \
    CALL(getPersonaNameHistory, GetPersonaNameHistory)                                                                 \
    CALL(getPersonaNamePreviewPid, GetPersonaNamePreviewPid)                                                           \
    CALL(getPersonaPropertyCategoriesPid, GetPersonaPropertyCategoriesPid)                                             \
    CALL(getPersonaPropertyServiceBanReasons, GetPersonaPropertyServiceBanReasons)                                     \
    CALL(getPersonaReasonCodesPid, GetPersonaReasonCodesPid)                                                           \
    CALL(getPersonaStatusesPid, GetPersonaStatusesPid)                                                                 \
    CALL(getPid, GetPid)                                                                                               \
    CALL(getPidSearchable, GetPidSearchable)                                                                           \
    CALL(getPidSuspension, GetPidSuspension)                                                                           \
    CALL(getProfanityPid, GetProfanityPid)                                                                             \
    CALL(getProgregCodeStatus, GetProgregCodeStatus)                                                                   \
    CALL(getProjectPid, GetProjectPid)                                                                                 \
    CALL(getProxyIDV2, GetProxyIDV2)                                                                                   \
    CALL(getRefauthUsers, GetRefauthUsers)                                                                             \
    CALL(getRegistrationIP, GetRegistrationIP)                                                                         \
    CALL(getRelationship, GetRelationship)                                                                             \
    CALL(getRequestorPid, GetRequestorPid)

#define VELK_IDENTITY_GET_S_TO_X_CALLS(CALL)                                                                           \
    CALL(getSearchCountryPid, GetSearchCountryPid)                                                                     \
    CALL(getSearchHistoricalPid, GetSearchHistoricalPid)                                                               \
    CALL(getSearchOptInPid, GetSearchOptInPid)                                                                         \
    CALL(getSearchPersona, GetSearchPersona)                                                                           \
    CALL(getSearchPersonaByDisplayName, GetSearchPersonaByDisplayName)                                                 \
    CALL(getSearchRelationship, GetSearchRelationship)                                                                 \
    CALL(getSearchUser, GetSearchUser)                                                                                 \
    CALL(getSecondChanceOptIn, GetSecondChanceOptIn)                                                                   \
    CALL(getSecondaryEmail, GetSecondaryEmail)                                                                         \
    CALL(getSecondaryEmailCode, GetSecondaryEmailCode)                                                                 \
    CALL(getSecurityQuestion, GetSecurityQuestion)                                                                     \
    CALL(getSecurityState, GetSecurityState)                                                                           \
    CALL(getShortenKey, GetShortenKey)                                                                                 \
    CALL(getSourcePid, GetSourcePid)                                                                                   \
    CALL(getSuggestPersonaPid, GetSuggestPersonaPid)                                                                   \
    CALL(getTournamentUser, GetTournamentUser)                                                                         \
    CALL(getTwitchAccessToken, GetTwitchAccessToken)                                                                   \
    CALL(getTwitchEntitlement, GetTwitchEntitlement)                                                                   \
    CALL(getTwoFactorBackupCodes, GetTwoFactorBackupCodes)                                                             \
    CALL(getTwofactor, GetTwofactor)                                                                                   \
    CALL(getTwofactorCode, GetTwofactorCode)                                                                           \
    CALL(getUserAttachedBanStatus, GetUserAttachedBanStatus)                                                           \
    CALL(getUserAttachedStatus, GetUserAttachedStatus)                                                                 \
    CALL(getUserExternalRefTypes, GetUserExternalRefTypes)                                                             \
    CALL(getUserProfileInfoCategoriesPid, GetUserProfileInfoCategoriesPid)                                             \
    CALL(getUserProfileInfoTypesPid, GetUserProfileInfoTypesPid)                                                       \
    CALL(getUserStatusPid, GetUserStatusPid)                                                                           \
    CALL(getUserStatusReasonCodesPid, GetUserStatusReasonCodesPid)                                                     \
    CALL(getUserStopProcessStatus, GetUserStopProcessStatus)                                                           \
    CALL(getValidUserAttachedStatus, GetValidUserAttachedStatus)                                                       \
    CALL(getXblInventoryPid, GetXblInventoryPid)                                                                       \
    CALL(getXblServerTokenPid, GetXblServerTokenPid)                                                                   \
    CALL(getXblTokenPid, GetXblTokenPid)                                                                               \
    CALL(getXblUSInventoryPid, GetXblUSInventoryPid)

#define VELK_IDENTITY_MIGRATE_CALLS(CALL) CALL(migrateUserExternalRefByUserPid, MigrateUserExternalRefByUserPid)

#define VELK_IDENTITY_POST_CALLS(CALL)                                                                                 \
    CALL(postAddressPid, PostAddressPid)                                                                               \
    CALL(postAuthenticatorLinks, PostAuthenticatorLinks)                                                               \
    CALL(postBulkPidPrivacySetting, PostBulkPidPrivacySetting)                                                         \
    CALL(postClientMigrationRecord, PostClientMigrationRecord)                                                         \
    CALL(postContactsOneTimeCodeByPid, PostContactsOneTimeCodeByPid)                                                   \
    CALL(postContactsOneTimeCodeVerifyByPid, PostContactsOneTimeCodeVerifyByPid)                                       \
    CALL(postCreatePidMobileLink, PostCreatePidMobileLink)                                                             \
    CALL(postDecryption, PostDecryption)                                                                               \
    CALL(postDeviceProfilePid, PostDeviceProfilePid)                                                                   \
    CALL(postEncryptedTokenService, PostEncryptedTokenService)                                                         \
    CALL(postEncyption, PostEncyption)                                                                                 \
    CALL(postFirstPartyRegistration, PostFirstPartyRegistration)                                                       \
    CALL(postGameBetasPreference, PostGameBetasPreference)                                                             \
    CALL(postGetEmailHashes, PostGetEmailHashes)                                                                       \
    CALL(postGetOstrumIDsV2, PostGetOstrumIDsV2)                                                                       \
    CALL(postGetProxyIDsV2, PostGetProxyIDsV2)                                                                         \
    CALL(postIndirectGetBulkAuthenticatorLinks, PostIndirectGetBulkAuthenticatorLinks)                                 \
    CALL(postIndirectGetBulkPersonaPid, PostIndirectGetBulkPersonaPid)                                                 \
    CALL(postIndirectGetBulkPidPersonaExtRef, PostIndirectGetBulkPidPersonaExtRef)                                     \
    CALL(postMachineProfileV2, PostMachineProfileV2)                                                                   \
    CALL(postMachineProfileV2Verify, PostMachineProfileV2Verify)                                                       \
    CALL(postOneTimeCode, PostOneTimeCode)                                                                             \
    CALL(postOneTimeCodeVerify, PostOneTimeCodeVerify)                                                                 \
    CALL(postOptInPid, PostOptInPid)                                                                                   \
    CALL(postPersonaPid, PostPersonaPid)                                                                               \
    CALL(postPersonaRef, PostPersonaRef)                                                                               \
    CALL(postPidSuspension, PostPidSuspension)                                                                         \
    CALL(postProgregCode, PostProgregCode)                                                                             \
    CALL(postProgregCodeByPid, PostProgregCodeByPid)                                                                   \
    CALL(postProgregCodeVerify, PostProgregCodeVerify)                                                                 \
    CALL(postProgregUserMerge, PostProgregUserMerge)                                                                   \
    CALL(postRelationship, PostRelationship)                                                                           \
    CALL(postShortenKey, PostShortenKey)                                                                               \
    CALL(postTwitchEntitlement, PostTwitchEntitlement)                                                                 \
    CALL(postTwoFactorBackupCodes, PostTwoFactorBackupCodes)                                                           \
    CALL(postTwofactorCode, PostTwofactorCode)                                                                         \
    CALL(postUpgradeToken, PostUpgradeToken)                                                                           \
    CALL(postUser, PostUser)                                                                                           \
    CALL(postUserAttachedStatus, PostUserAttachedStatus)                                                               \
    CALL(postUserExternalRefPid, PostUserExternalRefPid)                                                               \
    CALL(postUserPrivacySettingPid, PostUserPrivacySettingPid)                                                         \
    CALL(postUserProfilePid, PostUserProfilePid)                                                                       \
    CALL(postUserStopProcessStatus, PostUserStopProcessStatus)                                                         \
    CALL(postUserTosPid, PostUserTosPid)

#define VELK_IDENTITY_PUT_CALLS(CALL)                                                                                  \
    CALL(putDirectPersonaPid, PutDirectPersonaPid)                                                                     \
    CALL(putMachineProfileV2, PutMachineProfileV2)                                                                     \
    CALL(putPersonaPid, PutPersonaPid)                                                                                 \
    CALL(putPersonaRef, PutPersonaRef)                                                                                 \
    CALL(putProgregCodeStatus, PutProgregCodeStatus)                                                                   \
    CALL(putRelinkPersona, PutRelinkPersona)                                                                           \
    CALL(putResetPasswordPid, PutResetPasswordPid)                                                                     \
    CALL(putResetUser, PutResetUser)                                                                                   \
    CALL(putSecondaryEmail, PutSecondaryEmail)                                                                         \
    CALL(putTwofactorStatus, PutTwofactorStatus)                                                                       \
    CALL(putUserAttachedStatus, PutUserAttachedStatus)                                                                 \
    CALL(putUserExternalRefPid, PutUserExternalRefPid)                                                                 \
    CALL(putUserPhoneNumber, PutUserPhoneNumber)                                                                       \
    CALL(putUserPrivacySettingPid, PutUserPrivacySettingPid)                                                           \
    CALL(putUserProfilePid, PutUserProfilePid)

#define VELK_IDENTITY_GET_CALLS(CALL)                                                                                  \
    VELK_IDENTITY_GET_B_TO_I_CALLS(CALL) VELK_IDENTITY_GET_K_TO_R_CALLS(CALL) VELK_IDENTITY_GET_S_TO_X_CALLS(CALL)

#define VELK_IDENTITY_CALLS(CALL)                                                                                      \
    VELK_IDENTITY_DELETE_CALLS(CALL)                                                                                   \
    VELK_IDENTITY_GET_CALLS(CALL)                                                                                      \
    VELK_IDENTITY_MIGRATE_CALLS(CALL) VELK_IDENTITY_POST_CALLS(CALL) VELK_IDENTITY_PUT_CALLS(CALL)

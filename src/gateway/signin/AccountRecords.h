#pragma once

#include "records/Response.h"

namespace trelm {

/// One persona of the account, as the account gateway lists it.
struct PersonaInfo {
    qint64 personaId = 0;
    qint64 pidId = 0;
    QString displayName;
    QString name;
    /// The persona's platform namespace.
    QString namespaceName;
    bool isVisible = false;
    /// "ACTIVE" for a usable persona.
    QString status;
    QString statusReasonCode;
    QString showPersona;
    QString dateCreated;
    QString lastAuthenticated;

    JSON_FIELDS(personaId, pidId, displayName, name, namespaceName, isVisible, status, statusReasonCode, showPersona,
                dateCreated, lastAuthenticated)
};

struct PersonasContainer {
    std::optional<std::vector<PersonaInfo>> persona;

    JSON_FIELDS(persona)
};

/// The persona list reply.
struct PersonaResponse {
    std::optional<PersonasContainer> personas;

    JSON_FIELDS(personas)
};

/// The persona token reply; only the access token is used.
struct AuthTokenResponse {
    QString access_token;
    QString token_type;
    int expires_in = 0;
    QString refresh_token;
    QString id_token;

    JSON_FIELDS(access_token, token_type, expires_in, refresh_token, id_token)
};

struct LoginQueueStatus {
    bool autoRefresh = false;
    qint64 userPosition = 0;
    qint64 retryAfterDuration = 0;
    qint64 retryAfterTimestamp = 0;
    qint64 totalSize = 0;
    qint64 overallUserPosition = 0;
    qint64 overallQueueSize = 0;

    JSON_FIELDS(autoRefresh, userPosition, retryAfterDuration, retryAfterTimestamp, totalSize, overallUserPosition,
                overallQueueSize)
};

struct KivoIds {
    QString tesselPersonaName;
    qint64 ostrumAccountId = 0;
    qint64 tesselPersonaId = 0;

    JSON_FIELDS(tesselPersonaName, ostrumAccountId, tesselPersonaId)
};

struct ExternalIds {
    qint64 psnAccountId = 0;
    qint64 steamAccountId = 0;
    QString switchId;
    qint64 xblAccountId = 0;

    JSON_FIELDS(psnAccountId, steamAccountId, switchId, xblAccountId)
};

struct PlatformInfo {
    std::optional<KivoIds> kivoIds;
    std::optional<ExternalIds> externalIds;
    QString clientPlatform;

    JSON_FIELDS(kivoIds, externalIds, clientPlatform)
};

struct PersonaDetails {
    QString displayName;
    qint64 lastAuthenticated = 0;
    qint64 personaId = 0;
    QString status;
    qint64 extId = 0;

    JSON_FIELDS(displayName, lastAuthenticated, personaId, status, extId)
};

struct UserLoginInfo {
    bool isFirstConsoleLogin = false;
    std::optional<PlatformInfo> platformInfo;
    qint64 corvaneId = 0;
    bool isFirstLogin = false;
    bool geoIpSucceeded = false;
    /// The gateway session id; never logged.
    QString sessionKey;
    qint64 lastLoginDateTime = 0;
    qint64 previousAnonymousAccountId = 0;
    std::optional<PersonaDetails> personaDetails;
    qint64 accountId = 0;

    JSON_FIELDS(isFirstConsoleLogin, platformInfo, corvaneId, isFirstLogin, geoIpSucceeded, sessionKey,
                lastLoginDateTime, previousAnonymousAccountId, personaDetails, accountId)
};

/// The gateway login reply.
struct LoginResponse {
    bool isAnonymous = false;
    std::optional<LoginQueueStatus> loginQueueStatus;
    qint64 loginQueueTicket = 0;
    std::optional<UserLoginInfo> userLoginInfo;
    bool isOfLegalContactAge = false;
    bool isUnderage = false;
    /// Absent on success.
    std::optional<CorvaneError> error;

    JSON_FIELDS(isAnonymous, loginQueueStatus, loginQueueTicket, userLoginInfo, isOfLegalContactAge, isUnderage, error)
};

/// The form fields of the persona token request, in their order.
struct PersonaTokenRequestPayload {
    QString client_id;
    QString grant_type;
    QString client_secret;
    QString redirect_uri;
    QString code;
    QString release_type;
    int authentication_source = 0;
    QString token_format;

    JSON_FIELDS(client_id, grant_type, client_secret, redirect_uri, code, release_type, authentication_source,
                token_format)
};

/// The body of the gateway login.
struct CorvaneSessionRequestPayload {
    QString accessToken;
    QString productName;

    JSON_FIELDS(accessToken, productName)
};

/// A persona as the persona popup and the profile screen show it.
struct PersonalStaticData {
    QString personaId;
    QString pidId;
    QString displayName;
    QString name;
    QString nickName;
    QString namespaceName;
    QString platformName;
};

} // namespace trelm

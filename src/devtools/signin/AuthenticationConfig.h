#pragma once

#include "engine/json/Record.h"
#include "sdk/foundation/IdentityService.h"

#include <QString>

/// The replies of the test sign-in's calls, and one user's progress through it. Read from JSON whose keys are the
/// field names; they mirror the app's own sign-in records.
namespace trelm::devtools {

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
    KivoIds kivoIds;
    ExternalIds externalIds;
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
    PlatformInfo platformInfo;
    qint64 corvaneId = 0;
    bool isFirstLogin = false;
    bool geoIpSucceeded = false;
    /// The gateway session id: never logged.
    QString sessionKey;
    qint64 lastLoginDateTime = 0;
    qint64 previousAnonymousAccountId = 0;
    PersonaDetails personaDetails;
    qint64 accountId = 0;

    JSON_FIELDS(isFirstConsoleLogin, platformInfo, corvaneId, isFirstLogin, geoIpSucceeded, sessionKey,
                lastLoginDateTime, previousAnonymousAccountId, personaDetails, accountId)
};

/// The gateway's sign-in reply.
struct LoginResponse {
    bool isAnonymous = false;
    LoginQueueStatus loginQueueStatus;
    qint64 loginQueueTicket = 0;
    UserLoginInfo userLoginInfo;
    bool isOfLegalContactAge = false;
    bool isUnderage = false;

    JSON_FIELDS(isAnonymous, loginQueueStatus, loginQueueTicket, userLoginInfo, isOfLegalContactAge, isUnderage)
};

/// The account service's token reply.
struct AuthTokenResponse {
    QString access_token;
    QString token_type;
    int expires_in = 0;
    QString refresh_token;
    QString id_token;

    JSON_FIELDS(access_token, token_type, expires_in, refresh_token, id_token)
};

/// The form fields of the persona-token request, in their order on the wire.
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

/// The body of the gateway sign-in request.
struct CorvaneSessionRequestPayload {
    QString accessToken;
    QString productName;

    JSON_FIELDS(accessToken, productName)
};

/// One user's sign-in progress; a value, copied rather than shared.
struct SessionData {
    std::optional<velk::foundation::IIdentityService::TokenInfo> playerTokenInfo;
    std::optional<velk::foundation::IIdentityService::BasePersonaInfo> basePersonaInfo;
    QString PersonaCode;
    AuthTokenResponse PersonaToken;
    LoginResponse CorvaneResponse;
};

} // namespace trelm::devtools

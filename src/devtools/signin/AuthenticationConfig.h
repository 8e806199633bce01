#pragma once

#include "engine/json/Record.h"
#include "gateway/signin/AccountRecords.h"
#include "sdk/foundation/IdentityService.h"

#include <QString>

/// The test sign-in's records that are not the app's own: the gateway's sign-in reply, which it reads without the
/// error block, and one user's progress through it. The account records are the gateway's.
namespace trelm::devtools {

/// The gateway's sign-in reply. Read from JSON whose keys are the field names.
struct LoginResponse {
    bool isAnonymous = false;
    LoginQueueStatus loginQueueStatus;
    qint64 loginQueueTicket = 0;
    UserLoginInfo userLoginInfo;
    bool isOfLegalContactAge = false;
    bool isUnderage = false;

    JSON_FIELDS(isAnonymous, loginQueueStatus, loginQueueTicket, userLoginInfo, isOfLegalContactAge, isUnderage)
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

#pragma once

#include "sdk/bridge/Types.h"

/// The sign-in services, age compliance, the registry of outside authenticators and the utility service.
///
/// Every class here follows one pattern. A service is a wrapper that holds only its handle; `initialize` answers at
/// once with an `Error` (none on success), and every other operation answers later through its `Callback`, inside
/// `IHub::invokeCallbacks`, with the error last. Records cross as blocks, a provider or platform user in them as its
/// handle. Nothing here checks an argument or throws of its own, but a call without a callback action is refused.
namespace velk::authentication {

/// Codes of `Error::code` that the sign-in services report.
struct AuthenticationError {
    enum class Code : std::uint32_t {
        UNKNOWN = 0,
        AUTHENTICATION_ALREADY_LOGGED_IN = 1001,
        AUTHENTICATION_ALREADY_LOGGED_OUT = 1002,
        IDENTITY_DEVICE_TOKEN_FAILURE = 10000,
        IDENTITY_LOGIN_CANCELED = 10001,
        IDENTITY_BROWSER_ERROR = 10002,
        IDENTITY_BROWSER_LOGIN_FAILURE = 10003,
        IDENTITY_USER_REVOKED_AUTH = 10004,
        IDENTITY_USER_INVALID_STATUS = 10005,
        IDENTITY_BROWSER_LOGIN_REQUIRED = 10006,
        IDENTITY_INVALID_JWT_TOKEN = 10007,
        IDENTITY_JWT_TOKEN_EXPIRED = 10008,
        IDENTITY_PERSISTENCE_TOKEN_EXPIRED = 10009,
        THIRD_PARTY_REGISTRY_PARAMETER_NOT_FOUND = 10010,
        THIRD_PARTY_REGISTRY_MISSING_TOKEN = 10011,
        NETWORK_UNAVAILABLE = 10012,
        IDENTITY_USER_NOT_LINKED = 10013,
        IDENTITY_UI_INTERACTION_DISABLED = 10014,
        TESSEL_INVALID_MULTI_HUB_LOGIN = 11001,
        TESSEL_INVALID_AUTH_CODE = 11002,
        TESSEL_PERSONA_ID_FAILURE = 11003,
        FIRST_PARTY_INFO_FAILURE = 13001,
    };
};

struct AgeComplianceError {
    enum class Code : std::uint32_t {
        MISSING_USER_AGE_INFO = 40000,
        UNINITIALIZED_PERSISTENCE_SERVICE = 40001,
    };
};

struct ServerError {};

/// The name and version that the authentication library reports.
namespace ConfigBinding {
Text getPackageName();
Text getPackageVersion();
} // namespace ConfigBinding

} // namespace velk::authentication

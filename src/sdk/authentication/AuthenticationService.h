/*
 * Declares the sign-in service together with the requests it takes and the answers it gives. A
 * service is created from a hub, initialized with a configuration that may name a browser
 * provider, and then asked to sign users in or out. Requests and answers carry a user index, which
 * ties an answer to the user it concerns. Most operations finish in a callback that is typed for a
 * response and an error.
 */
#pragma once

#include "sdk/authentication/BrowserProvider.h"
#include "sdk/authentication/Errors.h"
#include "sdk/bridge/Callback.h"
#include "sdk/bridge/codec/ObjectRef.h"

namespace velk::authentication {

struct AuthorizeQuickCodeRequest {
    std::uint32_t userIndex = 0;
    Text quickCode;
};

/// The sign-in service of the app: a quick-code sign-in in the system browser, and the other ways in and out.
class AuthenticationService : public Wrapper<"velk_authentication_AuthenticationService_destroy"> {
public:
    // The values are shared with the native side as 32-bit numbers, 0 for UNINITIALIZED and 1 for
    // INITIALIZED, so the order of the enumerators must not change.
    enum class Status : std::uint32_t { UNINITIALIZED, INITIALIZED };

    struct LoginQuickCodeRequest {
        enum class ExistingKivoLoginAction : std::uint32_t { AUTO_USE_ACCOUNT, PROMPT_ACCOUNT, FORCE_LOGIN };

        std::uint32_t userIndex = 0;
        Text redirectUri;
        // The empty braces give the value 0, so a request that leaves this alone asks for
        // AUTO_USE_ACCOUNT.
        ExistingKivoLoginAction existingKivoLoginAction{};
        bool bypassLoginPage = false;
        bool hideCreateButton = false;
    };

    struct LoginRequest {
        std::uint32_t userIndex = 0;
        ObjectRef<foundation::IPlatformUser> userInfo;
        Text scope;
        Text codeVerifier;
        Text codeChallenge;
        // Text here, whereas AgeComplianceService::UserAgeInfo holds its birth date as an integer;
        // a value needs converting between the two.
        Text dateOfBirth;
        Text languageCode;
        Text countryCode;
        bool guestMode = false;
        bool appendAuthSource = false;
        Text secretKey;
        bool hideCreateButton = false;
    };

    struct LoginAnonymousRequest {
        std::uint32_t userIndex = 0;
        Text dateOfBirth;
        Text languageCode;
        Text countryCode;
    };

    struct Response {
        std::uint32_t userIndex = 0;
        bool success = false;
    };

    struct LoginStateResponse {
        enum class State : std::uint32_t { UNKNOWN, ANONYMOUS, KIVO_ACCOUNT };

        std::uint32_t userIndex = 0;
        // Starts as UNKNOWN, the enumerator with value 0, so an answer that was never filled in
        // does not pass for a signed-in user.
        State state{};
    };

    struct Configuration {
        Text clientId;
        Text prodClientSecret;
        Text prodCryptSecret;
        Text intClientSecret;
        Text intCryptSecret;
        Text locale;
        Text redirectUrl;
        bool psEnterButtonO = false;
        Text psnClientId;
        Text psnOfflineClientId;
        // Refers to a native object by handle. The provider's wrapper has to be held elsewhere for
        // as long as a sign-in may use it, as BrowserProvider.h explains.
        ObjectRef<browserprovider::IBrowserProvider> browserProvider;
    };

    using ResponseCallback = Callback<Response, foundation::Error>;

    using Wrapper::Wrapper;

    static std::shared_ptr<AuthenticationService> createService(const std::shared_ptr<foundation::IHub>& hub);

    Maybe<foundation::Error> initialize(const Maybe<Configuration>& config);
    void loginAnonymous(const Maybe<LoginAnonymousRequest>& request, const ResponseCallback& callback);
    // The two login overloads differ only in the type inside the Maybe. A bare `{}` as the request
    // fits both and does not compile, so spell out the type when passing an empty one.
    void login(const Maybe<LoginQuickCodeRequest>& request, const ResponseCallback& callback);
    void login(const Maybe<LoginRequest>& request, const ResponseCallback& callback);
    void loginSilent(const Maybe<LoginRequest>& request, const ResponseCallback& callback);
    void logout(std::uint32_t userIndex, const ResponseCallback& callback);
    void getLastKnownLoginState(std::uint32_t userIndex,
                                const Callback<LoginStateResponse, foundation::Error>& callback);
    void authorizeQuickCode(const Maybe<AuthorizeQuickCodeRequest>& request, const ResponseCallback& callback);
    Status getStatus() const;
};

} // namespace velk::authentication

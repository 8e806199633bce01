#pragma once

#include "sdk/authentication/AuthenticationService.h"

namespace velk::authentication {

/// The third-generation sign-in service: silent sign-in, the publisher's account, sign-out and account deletion.
class ID30AuthService : public Wrapper<"velk_authentication_ID30AuthService_destroy"> {
public:
    enum class Status : std::uint32_t { UNINITIALIZED, INITIALIZED };
    /// Its third member differs from the quick-code request's.
    enum class ExistingKivoLoginAction : std::uint32_t { AUTO_USE_ACCOUNT, PROMPT_ACCOUNT, FORCE_REENTER_CREDENTIALS };

    struct InitializeConfiguration {
        Text clientId;
        Text nonProdClientSecret;
        Text prodClientSecret;
        Text nonProdCryptSecret;
        Text prodCryptSecret;
        Text androidServerClientId;
        Text locale;
        bool disableGameCenterGooglePlay = false;
        bool sonyEnterButtonO = false;
        ObjectRef<browserprovider::IBrowserProvider> browserProvider;
    };

    struct Response {
        std::uint32_t userIndex = 0;
    };

    struct LoginSilentRequest {
        std::uint32_t userIndex = 0;
        Text dateOfBirth; // "1970-01-01"
        Text languageCode;
        Text countryCode;
        bool forceLogin = false;
    };

    struct LoginKivoRequest {
        std::uint32_t userIndex = 0;
        ObjectRef<foundation::IPlatformUser> userInfo;
        ExistingKivoLoginAction existingKivoLoginAction{};
        bool removeCreateAccountButton = false;
        Text codeVerifier;
        Text codeChallenge;
        bool appendAuthSource = false;
        Text secretKey;
    };

    struct LogoutRequest {
        std::uint32_t userIndex = 0;
        ObjectRef<foundation::IPlatformUser> userInfo;
    };

    struct DeleteAccountRequest {
        std::uint32_t userIndex = 0;
        Text languageCode;
        Text countryCode;
    };

    using ResponseCallback = Callback<Response, foundation::Error>;

    using Wrapper::Wrapper;

    static std::shared_ptr<ID30AuthService> createService(const std::shared_ptr<foundation::IHub>& hub);

    Maybe<foundation::Error> initialize(const Maybe<InitializeConfiguration>& config);
    void loginSilent(const Maybe<LoginSilentRequest>& request, const ResponseCallback& callback);
    void loginKivo(const Maybe<LoginKivoRequest>& request, const ResponseCallback& callback);
    void logout(const Maybe<LogoutRequest>& request, const ResponseCallback& callback);
    void deleteAccount(const Maybe<DeleteAccountRequest>& request, const ResponseCallback& callback);
    void authorizeQuickCode(const Maybe<AuthorizeQuickCodeRequest>& request, const ResponseCallback& callback);
    Status getStatus() const;
};

} // namespace velk::authentication

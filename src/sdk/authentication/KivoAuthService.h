#pragma once

#include "sdk/authentication/BrowserProvider.h"
#include "sdk/authentication/ThirdPartyRegistry.h"
#include "sdk/bridge/codec/ObjectRef.h"

namespace velk::authentication {

/// The authenticator of the publisher's own account, made from a registry rather than from the hub.
///
/// Mind the order: `logout` and `requestAccessToken` take the callback before the user index.
class KivoAuthService : public Wrapper<"velk_authentication_KivoAuthService_destroy"> {
public:
    struct EmailCodeLoginRequest {
        std::uint32_t userIndex = 0;
        Text email;
        Text registrationCode;
    };

    struct PhoneCodeLoginRequest {
        std::uint32_t userIndex = 0;
        Text phoneNum;
        Text regionCode;
        Text registrationCode;
    };

    struct EmailRegisterRequest {
        std::uint32_t userIndex = 0;
        Text email;
        Text dateOfBirth; // "1970-01-01"
        Text languageCode;
        Text countryCode;
    };

    struct PhoneRegisterRequest {
        std::uint32_t userIndex = 0;
        Text phoneNum;
        Text regionCode;
        Text dateOfBirth;
        Text languageCode;
        Text countryCode;
    };

    struct EmailResendCodeRequest {
        std::uint32_t userIndex = 0;
        Text email;
    };

    struct PhoneResendCodeRequest {
        std::uint32_t userIndex = 0;
        Text phoneNum;
        Text regionCode;
    };

    struct BrowserLoginRequest {
        std::uint32_t userIndex = 0;
        ObjectRef<browserprovider::IBrowserProvider> browserProvider;
        Text dateOfBirth;
        Text languageCode;
        Text countryCode;
        Map<std::string, std::string> customBrowserParams; // before the flag, unlike in a retrofit link
        bool disableNewAccountCreation = false;
    };

    struct Response {
        Text rawJsonResponse; // the token answer, unparsed
    };

    using ErrorCallback = Callback<foundation::Error>;

    using Wrapper::Wrapper;

    static std::shared_ptr<KivoAuthService> createService(const std::shared_ptr<ThirdPartyRegistry>& registry);
    /// Needs no service.
    static Text getAuthenticatorType();

    Maybe<foundation::Error> initialize(const Text& clientId, const Text& clientSecret, const Text& cryptSecret,
                                        std::uint32_t userIndex);
    void login(const Maybe<BrowserLoginRequest>& request, const ErrorCallback& callback);
    void login(const Maybe<EmailCodeLoginRequest>& request, const ErrorCallback& callback);
    void login(const Maybe<PhoneCodeLoginRequest>& request, const ErrorCallback& callback);
    void logout(const ErrorCallback& callback, std::uint32_t userIndex);
    void registerUser(const Maybe<EmailRegisterRequest>& request, const ErrorCallback& callback);
    void registerUser(const Maybe<PhoneRegisterRequest>& request, const ErrorCallback& callback);
    void resendRegistrationCode(const Maybe<EmailResendCodeRequest>& request, const ErrorCallback& callback);
    void resendRegistrationCode(const Maybe<PhoneResendCodeRequest>& request, const ErrorCallback& callback);
    void requestAccessToken(const Callback<Response, foundation::Error>& callback, std::uint32_t userIndex);
};

} // namespace velk::authentication

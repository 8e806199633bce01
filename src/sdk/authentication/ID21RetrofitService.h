#pragma once

#include "sdk/authentication/BrowserProvider.h"
#include "sdk/authentication/Errors.h"
#include "sdk/bridge/Callback.h"
#include "sdk/bridge/codec/ObjectRef.h"

namespace velk::authentication {

/// Signs a user in with a game's own token, and links or unlinks the publisher's account.
class ID21RetrofitService : public Wrapper<"velk_authentication_ID21RetrofitService_destroy"> {
public:
    enum class Status : std::uint32_t { UNINITIALIZED, INITIALIZED };

    struct LoginRequest {
        std::uint32_t userIndex = 0;
        Text dateOfBirth; // "1970-01-01"
        Text languageCode;
        Text countryCode;
        Text gameToken; // a JSON Web Token
    };

    struct LinkAccountRequest {
        std::uint32_t userIndex = 0;
        ObjectRef<browserprovider::IBrowserProvider> browserProvider;
        Text dateOfBirth;
        Text languageCode;
        Text countryCode;
        bool disableNewAccountCreation = false; // before the map, unlike in an account browser login
        Map<std::string, std::string> customBrowserParams;
    };

    struct AuthResponse {
        std::uint32_t userIndex = 0;
        bool status = false;
    };

    using AuthCallback = Callback<AuthResponse, foundation::Error>;

    using Wrapper::Wrapper;

    /// Needs no service.
    static Text getGenericRetrofitGrantType();
    static std::shared_ptr<ID21RetrofitService> createService(const std::shared_ptr<foundation::IHub>& hub);

    Maybe<foundation::Error> initialize(const Text& clientId, const Text& clientSecret, const Text& cryptSecret);
    Maybe<foundation::Error> initialize(const Text& clientId, const Text& clientSecret, const Text& cryptSecret,
                                        const Text& retrofitGrantType);
    Maybe<foundation::Error> initialize(const Text& clientId, const Text& intClientSecret, const Text& prodClientSecret,
                                        const Text& intCryptSecret, const Text& prodCryptSecret);
    Maybe<foundation::Error> initialize(const Text& clientId, const Text& intClientSecret, const Text& prodClientSecret,
                                        const Text& intCryptSecret, const Text& prodCryptSecret,
                                        const Text& retrofitGrantType);
    void login(const Maybe<LoginRequest>& request, const AuthCallback& callback);
    void linkKivoAccount(const Maybe<LinkAccountRequest>& request, const AuthCallback& callback);
    void logout(std::uint32_t userIndex, const AuthCallback& callback);
    void unlink(std::uint32_t userIndex, const Text& unlinkGameToken, const AuthCallback& callback);
    void unlink(std::uint32_t userIndex, const Text& authenticatorType, const Text& authenticatorId,
                const AuthCallback& callback);
    Status getStatus() const;
};

} // namespace velk::authentication

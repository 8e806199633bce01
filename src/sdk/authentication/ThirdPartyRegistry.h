#pragma once

#include "sdk/authentication/Errors.h"
#include "sdk/bridge/Callback.h"
#include "sdk/bridge/Error.h"
#include "sdk/bridge/Hub.h"

namespace velk::authentication {

/// The registry of outside authenticators: a status per authenticator type and user, named texts per id and user.
/// Its content lives on the native side, which a service may share.
class ThirdPartyRegistry : public Wrapper<"velk_authentication_ThirdPartyRegistry_destroy"> {
public:
    enum class AuthenticatorStatus : std::uint32_t {
        UNINITIALIZED,
        INITIALIZING,
        INITIALIZED,
        LOGGING_IN,
        LOGGED_IN,
        LOGGING_OUT,
    };
    enum class UpdateType : std::uint32_t { ADD, REMOVE };

    using Parameters = Map<std::string, std::string>;

    using Wrapper::Wrapper;

    static std::shared_ptr<ThirdPartyRegistry> create(const std::shared_ptr<foundation::IHub>& hub);

    AuthenticatorStatus getStatus(const Text& authenticatorType, std::uint32_t userIndex) const;
    Maybe<foundation::Error> setStatus(const Text& authenticatorType, const Set<AuthenticatorStatus>& fromStatusSet,
                                       AuthenticatorStatus toStatus, std::uint32_t userIndex);
    Maybe<foundation::Error> setStatus(const Text& authenticatorType, AuthenticatorStatus fromStatus,
                                       AuthenticatorStatus toStatus, std::uint32_t userIndex);
    void add(const Text& id, const Parameters& parameters, std::uint32_t userIndex);
    void remove(const Text& id, std::uint32_t userIndex);
    void remove(const Text& id, const Parameters& parameters, std::uint32_t userIndex);
    void clear();
    List<Text> getIds() const;
    /// The caller's map goes out as it is and comes back unchanged.
    bool getParameters(const Text& id, const Parameters& parameters, std::uint32_t userIndex) const;

    /// Reports every later addition and removal, with no error, for as long as the native side keeps it.
    void addUpdateCallback(const Callback<Text, UpdateType, std::uint32_t>& callback);

    std::shared_ptr<foundation::IHub> getHub() const;
};

/// Asks for an authorization code for another client, on behalf of the signed-in user.
class IUtilityService : public Wrapper<"velk_authentication_IUtilityService_destroy"> {
public:
    static constexpr std::uint32_t kDefaultUserIndex = 0;

    struct GetAuthCodeRequest {
        std::uint32_t userIndex = 0;
        Text clientId;
        Text redirectUri;
        Text scope;
        Text authenticationSource;
    };

    struct GetAuthCodeResponse {
        Text authCode;
        std::uint32_t userIndex = 0;
    };

    using Wrapper::Wrapper;

    static std::shared_ptr<IUtilityService> createService(const std::shared_ptr<foundation::IHub>& hub);

    void getAuthCode(const Maybe<GetAuthCodeRequest>& request,
                     const Callback<GetAuthCodeResponse, foundation::Error>& callback);
};

} // namespace velk::authentication

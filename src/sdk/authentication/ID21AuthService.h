#pragma once

#include "sdk/authentication/ThirdPartyRegistry.h"

namespace velk::authentication {

/// The second-generation sign-in service. A persona conflict reaches the conflict callback given to `initialize`,
/// as often as one arises, with a resolver through which the caller settles or abandons it.
class ID21AuthService : public Wrapper<"velk_authentication_ID21AuthService_destroy"> {
public:
    enum class Status : std::uint32_t { UNINITIALIZED, INITIALIZED };

    struct LoginRequest {
        std::uint32_t userIndex = 0;
        Text dateOfBirth; // "1970-01-01"
        Text languageCode;
        Text countryCode;
        bool vendorAssociationEnabled = false;
    };

    struct LoginResponse {
        std::uint32_t userIndex = 0;
        bool status = false;
        bool conflict = false;
    };

    struct LogoutRequest {
        std::uint32_t userIndex = 0;
    };

    /// Made by the native side for each conflict.
    class PersonaConflictResolver
        : public Wrapper<"velk_authentication_ID21AuthService_PersonaConflictResolver_destroy"> {
    public:
        using Wrapper::Wrapper;

        Set<std::string> getConflictedPersonaIds() const;
        Map<std::string, std::set<std::string>> getConflictedPersonaLinks() const;
        void resolveConflict(const Text& activePersonaId);
        void cancelConflictResolution();
    };

    using ConflictCallback = Callback<PersonaConflictResolver>;

    using Wrapper::Wrapper;

    static std::shared_ptr<ID21AuthService> createService(const std::shared_ptr<foundation::IHub>& hub);

    Maybe<foundation::Error> initialize(const Text& clientId, const Text& clientSecret, const Text& cryptSecret,
                                        const ConflictCallback& conflictCallback);
    Maybe<foundation::Error> initialize(const Text& clientId, const Text& intClientSecret, const Text& prodClientSecret,
                                        const Text& intCryptSecret, const Text& prodCryptSecret,
                                        const ConflictCallback& conflictCallback);
    void login(const Maybe<LoginRequest>& request, const Callback<LoginResponse, foundation::Error>& callback);
    void logout(const Maybe<LogoutRequest>& request, const Callback<foundation::Error>& callback);
    Text getClientId() const;
    Text getClientSecret() const;
    Text getCryptSecret() const;
    Status getStatus() const;
    std::shared_ptr<ThirdPartyRegistry> getRegistry() const;
    void setRegistry(const std::shared_ptr<ThirdPartyRegistry>& registry);
};

} // namespace velk::authentication

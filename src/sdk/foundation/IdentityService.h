#pragma once

#include "sdk/bridge/Callback.h"
#include "sdk/bridge/Hub.h"

namespace velk::foundation {

class IPlatformUser;

/// Holds each local user's sign-in: its status, its token and its personas.
class IIdentityService : public Wrapper<"velk_foundation_IIdentityService_destroy"> {
public:
    static constexpr std::uint32_t kDefaultUserIndex = 0;
    static constexpr std::uint32_t kInvalidUserIndex = 0xFFFFFFFF;

    enum class Status : std::uint32_t { UNUSED, AUTHENTICATING, AUTHENTICATED, REFRESHING, REFRESHED, CONFLICT, READY };
    enum class Version : std::uint32_t { IDENTITY_UNKNOWN, IDENTITY_2_0, IDENTITY_2_1 };

    struct TokenInfo {
        struct Authenticator {
            Text type;
            Text pidId;
        };

        Text accessToken;
        Text accessTokenType;
        Text clientId;
        Text productId;
        Text scope;
        std::int64_t expirationTime = 0;
        std::int64_t issueTime = 0;
        Text pidId;
        Text pidType;
        Text userId;
        Text personaId;
        Text gameStatePersonaId;
        bool anonymous = false;
        bool isUnderage = false;
        Text telemetryId;
        Text ipGeoCountryCode;
        Text userCountryCode;
        Text deviceId;
        Text ageGroup;
        Text playerNetworkId;
        List<Authenticator> authenticators;
    };

    struct PersonaInfo {
        Text personaId;
        Text pidId;
        Text anonymousId;
        Text displayName;
        Text name;
        Text nickName;
        Text namespaceName;
        bool visible = false;
        Text status;
        Text statusReasonCode;
        Text privacyLevel;
        Text dateCreated;
        Text lastAuthenticated;
        Text authenticationSource;
    };

    struct BasePersonaInfo {
        Text personaId;
        Text anonymousId;
        Text displayName;
        Text name;
        Text nickName;
        Text namespaceName;
    };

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

    Maybe<TokenInfo> getTokenInfo(std::uint32_t userIndex) const;
    void setTokenInfo(const Maybe<TokenInfo>& info, std::uint32_t userIndex);
    Maybe<PersonaInfo> getPersonaInfo(std::uint32_t userIndex) const;
    Maybe<PersonaInfo> getGameStatePersonaInfo(std::uint32_t userIndex) const;
    List<BasePersonaInfo> getPersonaInfoList(std::uint32_t userIndex) const;
    void setPersonaInfo(const Maybe<PersonaInfo>& info, std::uint32_t userIndex);
    Status getStatus(std::uint32_t userIndex) const;
    void updateStatus(Status status, std::uint32_t userIndex);

    /// Reports every later update, with its user index, for as long as the hub lives.
    void addStatusUpdateCallback(const velk::Callback<Status, std::uint32_t>& callback);
    bool isAuthenticated(std::uint32_t userIndex) const;
    void setAccessToken(const Text& token, std::uint32_t userIndex);
    void setUserInfo(const std::shared_ptr<IPlatformUser>& user, std::uint32_t userIndex);

    // Single facts of the token and of the persona.
    std::int64_t getExpirationTime(std::uint32_t userIndex) const;
    bool isUnderage(std::uint32_t userIndex) const;
    bool getPersonaVisibility(std::uint32_t userIndex) const;
    Text getAccessToken(std::uint32_t userIndex) const;
    Text getTokenClientId(std::uint32_t userIndex) const;
    Text getScope(std::uint32_t userIndex) const;
    Text getPidId(std::uint32_t userIndex) const;
    Text getPidType(std::uint32_t userIndex) const;
    Text getUserId(std::uint32_t userIndex) const;
    Text getPersonaId(std::uint32_t userIndex) const;
    Text getGameStatePersonaId(std::uint32_t userIndex) const;
    Text getTelemetryId(std::uint32_t userIndex) const;
    Text getIpGeoCountryCode(std::uint32_t userIndex) const;
    Text getUserCountryCode(std::uint32_t userIndex) const;
    Text getDeviceId(std::uint32_t userIndex) const;
    Text getAgeGroup(std::uint32_t userIndex) const;
    Text getAnonymousId(std::uint32_t userIndex) const;
    Text getDisplayName(std::uint32_t userIndex) const;
    Text getNickName(std::uint32_t userIndex) const;
    Text getNamespaceName(std::uint32_t userIndex) const;
    Text getPersonaStatus(std::uint32_t userIndex) const;
    Text getPersonaStatusReasonCode(std::uint32_t userIndex) const;
    Text getPrivacyLevel(std::uint32_t userIndex) const;
    Text getDateCreated(std::uint32_t userIndex) const;
    Text getLastAuthenticated(std::uint32_t userIndex) const;
    Text getAuthenticationSource(std::uint32_t userIndex) const;
};

namespace IdentityService {
std::shared_ptr<IIdentityService> getService(const std::shared_ptr<IHub>& hub);
} // namespace IdentityService

} // namespace velk::foundation

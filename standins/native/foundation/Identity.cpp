/*
 * Stores what the program tells a hub about its users and gives it back, each user being picked by
 * an index. The setters write to the record that UserAt returns, and the templates at the top turn
 * a pointer to a member into a getter for it. Status goes through StatusOf and SetStatus instead.
 * Token and persona may be missing, and the getters for their single fields then answer with
 * default values.
 */
#include "native/foundation/Identity.h"

#include "native/core/Entry.h"

namespace native {
namespace {

using TokenInfo = Identity::Service::TokenInfo;
using PersonaInfo = Identity::Service::PersonaInfo;
using Status = Identity::Status;
using User = Identity::User;

// Returns a copy of one member of the user's record, so later changes to the record don't reach
// the caller.
template <auto member>
constexpr auto UserFact = [](Identity& self, std::uint32_t user) { return self.UserAt(user).*member; };

// Without a token this reads the member from a fresh `TokenInfo`, so the program gets that field's
// default and no error. The result must be a copy, as the record that value_or returns ends with
// the expression.
template <auto member>
constexpr auto TokenFact =
    [](Identity& self, std::uint32_t user) { return self.UserAt(user).token.value_or(TokenInfo{}).*member; };

// Falls back in the same way, but on a fresh `PersonaInfo`; whether the user has a token plays no
// part.
template <auto member>
constexpr auto PersonaFact =
    [](Identity& self, std::uint32_t user) { return self.UserAt(user).persona.value_or(PersonaInfo{}).*member; };

} // namespace

VELK_ENTRY(velk_foundation_IHub_getIdentityService, ServiceGetter<Identity>);
VELK_ENTRY(velk_foundation_IdentityService_getService, ServiceGetter<Identity>);

#define ENTRY(operation, ...) VELK_ENTRY(velk_foundation_IIdentityService_##operation, __VA_ARGS__)

ENTRY(destroy, Destroyer<Identity>);

ENTRY(getStatus, [](Identity& self, std::uint32_t user) { return self.StatusOf(user); });
ENTRY(updateStatus, [](Identity& self, Status status, std::uint32_t user) { self.SetStatus(status, user); });
ENTRY(addStatusUpdateCallback,
      [](Identity& self, const Reply<Status, std::uint32_t>& reply) { self.listeners.Add(reply); });
ENTRY(isAuthenticated, [](Identity& self, std::uint32_t user) {
    const Status status = self.StatusOf(user);
    // A user whose token is being refreshed still counts as signed in. Any status not listed here
    // gives false.
    return status == Status::AUTHENTICATED || status == Status::REFRESHING || status == Status::REFRESHED ||
           status == Status::READY;
});

// Replaces the token as a whole. Passing none clears it, and the getters for its fields go back to
// their defaults.
ENTRY(setTokenInfo,
      [](Identity& self, Maybe<TokenInfo> info, std::uint32_t user) { self.UserAt(user).token = std::move(info); });
// Touches `persona` alone: the persona list and the game state persona are members of their own
// and stay as they are.
ENTRY(setPersonaInfo,
      [](Identity& self, Maybe<PersonaInfo> info, std::uint32_t user) { self.UserAt(user).persona = std::move(info); });
ENTRY(setUserInfo, [](Identity& self, std::shared_ptr<PlatformUser> platformUser, std::uint32_t user) {
    self.UserAt(user).platformUser = std::move(platformUser);
});
ENTRY(setAccessToken, [](Identity& self, Text accessToken, std::uint32_t user) {
    auto& token = self.UserAt(user).token;
    // Starts a default record if the user has none, as the next line needs one to write to. An
    // existing record keeps its other fields, such as its scope.
    token = token.value_or(TokenInfo{});
    token->accessToken = std::move(accessToken);
});

// Hands out the token info with its absence intact, so here the program can tell a missing token
// from one with default fields.
ENTRY(getTokenInfo, UserFact<&User::token>);
ENTRY(getPersonaInfo, UserFact<&User::persona>);
ENTRY(getGameStatePersonaInfo, UserFact<&User::gameStatePersona>);
ENTRY(getPersonaInfoList, UserFact<&User::personas>);

ENTRY(getAccessToken, TokenFact<&TokenInfo::accessToken>);
ENTRY(getTokenClientId, TokenFact<&TokenInfo::clientId>);
ENTRY(getScope, TokenFact<&TokenInfo::scope>);
ENTRY(getExpirationTime, TokenFact<&TokenInfo::expirationTime>);
ENTRY(getPidId, TokenFact<&TokenInfo::pidId>);
ENTRY(getPidType, TokenFact<&TokenInfo::pidType>);
ENTRY(getUserId, TokenFact<&TokenInfo::userId>);
ENTRY(getPersonaId, TokenFact<&TokenInfo::personaId>);
ENTRY(getGameStatePersonaId, TokenFact<&TokenInfo::gameStatePersonaId>);
ENTRY(getTelemetryId, TokenFact<&TokenInfo::telemetryId>);
ENTRY(getIpGeoCountryCode, TokenFact<&TokenInfo::ipGeoCountryCode>);
ENTRY(getUserCountryCode, TokenFact<&TokenInfo::userCountryCode>);
ENTRY(getDeviceId, TokenFact<&TokenInfo::deviceId>);
ENTRY(getAgeGroup, TokenFact<&TokenInfo::ageGroup>);
ENTRY(isUnderage, TokenFact<&TokenInfo::isUnderage>);

ENTRY(getAnonymousId, PersonaFact<&PersonaInfo::anonymousId>);
ENTRY(getDisplayName, PersonaFact<&PersonaInfo::displayName>);
ENTRY(getNickName, PersonaFact<&PersonaInfo::nickName>);
ENTRY(getNamespaceName, PersonaFact<&PersonaInfo::namespaceName>);
ENTRY(getPersonaVisibility, PersonaFact<&PersonaInfo::visible>);
ENTRY(getPersonaStatus, PersonaFact<&PersonaInfo::status>);
ENTRY(getPersonaStatusReasonCode, PersonaFact<&PersonaInfo::statusReasonCode>);
ENTRY(getPrivacyLevel, PersonaFact<&PersonaInfo::privacyLevel>);
ENTRY(getDateCreated, PersonaFact<&PersonaInfo::dateCreated>);
ENTRY(getLastAuthenticated, PersonaFact<&PersonaInfo::lastAuthenticated>);
ENTRY(getAuthenticationSource, PersonaFact<&PersonaInfo::authenticationSource>);

} // namespace native

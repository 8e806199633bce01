/*
 * Signs users in with a game token or through the browser, and unlinks or signs them out, as the
 * entry points of ID21RetrofitService. An initialize variant must come first for the two sign-ins,
 * which use the client and grant type it stores. They hand the work to signin::SignInWith, which
 * fetches the grant in the background and fills the user's slot. Unlinking relies on the client
 * that signed the slot in instead, so it needs a signed-in user.
 */
#include "native/authentication/SignIn.h"
#include "sdk/authentication/ID21RetrofitService.h"

namespace native {
namespace {

using Service = velk::authentication::ID21RetrofitService;
using Answer = Reply<Maybe<Service::AuthResponse>, Maybe<Error>>;

constexpr auto kGenericGrantType = "urn:velk:retrofit:generic";

/// Signs a game's own users in by the game's token, and links them to the publisher's account.
struct Retrofit : Object {
    using Object::Object;

    void Unregister() override
    {
        // Requested before the base class lets the object go, so that sign-ins still running with
        // this token learn that their owner is leaving.
        stop.request_stop();
        Object::Unregister();
    }

    // Its isSet stays false until an initialize succeeds; getStatus and the sign-ins depend on
    // that.
    signin::Client client;
    std::string grantType = kGenericGrantType;
    std::stop_source stop;
};

Maybe<Error> Initialize(Retrofit& self, const Text& id, const Text& production, const Text& other,
                        const Text& grantType)
{
    // MakeClient throws on a missing or empty id before either field is assigned, so a failed
    // initialize keeps the earlier settings.
    self.client = signin::MakeClient(self.hub(), id, production, other);
    self.grantType = grantType.value_or(kGenericGrantType);
    return std::nullopt;
}

std::tuple<Maybe<Service::AuthResponse>, Maybe<Error>> Succeeded(std::uint32_t user)
{
    return {Service::AuthResponse{user, true}, std::nullopt};
}

} // namespace

#define ENTRY(operation, ...) VELK_ENTRY(velk_authentication_ID21RetrofitService_##operation, __VA_ARGS__)

ENTRY(getGenericRetrofitGrantType, [] { return std::string(kGenericGrantType); });
ENTRY(createService, Creator<Retrofit>);
ENTRY(destroy, Destroyer<Retrofit>);
// One secret serves both environments here, so it is passed twice; the unnamed argument is
// ignored.
ENTRY(initialize_0,
      [](Retrofit& self, Text id, Text secret, Text) { return Initialize(self, id, secret, secret, std::nullopt); });
ENTRY(initialize_1, [](Retrofit& self, Text id, Text secret, Text, Text grantType) {
    return Initialize(self, id, secret, secret, grantType);
});
// The entry takes the secrets as int, then prod, while Initialize wants production first, so they
// swap places. Keep this order, or each environment gets the other's secret.
ENTRY(initialize_2, [](Retrofit& self, Text id, Text intSecret, Text prodSecret, Text, Text) {
    return Initialize(self, id, prodSecret, intSecret, std::nullopt);
});
ENTRY(initialize_3, [](Retrofit& self, Text id, Text intSecret, Text prodSecret, Text, Text, Text grantType) {
    return Initialize(self, id, prodSecret, intSecret, grantType);
});

ENTRY(login, [](Retrofit& self, Maybe<Service::LoginRequest> request, const Answer& reply) {
    const auto wanted = request.value_or(Service::LoginRequest{});
    // Noted before the sign-in starts, so the birth date and country are kept even if the sign-in
    // fails.
    signin::NoteAge(self.hub(), wanted.userIndex, wanted.dateOfBirth, wanted.countryCode);
    // The client and grant type are captured as copies: the grant is fetched in the background,
    // where a later initialize must not change it halfway.
    signin::SignInWith(
        self.hub(), self.stop.get_token(), wanted.userIndex, self.client, reply,
        [client = self.client, grantType = self.grantType, token = wanted.gameToken.value_or("")](std::stop_token) {
            return signin::RequestGrant(client, {{"grant_type", grantType}, {"game_token", token}},
                                        MakeError(Code::IDENTITY_INVALID_TOKEN_FAILURE, ""));
        },
        [user = wanted.userIndex] { return Succeeded(user); });
});
ENTRY(linkKivoAccount, [](Retrofit& self, Maybe<Service::LinkAccountRequest> request, const Answer& reply) {
    const auto wanted = request.value_or(Service::LinkAccountRequest{});
    signin::NoteAge(self.hub(), wanted.userIndex, wanted.dateOfBirth, wanted.countryCode);
    // Follows the same path as login with the browser as the source of the grant. The provider
    // travels as a handle and is looked up when the work runs; if none is found, the sign-in ends
    // as IDENTITY_BROWSER_ERROR.
    signin::SignInWith(
        self.hub(), self.stop.get_token(), wanted.userIndex, self.client, reply,
        [provider = wanted.browserProvider.GetHandle(), client = self.client](std::stop_token stop) {
            return signin::BrowserGrant(provider, client, stop);
        },
        [user = wanted.userIndex] { return Succeeded(user); });
});
ENTRY(logout, [](Retrofit& self, std::uint32_t user, const Answer& reply) {
    // Clears the saved sign-in as well, so a later Restore finds nothing. No client is needed, and
    // the reply is called before this entry returns.
    signin::Forget(self.hub(), user);
    reply(Service::AuthResponse{user, true}, std::nullopt);
});
ENTRY(unlink_0, [](Retrofit& self, std::uint32_t user, Text gameToken, const Answer& reply) {
    // Posts with the slot's own client and access token. The slot itself is not emptied: the user
    // stays signed in here after unlinking.
    signin::OnBehalf(self.hub(), user, "unlink", {{"game_token", gameToken.value_or("")}}, reply,
                     [user](const account::Json&) { return Succeeded(user); });
});
ENTRY(unlink_1, [](Retrofit& self, std::uint32_t user, Text type, Text id, const Answer& reply) {
    signin::OnBehalf(self.hub(), user, "unlink",
                     {{"authenticator_type", type.value_or("")}, {"authenticator_id", id.value_or("")}}, reply,
                     [user](const account::Json&) { return Succeeded(user); });
});
// INITIALIZED means that a client id was given, not that the account service has accepted it.
ENTRY(getStatus,
      [](Retrofit& self) { return self.client.isSet ? Service::Status::INITIALIZED : Service::Status::UNINITIALIZED; });

} // namespace native

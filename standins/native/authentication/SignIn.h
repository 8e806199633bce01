#pragma once

#include "native/authentication/Account.h"
#include "native/core/Reply.h"
#include "native/foundation/Identity.h"

#include <stop_token>

/// What the sign-in services share: their client, the grants of the account service, the saved sign-in of each
/// user slot, and the sign-in in the system browser.
namespace native::signin {

/// What a service was initialised with.
struct Client {
    std::string id;
    std::string secret;       // for the hub's environment
    std::string redirectPath; // where the browser returns to, below the loopback address
    bool isSet = false;
};

/// The production value for a production hub, else the other; empty when that is absent.
std::string ForEnvironment(Hub& hub, const Text& production, const Text& other);

/// Picks the production secret for a production hub, else the other.
Client MakeClient(Hub& hub, const Text& id, const Text& productionSecret, const Text& otherSecret,
                  const Text& redirectAddress = std::nullopt);

/// Fails unless `initialize` succeeded.
void RequireClient(const Client& client);

/// Asks the account service for a token of that grant; the client's id and secret are added, and a refusal fails with
/// `refusal`; `stop` gives the wait up. Without the lock.
account::Json RequestGrant(const Client& client, account::Form form,
                           Error refusal = MakeError(Code::IDENTITY_BROWSER_LOGIN_FAILURE, ""),
                           std::stop_token stop = {});

/// Takes the grant for the slot: its token and personas, status `READY`, and a saved sign-in that outlasts the run.
/// Needs the lock. Listeners hear of the status before the caller reports.
void Accept(Hub& hub, std::uint32_t user, const account::Json& grant, const Client& client);

/// Empties the slot and forgets its saved sign-in. Needs the lock.
void Forget(Hub& hub, std::uint32_t user);

/// Whether the slot's saved sign-in is a guest's; none when there is none. Needs the lock.
Maybe<bool> SavedIsAnonymous(Hub& hub, std::uint32_t user);

/// Restores the saved sign-in, if the account service still honours it; false when there was none to restore or it
/// was refused, and then it is forgotten. Takes the lock itself.
bool Restore(Hub& hub, std::uint32_t user, const Client& client);

/// Signs in through the browser of the provider with that handle: the page of the account service, the return on
/// loopback with its `state` checked, and the code exchanged with its PKCE verifier. Gives the grant. Throws
/// `Failure`; the user's cancelling, a time-out and a closed provider all end as `IDENTITY_LOGIN_CANCELED`, a closed
/// provider also while the account service's answer is awaited.
account::Json BrowserGrant(Handle provider, const Client& client, std::stop_token stop,
                           const Maybe<std::string>& verifier = std::nullopt);

/// The slot's access token; throws `NOT_AUTHENTICATED` when it has none. Needs the lock.
std::string AccessToken(Hub& hub, std::uint32_t user);

/// In the background: takes the grant that `grant(stop)` gets for the slot, and answers with `made()`.
template <typename... Values, typename GetGrant, typename Made>
void SignInWith(Hub& hub, std::stop_token stop, std::uint32_t user, const Client& client, const Reply<Values...>& reply,
                GetGrant grant, Made made)
{
    RequireClient(client);
    Answer(stop, reply, [hub = hub.Shared(&hub), user, client, grant, made](std::stop_token stopping) {
        const auto granted = grant(stopping);
        const Lock lock;
        Accept(*hub, user, granted, client);
        return made();
    });
}

/// Remembers the birth date and country that a sign-in gave for the slot, for the age checks. Needs the lock.
void NoteAge(Hub& hub, std::uint32_t user, const Text& dateOfBirth, const Text& country);

/// The client that signed the slot in, for calls on the user's behalf. Needs the lock.
Client ClientOf(Hub& hub, std::uint32_t user);

/// Posts a form on the signed-in user's behalf, with their client and access token. Needs the lock; the call runs in
/// the background and reports through the reply as `answer` makes of the service's JSON.
template <typename... Values, typename Make>
void OnBehalf(Hub& hub, std::uint32_t user, std::string path, account::Form form, const Reply<Values...>& reply,
              Make answer)
{
    const auto client = ClientOf(hub, user);
    form.insert(form.begin(),
                {{"client_id", client.id}, {"client_secret", client.secret}, {"access_token", AccessToken(hub, user)}});
    Answer({}, reply, [path = std::move(path), form = std::move(form), answer](std::stop_token) {
        return answer(account::Post(path, form, MakeError(Code::NOT_AUTHENTICATED, "")));
    });
}

/// Runs `work` in the background and reports its result, or the `Failure` it threw, through the reply.
template <typename... Values, typename Work>
void Answer(std::stop_token stop, const Reply<Values...>& reply, Work work);

} // namespace native::signin

#include "native/authentication/SignIn.inl"

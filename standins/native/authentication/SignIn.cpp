/*
 * Obtains grants from the account service and turns them into signed-in user slots. A grant comes
 * from RequestGrant directly, from BrowserGrant after a visit to the sign-in page, or from Restore
 * with a saved refresh token; Accept then fills the slot, saves the sign-in and announces the
 * status, and Forget undoes this. The state is shared through the hub's Identity and SignedIn
 * services and a sealed file. Network waits run without the lock, while slots and the file are
 * touched with it held.
 */
#include "native/authentication/SignIn.h"

#include "native/browserprovider/Browser.h"
#include "native/core/Files.h"
#include "native/foundation/Environment.h"
#include "native/foundation/Logging.h"
#include "native/foundation/persistence/Cipher.h"
#include "native/foundation/persistence/Store.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/sha.h>

#include <chrono>

namespace native::signin {
namespace {

using TokenInfo = velk::foundation::IIdentityService::TokenInfo;
using BasePersonaInfo = velk::foundation::IIdentityService::BasePersonaInfo;
using PersonaInfo = velk::foundation::IIdentityService::PersonaInfo;
using Status = Identity::Status;

constexpr auto kDefaultRedirectPath = "/signed-in";

/// Who signed each of a hub's slots in.
struct SignedIn : Object {
    using Object::Object;
    std::map<std::uint32_t, Client> clients;
};

/// The saved sign-ins of every slot, in a file of the user's alone, sealed with the install's own key: the hub's seed
/// is the same for every install of the app.
Store SavedSignIns(Hub& hub)
{
    const auto file = files::SdkFolder() / "signin";
    // Passed to Store as it is, not moved, because the fallback below still needs it for SealWith.
    std::string key = files::InstallKey();
    try {
        return Store(file, key, true);
    } catch (const Failure& failure) {
        // Just the encryption failure leads to the older seal; any other failure goes to the
        // caller, so that a file that cannot be read for another reason is not tried with the
        // wrong key.
        if (failure.error.code != static_cast<std::uint32_t>(Code::PERSISTENCE_ENCRYPTION))
            throw;
    }
    // Saved before the install had a key: read with the seed, and sealed with the key when it is next saved.
    Store older(file, hub.Config().encryptionSeed.value_or(""), true);
    older.SealWith(std::move(key));
    return older;
}

std::string Key(std::uint32_t user, std::string_view fact)
{
    // Key(2, "refresh") gives "user2.refresh". Accept, Forget and the readers must build the same
    // names, and changing the form would orphan sign-ins already saved.
    return "user" + std::to_string(user) + "." + std::string(fact);
}

void Log(Hub& hub, const std::string& message)
{
    hub.Service<Logging>().Write("VelkAuthentication", Logging::Level::INFO, "Sign-in", message);
}

std::string Base64Url(std::string_view bytes)
{
    // Four characters for each three bytes begun, plus one for the NUL that EVP_EncodeBlock
    // writes. For 32 bytes that is 4 * 11 + 1 = 45; the call returns 44, and dropping the one '='
    // leaves 43.
    std::string text(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int length =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                        reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    text.resize(static_cast<std::size_t>(length));
    while (text.ends_with('='))
        text.pop_back();
    for (char& c : text)
        c = c == '+' ? '-' : c == '/' ? '_' : c;
    return text;
}

std::string Challenge(const std::string& verifier)
{
    // The S256 method of PKCE hashes the verifier's text, not the random bytes it was made from.
    // The 32-byte digest becomes 43 characters.
    std::string digest(SHA256_DIGEST_LENGTH, '\0');
    SHA256(reinterpret_cast<const unsigned char*>(verifier.data()), verifier.size(),
           reinterpret_cast<unsigned char*>(digest.data()));
    return Base64Url(digest);
}

std::string Query(const std::map<std::string, std::string>& values)
{
    std::string query;
    for (const auto& [name, value] : values) {
        query += query.empty() ? '?' : '&';
        query += name + '=';
        // Read as unsigned char, since std::isalnum is undefined for negative values and bytes of
        // UTF-8 text could be negative as plain char. A space becomes %20 and '/' becomes %2F.
        // Names are appended unescaped, so they must be plain already.
        for (const unsigned char c : value) {
            if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~')
                query += static_cast<char>(c);
            else
                query += fmt::format("%{:02X}", c);
        }
    }
    return query;
}

std::chrono::seconds SignInLimit()
{
    // Five minutes without the setting. Text that is not a number reads as 0 and is raised to 1,
    // as are negative values, so the wait is at least a second.
    const auto setting = files::Setting("SignInTimeoutSeconds");
    return std::chrono::seconds(setting ? std::max(1, std::atoi(setting->c_str())) : 300);
}

} // namespace

std::string ForEnvironment(Hub& hub, const Text& production, const Text& other)
{
    const bool isProduction = hub.Service<Environment>().Identifier() == "PROD";
    return (isProduction ? production : other).value_or("");
}

Client MakeClient(Hub& hub, const Text& id, const Text& productionSecret, const Text& otherSecret,
                  const Text& redirectAddress)
{
    if (!id || id->empty())
        throw Failure(Code::INVALID_ARGUMENT, "A client id is needed");
    Client client{*id, ForEnvironment(hub, productionSecret, otherSecret), kDefaultRedirectPath, true};
    // Only the path counts: the browser returns to whichever loopback port is free (RFC 8252).
    if (const auto address = redirectAddress.value_or(""); address.starts_with("http://")) {
        const auto path = address.find('/', std::string_view("http://").size());
        if (path != std::string::npos && path + 1 < address.size())
            client.redirectPath = address.substr(path, address.find_first_of("?#", path) - path);
    }
    return client;
}

void RequireClient(const Client& client)
{
    // SignInWith calls this before it starts the background work, so an uninitialised service
    // fails at once in the calling thread.
    if (!client.isSet)
        throw Failure(Code::NOT_INITIALIZED, "The service is not initialised");
}

account::Json RequestGrant(const Client& client, account::Form form, Error refusal, std::stop_token stop)
{
    form.insert(form.begin(), {{"client_id", client.id}, {"client_secret", client.secret}});
    return account::Post("token", form, std::move(refusal), stop);
}

void Accept(Hub& hub, std::uint32_t user, const account::Json& grant, const Client& client)
{
    auto& environment = hub.Service<Environment>();
    // Expiry is counted from this machine's clock: a grant taken at 1000 with expires_in 3600
    // expires at 4600. Without expires_in the token counts as expired from the start.
    const auto now =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    const bool anonymous = grant.value("anonymous", false);
    TokenInfo token;
    token.accessToken = grant.value("access_token", "");
    token.accessTokenType = grant.value("token_type", "Bearer");
    token.clientId = client.id;
    token.scope = "basic.identity";
    token.issueTime = now;
    token.expirationTime = now + grant.value("expires_in", 0);
    token.userId = token.pidId = grant.value("user_id", "");
    token.pidType = anonymous ? "ANONYMOUS" : "ACCOUNT";
    token.anonymous = anonymous;
    token.telemetryId = environment.DeviceId();
    token.deviceId = environment.DeviceId();
    token.ipGeoCountryCode = token.userCountryCode = environment.country;
    token.ageGroup = "adult";
    token.authenticators.emplace();

    auto& slot = hub.Service<Identity>().UserAt(user);
    slot.personas.emplace();
    for (const auto& persona : grant.value("personas", account::Json::array())) {
        const std::string id = persona.value("id", ""), name = persona.value("name", "");
        const std::string space = persona.value("namespace", "");
        slot.personas->push_back({id, std::nullopt, name, name, name, space});
        // The first persona listed becomes the slot's own if it has none yet; the token's persona
        // ids are then taken from it, so this loop must come before them.
        if (!slot.persona)
            slot.persona = PersonaInfo{.personaId = id,
                                       .pidId = token.userId,
                                       .displayName = name,
                                       .name = name,
                                       .nickName = name,
                                       .namespaceName = space,
                                       .visible = true,
                                       .status = "ACTIVE"};
    }
    if (slot.persona)
        token.personaId = token.gameStatePersonaId = slot.persona->personaId;
    slot.token = std::move(token);

    Store saved = SavedSignIns(hub);
    // A grant without a refresh token saves an empty text, which Restore treats as nothing to
    // restore.
    saved.Set(Key(user, "refresh"), grant.value("refresh_token", ""));
    saved.Set(Key(user, "anonymous"), anonymous ? "1" : "0");
    saved.Save();

    // Recorded before the status changes, so that a listener reacting to READY already finds the
    // token, the saved sign-in and the client that OnBehalf needs.
    hub.Service<SignedIn>().clients[user] = client;
    auto& identity = hub.Service<Identity>();
    identity.SetStatus(Status::AUTHENTICATED, user);
    identity.SetStatus(Status::READY, user);
    Log(hub, fmt::format("User {} is signed in{}", user, anonymous ? " as a guest" : ""));
}

void Forget(Hub& hub, std::uint32_t user)
{
    // Both facts are erased together, since SavedIsAnonymous counts a sign-in as saved when both
    // are there. Erasing absent ones does no harm, so a slot that was never signed in can be
    // forgotten too.
    Store saved = SavedSignIns(hub);
    saved.values.erase(Key(user, "refresh"));
    saved.values.erase(Key(user, "anonymous"));
    saved.Save();
    hub.Service<SignedIn>().clients.erase(user);
    hub.Service<Identity>().Forget(user);
}

Maybe<bool> SavedIsAnonymous(Hub& hub, std::uint32_t user)
{
    const Store saved = SavedSignIns(hub);
    const auto* anonymous = saved.Find(Key(user, "anonymous"));
    if (!anonymous || !saved.Find(Key(user, "refresh")))
        return std::nullopt;
    return anonymous->data == "1";
}

bool Restore(Hub& hub, std::uint32_t user, const Client& client)
{
    std::string refresh;
    {
        // Held just to copy the refresh token out; the request that follows may wait on the
        // network and must not block others.
        const Lock lock;
        const Store saved = SavedSignIns(hub);
        const auto* found = saved.Find(Key(user, "refresh"));
        if (!found || found->data.empty())
            return false;
        refresh = found->data;
    }
    try {
        const auto grant = RequestGrant(client, {{"grant_type", "refresh_token"}, {"refresh_token", refresh}});
        const Lock lock;
        Accept(hub, user, grant, client);
        return true;
    } catch (const Failure& failure) {
        // An error in the account service's own domain is passed on and the saved sign-in is kept
        // for another try. Any other Failure, such as the default refusal of RequestGrant, makes
        // the sign-in forgotten. The lock taken in the try block is released by then, hence it is
        // taken anew.
        if (failure.error.domain == account::kDomain)
            throw;
        const Lock lock;
        Forget(hub, user);
        return false;
    }
}

account::Json BrowserGrant(Handle provider, const Client& client, std::stop_token stop,
                           const Maybe<std::string>& verifier)
{
    std::shared_ptr<BrowserProvider> browser;
    std::stop_token closed;
    {
        // The shared pointer keeps the provider alive through the visit, though the lock is
        // released before the waiting starts.
        const Lock lock;
        browser = Find<BrowserProvider>(provider);
        if (browser)
            closed = browser->Closing();
    }
    if (!browser)
        throw Failure(Code::IDENTITY_BROWSER_ERROR, "No browser provider was given");
    // The provider's close gives up the whole sign-in, the account service's answers as much as the browser's.
    std::stop_source givenUp;
    // Merges both reasons to stop into one token for all the waits below. A callback runs at once
    // if its stop was already requested. Both refer to givenUp, so they must be declared after it
    // and thus be destroyed first.
    const std::stop_callback byOwner(stop, [&] { givenUp.request_stop(); });
    const std::stop_callback byClose(closed, [&] { givenUp.request_stop(); });
    const auto cancelled = [] { return Failure(Code::IDENTITY_LOGIN_CANCELED, "The sign-in was cancelled"); };
    try {
        // Offline is told at once, rather than by a page that cannot load and a wait that ends as cancelled.
        account::Reach("authorize", givenUp.get_token());
        // Without a verifier from the caller, 32 random bytes give 43 characters, the shortest
        // length PKCE allows. The page gets only the challenge; the verifier itself goes out with
        // the code exchange.
        const auto proof = verifier.value_or(Base64Url(cipher::RandomBytes(32)));
        const auto state = Base64Url(cipher::RandomBytes(16));
        const auto authorize = account::Address() + "authorize";
        std::string redirect;
        const auto returned = browser->Visit(
            client.redirectPath,
            [&](const std::string& address) {
                // Kept for the exchange below, since OAuth requires the same redirect_uri there,
                // and the port is not known until Visit has bound it.
                redirect = address;
                return authorize + Query({{"client_id", client.id},
                                          {"redirect_uri", address},
                                          {"response_type", "code"},
                                          {"state", state},
                                          {"code_challenge", Challenge(proof)},
                                          {"code_challenge_method", "S256"}});
            },
            [&](const BrowserProvider::Params& query) { return query.contains("state") && query.at("state") == state; },
            SignInLimit(), givenUp.get_token());
        // Nothing came back in time, or the page returned a reason instead of a code: both end as
        // cancelled.
        if (!returned || !returned->contains("code"))
            throw cancelled();
        return RequestGrant(client,
                            {{"grant_type", "authorization_code"},
                             {"code", returned->at("code")},
                             {"redirect_uri", redirect},
                             {"code_verifier", proof}},
                            MakeError(Code::IDENTITY_BROWSER_LOGIN_FAILURE, ""), givenUp.get_token());
    } catch (const Failure&) {
        // Once a stop was requested, whatever failure it caused is reported as a cancelled
        // sign-in; without one the failure keeps its own code.
        if (givenUp.stop_requested())
            throw cancelled();
        throw;
    }
}

std::string AccessToken(Hub& hub, std::uint32_t user)
{
    const auto& token = hub.Service<Identity>().UserAt(user).token;
    // A slot without a token and one with an empty token are treated alike. Expiry is not checked
    // here.
    if (!token || !token->accessToken || token->accessToken->empty())
        throw Failure(Code::NOT_AUTHENTICATED, "The user is not signed in");
    return *token->accessToken;
}

Client ClientOf(Hub& hub, std::uint32_t user)
{
    // Filled by Accept and cleared by Forget, so a restored slot has a client here as well.
    const auto& clients = hub.Service<SignedIn>().clients;
    if (!clients.contains(user))
        throw Failure(Code::NOT_AUTHENTICATED, "The user is not signed in");
    return clients.at(user);
}

} // namespace native::signin

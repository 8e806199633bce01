/*
 * Signs a user in and issues tokens for an account or a guest. The page links to `Choose`, which
 * stores a one-time code with the redirect address and challenge and sends the browser back with
 * it. `Token` has `Redeem` turn whichever grant it receives into a subject, and `UserGrant` turns
 * that subject into the reply. `SendCode` fills `m_registrations`, the other way to a code.
 * Pending codes of both kinds live only in this object.
 */
#include "sandbox/account/SignInService.h"

#include "sandbox/account/OAuth.h"
#include "sandbox/account/Tokens.h"
#include "sandbox/core/Client.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <random>
#include <regex>

namespace sandbox {
namespace {

/// A native app waits for the redirect on whichever loopback port is free (RFC 8252).
bool IsAuthorization(const Request& request)
{
    // The pattern must match the whole address, so a query or fragment is refused. `Choose` relies
    // on this when it appends its own "?" to the address.
    static const std::regex loopback(R"(http://127\.0\.0\.1:\d{1,5}/[\w/.-]*)");
    return client::IsKnown(request.Query("client_id")) && std::regex_match(request.Query("redirect_uri"), loopback) &&
           !request.Query("state").empty() && !request.Query("code_challenge").empty() &&
           request.Query("code_challenge_method") == "S256";
}

Reply NotAnAuthorization()
{
    return Reply::Page("Cannot sign in", "<p>This sign-in link is not valid. Start again from the app.</p>", 400);
}

Reply SignInPage(const Request& request)
{
    if (!IsAuthorization(request))
        return NotAnAuthorization();
    // `IsAuthorization` needs non-empty query values, so the target surely has a "?" here; without
    // one, `substr` would throw. The "?" stays in the text, so each link is the path followed by
    // the whole original query, escaped for the attribute.
    const auto query = EscapeHtml(request.target.substr(request.target.find('?')));
    std::string html = "<p>Choose one of the sandbox's accounts to continue to Trelm.</p>\n";
    for (const auto& account : Accounts()) {
        html += fmt::format("<a id=\"account-{0}\" href=\"/account/choose/{0}{1}\">{2}<small>{3}</small></a>\n",
                            account.key, query, account.name, account.description);
    }
    html += fmt::format("<a id=\"cancel\" href=\"/account/choose/cancel{}\">Cancel</a>\n", query);
    return Reply::Page("Sign in", html);
}

constexpr std::string_view kGuest = "guest-";
/// The account that the platform vendor's own sign-in leads to.
constexpr std::string_view kVendorAccount = "cards";

// Finds the owner by issuing each account's game token again and comparing. That works only
// because such a token has no random part and the signing key stays the same while the program
// runs.
std::optional<std::string> GameTokenOwner(const std::string& token)
{
    for (const auto& account : Accounts()) {
        if (token == tokens::IssueGameToken(account.key))
            return std::string(account.key);
    }
    return std::nullopt;
}

Json UserGrant(const std::string& subject)
{
    const auto* account = FindAccount(subject);
    auto grant = oauth::Grant(tokens::kAccess, subject);
    grant["user_id"] = account ? std::to_string(account->id) : subject;
    grant["anonymous"] = !account;
    auto& personas = grant["personas"] = Json::array();
    for (const auto& persona : Personas()) {
        if (&persona.account == account && persona.active) {
            personas.push_back({{"id", std::to_string(persona.id)},
                                {"name", persona.name},
                                {"namespace", persona.platform.personaNamespace}});
        }
    }
    if (!account)
        personas.push_back({{"id", subject}, {"name", "Guest"}, {"namespace", "guest"}});
    return grant;
}

/// An operation on the signed-in user, which the accounts, being fixed, do not remember.
Router::Handler ForUser(Router::Handler operation)
{
    // The returned handler owns the operation, since it outlives this call. A guest's access token
    // passes as well, because the subject is only required to exist, not to be an account.
    return [operation = std::move(operation)](const Request& request) {
        if (!oauth::FromClient(request) || !tokens::Subject(tokens::kAccess, request.Form("access_token")))
            return oauth::Error("invalid_token", "The access token is not valid.", 401);
        return operation(request);
    };
}

Reply Unlink(const Request& request)
{
    // Either proof is enough: a game token that belongs to an account, or any non-empty
    // authenticator id.
    const bool named = GameTokenOwner(request.Form("game_token")) || !request.Form("authenticator_id").empty();
    return named ? Reply::Of(Json::object()) : oauth::Error("invalid_grant", "The game token is not valid.");
}

Reply AgeLimits(const Request& request)
{
    const auto country = request.Form("country").empty() ? "US" : request.Form("country");
    // The condition groups as (DE or NL) ? 16 : 13, so a request without a country counts as US
    // and gets 13.
    const int age = country == "DE" || country == "NL" ? 16 : 13;
    return Reply::Of({{"country", country}, {"registration", age}, {"contact", age}, {"with_consent", 0}});
}

} // namespace

SignInService::SignInService(Router& router)
{
    router.Get("signin-page", "/account/authorize", SignInPage);
    router.Get("signin-choice", R"(/account/choose/(\w+))", [this](const Request& request) { return Choose(request); });
    router.Post("account-token", "/account/token", [this](const Request& request) { return Token(request); });
    router.Post("account-register", "/account/register",
                [this](const Request& request) { return SendCode(request, true); });
    router.Post("account-resend", "/account/resend",
                [this](const Request& request) { return SendCode(request, false); });
    router.Post("account-unlink", "/account/unlink", ForUser(Unlink));
    router.Post("account-code", "/account/code", ForUser([](const Request&) {
                    return Reply::Of({{"code", tokens::Random()}});
                }));
    router.Post("account-age-limits", "/account/age-limits", AgeLimits);
}

Reply SignInService::Choose(const Request& request)
{
    // The query is checked again, because a link can be opened without coming from the page.
    if (!IsAuthorization(request))
        return NotAnAuthorization();
    const auto redirectAddress = request.Query("redirect_uri");
    // The outcome stays a refusal unless the captured word is an account's key; the page's
    // `cancel` link relies on that.
    std::string outcome = "error=access_denied";
    if (const auto* account = FindAccount(request.captures[0])) {
        const auto code = tokens::Random();
        m_codes[code] = {account, redirectAddress, request.Query("code_challenge")};
        outcome = "code=" + code;
    }
    // The state goes back escaped, so that an "&" inside it stays part of its value.
    return Reply::Redirect(
        fmt::format("{}?{}&state={}", redirectAddress, outcome, EscapeQuery(request.Query("state"))));
}

Reply SignInService::Token(const Request& request)
{
    if (!oauth::FromClient(request))
        return oauth::Error("invalid_client", "Unknown client or wrong secret.", 401);
    const auto subject = Redeem(request);
    if (!subject)
        return oauth::Error("invalid_grant", "The code or token is not valid.");
    return Reply::Of(UserGrant(*subject));
}

// Registering accepts any non-empty address, while resending needs one whose code is still
// pending. Both overwrite the stored code, so only the latest one counts. After `Redeem` has used
// a code, a resend for that address fails until it is registered again.
Reply SignInService::SendCode(const Request& request, bool registers)
{
    if (!oauth::FromClient(request))
        return oauth::Error("invalid_client", "Unknown client or wrong secret.", 401);
    const auto address = request.Form("address");
    if (address.empty() || (!registers && !m_registrations.contains(address)))
        return oauth::Error("invalid_request", "No such address is registered.");
    // Six digits, so that no five-digit dummy code is ever right by chance.
    m_registrations[address] = std::to_string(100000 + std::random_device()() % 900000);
    return Reply::Of(Json::object());
}

// The order of the tests matters: a non-empty `game_token` decides the result whatever the grant
// type, except for the three types tested before it. Null means refusal, which `Token` reports as
// an invalid grant.
std::optional<std::string> SignInService::Redeem(const Request& request)
{
    const auto grantType = request.Form("grant_type");
    // Nothing is used up here, so the same refresh token can be redeemed repeatedly, and each time
    // `UserGrant` issues a new pair.
    if (grantType == "refresh_token")
        return tokens::Subject(tokens::kRefresh, request.Form("refresh_token"));
    // Each request makes a new guest; only the refresh token leads back to the same one.
    if (grantType == "anonymous")
        return std::string(kGuest) + tokens::Random();
    if (grantType == "vendor_account")
        return std::string(kVendorAccount);
    if (!request.Form("game_token").empty())
        return GameTokenOwner(request.Form("game_token"));
    if (grantType == "registration_code") {
        const auto sent = m_registrations.find(request.Form("address"));
        // A wrong code leaves the entry in place for another try; the right one erases it and so
        // works once.
        if (sent == m_registrations.end() || sent->second != request.Form("code"))
            return std::nullopt;
        m_registrations.erase(sent);
        // Whatever the address, a registration leads to this one subject.
        return "nopersona";
    }
    // The code is removed before it is checked, so a wrong verifier or redirect address uses it
    // up. The verifier must hash to the challenge that `Choose` stored, which ties the code to the
    // app that began the sign-in.
    const auto code = m_codes.extract(request.Form("code"));
    if (grantType != "authorization_code" || !code || code.mapped().redirectAddress != request.Form("redirect_uri") ||
        code.mapped().challenge != tokens::Challenge(request.Form("code_verifier")))
        return std::nullopt;
    return std::string(code.mapped().account->key);
}

} // namespace sandbox

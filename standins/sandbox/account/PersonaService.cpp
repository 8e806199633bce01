/*
 * Lists an account's personas and turns an access token into a persona token in two steps. `Code`
 * checks that the persona belongs to the token's account, then stores it under a random code that
 * travels back in a redirect. `Token` takes that code out of `m_codes` and issues a grant whose
 * subject is the persona's id. The codes live only in this object's memory.
 */
#include "sandbox/account/PersonaService.h"

#include "sandbox/account/OAuth.h"
#include "sandbox/account/Tokens.h"
#include "sandbox/core/Client.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace sandbox {
namespace {

// The token comes from the query, not from a header. The result may be null, for instance for a
// guest, whose subject is no account's key, so callers must check it.
const Account* Bearer(const Request& request)
{
    return FindAccount(tokens::Subject(tokens::kAccess, request.Query("access_token")).value_or(""));
}

Reply Unauthorized()
{
    return oauth::Error("invalid_token", "The access token is not valid for this account.", 401);
}

Json Describe(const Persona& persona)
{
    return {{"personaId", persona.id},
            {"pidId", persona.account.id},
            {"displayName", persona.name},
            {"name", persona.name},
            {"namespaceName", persona.platform.personaNamespace},
            {"isVisible", true},
            {"status", persona.active ? "ACTIVE" : "DISABLED"},
            {"statusReasonCode", ""},
            {"showPersona", "EVERYONE"},
            {"dateCreated", "2023-08-14T18:02Z"},
            {"lastAuthenticated", "2026-09-06T20:15Z"}};
}

Reply PersonaList(const Request& request)
{
    const auto* account = Bearer(request);
    // The ids are compared as text, so the path must spell the number exactly: "007" does not
    // match account 7.
    if (!account || std::to_string(account->id) != request.captures[0])
        return Unauthorized();
    if (request.Header("X-Expand-Results") != "true")
        return oauth::Error("invalid_request", "Only expanded results are served.");
    // Inactive personas are listed as well: the app is to leave them out by itself.
    auto personas = Json::array();
    for (const auto& persona : Personas()) {
        // Accounts are compared by address. This relies on a persona referring to the very object
        // that `FindAccount` returns, not to a copy.
        if (&persona.account == account)
            personas.push_back(Describe(persona));
    }
    return Reply::Of({{"personas", {{"persona", personas}}}});
}

} // namespace

PersonaService::PersonaService(Router& router)
{
    router.Get("persona-list", "/proxy/identity/pids/([^/]+)/personas", PersonaList);
    router.Get("persona-code", "/connect/auth", [this](const Request& request) { return Code(request); });
    router.Post("persona-token", "/connect/token", [this](const Request& request) { return Token(request); });
}

Reply PersonaService::Code(const Request& request)
{
    const auto redirectAddress = request.Query("redirect_uri");
    if (request.Query("client_id") != client::kId ||
        (redirectAddress != client::kRedirectAddress && redirectAddress != client::kTestRedirectAddress) ||
        request.Query("response_type") != "code")
        return oauth::Error("invalid_request", "Unknown client, redirect address or response type.");
    const auto* persona = FindPersona(request.Query("persona_id"));
    // A persona's account address is never null, so a null `Bearer` fails this comparison too.
    // Another account's persona is refused here with 401, before its state or namespace is looked
    // at.
    if (!persona || &persona->account != Bearer(request))
        return Unauthorized();
    if (!persona->active || request.Query("persona_namespace") != persona->platform.personaNamespace)
        return oauth::Error("invalid_request", "No active persona of that id in that namespace.");
    const auto code = tokens::Random();
    m_codes[code] = {persona, redirectAddress};
    return Reply::Redirect(fmt::format("{}?code={}", redirectAddress, code));
}

Reply PersonaService::Token(const Request& request)
{
    if (!oauth::FromClient(request))
        return oauth::Error("invalid_client", "Unknown client or wrong secret.", 401);
    // `extract` removes the code at once, so it works for one attempt even if the grant type or
    // redirect address then proves wrong. A failed client check above leaves it usable. `!code`
    // must be tested first, because an empty node has no `mapped()`.
    const auto code = m_codes.extract(request.Form("code"));
    if (!code || request.Form("grant_type") != "authorization_code" ||
        request.Form("redirect_uri") != code.mapped().redirectAddress)
        return oauth::Error("invalid_grant", "The code is not valid.");
    auto grant = oauth::Grant(tokens::kPersona, std::to_string(code.mapped().persona->id));
    grant["id_token"] = nullptr;
    return Reply::Of(grant);
}

} // namespace sandbox

#include "sandbox/account/SignInService.h"

#include "sandbox/account/OAuth.h"
#include "sandbox/account/Tokens.h"
#include "sandbox/core/Client.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <regex>

namespace sandbox {
namespace {

/// A native app waits for the redirect on whichever loopback port is free (RFC 8252).
bool IsAuthorization(const Request& request)
{
    static const std::regex loopback(R"(http://127\.0\.0\.1:\d{1,5}/[\w/.-]*)");
    return request.Query("client_id") == client::kId && std::regex_match(request.Query("redirect_uri"), loopback) &&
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
    const auto query = EscapeHtml(request.target.substr(request.target.find('?')));
    std::string html = "<p>Choose one of the sandbox's accounts to continue to Trelm.</p>\n";
    for (const auto& account : Accounts()) {
        html += fmt::format("<a id=\"account-{0}\" href=\"/account/choose/{0}{1}\">{2}<small>{3}</small></a>\n",
                            account.key, query, account.name, account.description);
    }
    html += fmt::format("<a id=\"cancel\" href=\"/account/choose/cancel{}\">Cancel</a>\n", query);
    return Reply::Page("Sign in", html);
}

} // namespace

SignInService::SignInService(Router& router)
{
    router.Get("signin-page", "/account/authorize", SignInPage);
    router.Get("signin-choice", R"(/account/choose/(\w+))", [this](const Request& request) { return Choose(request); });
    router.Post("account-token", "/account/token", [this](const Request& request) { return Token(request); });
}

Reply SignInService::Choose(const Request& request)
{
    if (!IsAuthorization(request))
        return NotAnAuthorization();
    const auto redirectAddress = request.Query("redirect_uri");
    std::string outcome = "error=access_denied";
    if (const auto* account = FindAccount(request.captures[0])) {
        const auto code = tokens::Random();
        m_codes[code] = {account, redirectAddress, request.Query("code_challenge")};
        outcome = "code=" + code;
    }
    return Reply::Redirect(
        fmt::format("{}?{}&state={}", redirectAddress, outcome, EscapeQuery(request.Query("state"))));
}

Reply SignInService::Token(const Request& request)
{
    if (!oauth::FromClient(request))
        return oauth::Error("invalid_client", "Unknown client or wrong secret.", 401);
    const auto* account = Redeem(request);
    if (!account)
        return oauth::Error("invalid_grant", "The code or refresh token is not valid.");
    auto grant = oauth::Grant(tokens::kAccess, account->key);
    grant["user_id"] = std::to_string(account->id);
    grant["display_name"] = account->name;
    return Reply::Of(grant);
}

const Account* SignInService::Redeem(const Request& request)
{
    const auto grantType = request.Form("grant_type");
    if (grantType == "refresh_token")
        return FindAccount(tokens::Subject(tokens::kRefresh, request.Form("refresh_token")).value_or(""));
    const auto code = m_codes.extract(request.Form("code"));
    const bool valid = grantType == "authorization_code" && code &&
                       code.mapped().redirectAddress == request.Form("redirect_uri") &&
                       code.mapped().challenge == tokens::Challenge(request.Form("code_verifier"));
    return valid ? code.mapped().account : nullptr;
}

} // namespace sandbox

/*
 * Builds the error and token replies that the sign-in and persona services share, and checks a
 * token request's client.
 */
#include "sandbox/account/OAuth.h"

#include "sandbox/account/Tokens.h"
#include "sandbox/core/Client.h"

#include <nlohmann/json.hpp>

namespace sandbox::oauth {

Reply Error(std::string_view error, std::string_view description, int status)
{
    return Reply::Of({{"error", error}, {"error_description", description}}, status);
}

bool FromClient(const Request& request)
{
    return client::IsSecretOf(request.Form("client_id"), request.Form("client_secret"));
}

// The lifetime, 4 * 3600 = 14400 seconds, is only told to the client: the tokens themselves carry
// no time.
Json Grant(std::string_view kind, std::string_view subject)
{
    return {{"access_token", tokens::Issue(kind, subject)},
            {"token_type", "Bearer"},
            {"expires_in", 4 * 3600},
            {"refresh_token", tokens::Issue(tokens::kRefresh, subject)}};
}

} // namespace sandbox::oauth

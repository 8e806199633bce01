#pragma once

#include "sandbox/core/Http.h"

/// What the account services' OAuth endpoints have in common.
namespace sandbox::oauth {

Reply Error(std::string_view error, std::string_view description, int status = 400);
/// Whether a token request's form names the app and holds its secret.
bool FromClient(const Request& request);
/// A token reply with an access token of that kind and a refresh token.
Json Grant(std::string_view kind, std::string_view subject);

} // namespace sandbox::oauth

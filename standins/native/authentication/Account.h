#pragma once

#include "native/core/Errors.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <stop_token>

/// The account service that the sign-ins talk to, at the address of the setting "AccountService".
namespace native::account {

using Json = nlohmann::ordered_json;
using Form = std::vector<std::pair<std::string, std::string>>;

/// The domain of the two failures below, whose codes the app reads as they are.
inline constexpr const char* kDomain = "velk.authentication.account";
/// Nothing answered: the network, or the service, is down.
inline constexpr std::uint32_t kUnreachable = 2;
/// The service answered, but with an error or with nothing that it could be.
inline constexpr std::uint32_t kUnavailable = 3;

/// The service's base address; throws `Failure` when none is set.
std::string Address();

/// How long the service may stay silent, connecting or answering, before it counts as unreachable: the app's own limit
/// for its peers, so that nobody waits long under a spinner for a service that took the request and never answers.
inline constexpr std::chrono::seconds kSilenceLimit{15};

/// Asks the service for the page at the path and throws `kUnreachable` when nothing answers. Whatever it answers
/// will do. Call it without the lock; `stop` gives the wait up, as unreachable.
void Reach(std::string_view path, std::stop_token stop = {});

/// Posts the form to the path below the base address and gives the JSON answer. Throws `Failure`: `kUnreachable`,
/// `kUnavailable` for a server error, a busy service (408, 429) or a success that is junk, or `refusal` for any
/// other 4xx, with the service's description when it gave one. Call it without the lock; `stop` gives the wait up, as
/// unreachable.
Json Post(std::string_view path, const Form& form, Error refusal, std::stop_token stop = {});

} // namespace native::account

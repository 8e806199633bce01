#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Tokens that prove themselves by a signature, under a key that the sandbox draws when it starts: they stay valid
/// through a reset, and no client can make one, whatever secret it holds.
namespace sandbox::tokens {

inline constexpr std::string_view kAccess = "access";
inline constexpr std::string_view kRefresh = "refresh";
inline constexpr std::string_view kPersona = "persona";

std::string Issue(std::string_view kind, std::string_view subject);
/// Whom a genuine token of that kind was issued for.
std::optional<std::string> Subject(std::string_view kind, std::string_view token);

/// A game's own sign-in token for the account, a JSON Web Token.
std::string IssueGameToken(std::string_view accountKey);

/// An unguessable text for codes and session keys.
std::string Random();
/// The PKCE "S256" challenge of a verifier.
std::string Challenge(std::string_view verifier);

} // namespace sandbox::tokens

#pragma once

#include <string_view>

/// What the sandbox's services have on record about the app.
namespace sandbox::client {

inline constexpr std::string_view kId = "TRELM-COMPANION";
inline constexpr std::string_view kApplicationKey = "BRENNIC-TRELM";
inline constexpr std::string_view kAuthenticationSource = "317239";
inline constexpr std::string_view kReleaseType = "prod";
/// Nothing listens here. A browser sign-in puts the port on which it waits after the host.
inline constexpr std::string_view kRedirectAddress = "http://127.0.0.1/trelm/signed-in";

/// Build settings, so they outlast a restart, and a saved sign-in with them.
extern const std::string_view kSecret;
extern const std::string_view kCryptSecret;
extern const std::string_view kEncryptionSeed;

} // namespace sandbox::client

#pragma once

#include <string>
#include <string_view>
#include <vector>

/// What the sandbox's services have on record about the app.
namespace sandbox::client {

inline constexpr std::string_view kId = "ZEFIA_75_YAVY_UHU";
inline constexpr std::string_view kApplicationKey = "BRENNIC-TRELM";
inline constexpr std::string_view kAuthenticationSource = "317239";
inline constexpr std::string_view kReleaseType = "prod";
/// Nothing listens here. A browser sign-in puts the port on which it waits after the host.
inline constexpr std::string_view kRedirectAddress = "http://127.0.0.1/trelm/signed-in";

/// The developer's test sign-in returns here, and signs every persona in to the previous year's PC game.
inline constexpr std::string_view kTestRedirectAddress = "http://127.0.0.1/success";
inline constexpr std::string_view kTestServiceId = "brennic-2026-pc";
inline constexpr std::string_view kTestProductName = "brennic-2026-pc-trelm";

/// Whether the id is the app's or that of one of the SDK's demo clients.
bool IsKnown(std::string_view id);
/// The SDK's demo clients, each with secrets of its own.
std::vector<std::string_view> DemoClients();
/// The client's own secrets; empty for an unknown client.
std::string SecretOf(std::string_view id);
std::string CryptSecretOf(std::string_view id);
/// The app's client's secrets for the integration environment, which its sign-in samples use.
std::string IntegrationSecret();
std::string IntegrationCryptSecret();
/// Whether the secret is one of the client's: the app's client has one for each environment.
bool IsSecretOf(std::string_view id, std::string_view secret);

/// Build settings, which the app is built with too. Tokens are signed with a key of each run instead.
extern const std::string_view kSecret;
extern const std::string_view kCryptSecret;
extern const std::string_view kEncryptionSeed;

} // namespace sandbox::client

#include "sandbox/Config.h"

#include "sandbox/account/Tokens.h"
#include "sandbox/core/Accounts.h"
#include "sandbox/core/Client.h"
#include "sandbox/core/Tls.h"

#include <nlohmann/json.hpp>

namespace sandbox {
namespace {

Json Settings(const std::string& origin)
{
    return {{"ServiceEnvironment", client::kReleaseType},
            {"UseMessageAuth", false},
            {"Description", "The local sandbox"},
            {"ServiceName", "trelm"},
            {"UserAgreement", origin + "/www/legal/user-agreement"},
            {"Pncp", origin + "/www/legal/privacy"},
            {"VelkConnect", origin + "/"},
            {"VelkGateway", origin + "/proxy/identity/"},
            {"VelkRedirectUriBase", client::kRedirectAddress},
            {"VelkClientId", client::kId},
            {"VelkClientSecret", client::kSecret},
            {"VelkCryptSecret", client::kCryptSecret},
            {"VelkEncryptionSeed", client::kEncryptionSeed},
            {"CorvaneApplicationKey", client::kApplicationKey},
            {"CorvaneWalUrl", origin + "/wal/"},
            {"DataServerYear", "27"},
            {"DataServer", origin},
            {"AuthenticationSource", client::kAuthenticationSource},
            {"HeartbeatInterval", 60},
            {"ApiVersion", 2}};
}

Json UserPlatforms()
{
    Json platforms;
    for (const auto& platform : Platforms()) {
        platforms[std::string(platform.key)] = {{"DisplayName", platform.displayName},
                                                {"FullDisplayName", platform.displayName},
                                                {"Namespace", platform.personaNamespace},
                                                {"PlatformName", platform.name},
                                                {"PidType", "OSTRUM"},
                                                {"Title", platform.displayName},
                                                {"CorvaneServiceId", platform.serviceId},
                                                {"CorvaneProductName", platform.productName}};
    }
    return platforms;
}

/// The SDK's demo clients' own secrets, by client id.
Json DemoClients()
{
    Json clients = Json::object();
    for (const std::string_view id : client::DemoClients())
        clients[std::string(id)] = {{"ClientSecret", client::SecretOf(id)}, {"CryptSecret", client::CryptSecretOf(id)}};
    return clients;
}

/// What the developer screens need beyond the environment.
Json DeveloperSettings(const std::string& origin)
{
    const auto host = origin.substr(origin.find("//") + 2);
    return {{"AccountsHost", host},
            {"AccountGatewayHost", host},
            {"GatewayHost", host},
            {"TrustedCertificate", tls::Certificate()},
            {"LoginGameToken", tokens::IssueGameToken("full")},
            {"UnlinkGameToken", tokens::IssueGameToken("full")},
            {"AndroidServerClientId", "sandbox-server-client"},
            {"SampleEmail", "sample@trelm.example"},
            {"DummyCode", "00000"},
            {"WebsiteHost", host + "/www"},
            {"HelpHost", host + "/www/help"},
            {"TermsHost", host + "/www/terms"},
            {"ContentHost", host},
            // The app's sign-in samples sign in with the integration secret; the previous year's client is never
            // signed in to here.
            {"IntClientSecret", client::IntegrationSecret()},
            {"IntCryptSecret", client::IntegrationCryptSecret()},
            {"PreviousYearIntClientSecret", std::string(client::kSecret) + "-previous-int"},
            {"PreviousYearProdClientSecret", std::string(client::kSecret) + "-previous"},
            {"DemoClients", DemoClients()}};
}

} // namespace

Json ConfigFor(const std::string& origin)
{
    return {{"Production", true},
            {"Settings", Settings(origin)},
            {"UserPlatform", UserPlatforms()},
            {"RemoteServices",
             {{"RemoteConfig", origin + "/remote/config"},
              {"Analytics", origin + "/remote/analytics"},
              {"CrashReports", origin + "/remote/crashes"},
              {"Website", origin + "/www/"}}},
            {"AccountService", origin + "/account/"},
            {"Developer", DeveloperSettings(origin)}};
}

} // namespace sandbox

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
            {"ContentHost", host}};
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

/*
 * Knows the app's client and the demo clients, derives the secrets of each from two build
 * settings, and checks a secret that a caller presents.
 */
#include "sandbox/core/Client.h"

#include <algorithm>

namespace sandbox::client {

const std::string_view kSecret = CLIENT_SECRET;
const std::string_view kCryptSecret = CRYPT_SECRET;
const std::string_view kEncryptionSeed = ENCRYPTION_SEED;

std::vector<std::string_view> DemoClients()
{
    // These views point at literals, so they outlive the vector that carries them.
    return {"VELK_SDK_DEMO_GP_CLIENT", "TTJM_OCE_OSHZ_EZ_QG_AWKJDL", "WHAU_ZTB_PHQX_NG41_ZO_ES_UAWNYZ",
            "CNQR_GEO_IHOPXPKW_NJOA_RE_QYUPSJ"};
}

bool IsKnown(std::string_view id)
{
    const auto demos = DemoClients();
    return id == kId || std::find(demos.begin(), demos.end(), id) != demos.end();
}

std::string SecretOf(std::string_view id)
{
    if (id == kId)
        return std::string(kSecret);
    // A demo client's secret is its own, made from the build's for this workplace.
    return IsKnown(id) ? std::string(kSecret) + "-" + std::string(id) : std::string();
}

// Follows the same scheme as SecretOf: the bare setting for the app, setting, hyphen and id for a
// demo client, and empty text for others.
std::string CryptSecretOf(std::string_view id)
{
    if (id == kId)
        return std::string(kCryptSecret);
    return IsKnown(id) ? std::string(kCryptSecret) + "-" + std::string(id) : std::string();
}

std::string IntegrationSecret()
{
    return std::string(kSecret) + "-int";
}

std::string IntegrationCryptSecret()
{
    return std::string(kCryptSecret) + "-int";
}

bool IsSecretOf(std::string_view id, std::string_view secret)
{
    // Must come first: SecretOf gives empty text for an unknown id, which an empty secret would
    // equal.
    if (!IsKnown(id))
        return false;
    return secret == SecretOf(id) || (id == kId && secret == IntegrationSecret());
}

} // namespace sandbox::client

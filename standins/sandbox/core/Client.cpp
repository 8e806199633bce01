#include "sandbox/core/Client.h"

namespace sandbox::client {

const std::string_view kSecret = CLIENT_SECRET;
const std::string_view kCryptSecret = CRYPT_SECRET;
const std::string_view kEncryptionSeed = ENCRYPTION_SEED;

bool IsKnown(std::string_view id)
{
    return id == kId || id == "VELK_SDK_DEMO_GP_CLIENT" || id == "TTJM_OCE_OSHZ_EZ_QG_AWKJDL" ||
           id == "WHAU_ZTB_PHQX_NG41_ZO_ES_UAWNYZ" || id == "CNQR_GEO_IHOPXPKW_NJOA_RE_QYUPSJ";
}

} // namespace sandbox::client

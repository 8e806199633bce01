#include "sandbox/core/Client.h"

namespace sandbox::client {

const std::string_view kSecret = CLIENT_SECRET;
const std::string_view kCryptSecret = CRYPT_SECRET;
const std::string_view kEncryptionSeed = ENCRYPTION_SEED;

} // namespace sandbox::client

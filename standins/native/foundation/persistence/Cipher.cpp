#include "native/foundation/persistence/Cipher.h"

#include "native/core/Errors.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <array>

namespace native::cipher {
namespace {

// A sealed message: | salt, which begins with the nonce | tag | ciphertext |
constexpr std::size_t kSaltSize = 32;
constexpr std::size_t kTagSize = 16;

enum class Direction { Decrypt, Encrypt };

unsigned char* Bytes(std::string& text)
{
    return reinterpret_cast<unsigned char*>(text.data());
}

/// Transforms `text` in place. Encrypting fills the tag, decrypting checks it.
bool Transform(Direction direction, std::string_view seed, std::string salt, std::string& tag, std::string& text)
{
    std::array<unsigned char, 32> key{};
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> owner(EVP_CIPHER_CTX_new(),
                                                                                EVP_CIPHER_CTX_free);
    EVP_CIPHER_CTX* const context = owner.get();
    const bool encrypts = direction == Direction::Encrypt;
    int length = 0;
    return context &&
           HMAC(EVP_sha256(), seed.data(), static_cast<int>(seed.size()), Bytes(salt), salt.size(), key.data(),
                nullptr) &&
           EVP_CipherInit_ex(context, EVP_aes_256_gcm(), nullptr, key.data(), Bytes(salt), encrypts) &&
           EVP_CipherUpdate(context, Bytes(text), &length, Bytes(text), static_cast<int>(text.size())) &&
           (encrypts || EVP_CIPHER_CTX_ctrl(context, EVP_CTRL_GCM_SET_TAG, kTagSize, tag.data())) &&
           EVP_CipherFinal_ex(context, Bytes(text) + length, &length) &&
           (!encrypts || EVP_CIPHER_CTX_ctrl(context, EVP_CTRL_GCM_GET_TAG, kTagSize, tag.data()));
}

} // namespace

std::string RandomBytes(std::size_t count)
{
    std::string bytes(count, '\0');
    if (RAND_bytes(Bytes(bytes), static_cast<int>(count)) != 1)
        throw Failure(Code::SYSTEM_UNEXPECTED, "There is no source of randomness");
    return bytes;
}

std::string Seal(std::string_view seed, std::string_view plain)
{
    if (seed.empty())
        throw Failure(Code::PERSISTENCE_ENCRYPTION, "The hub has no encryption seed");
    const std::string salt = RandomBytes(kSaltSize);
    std::string tag(kTagSize, '\0');
    std::string text(plain);
    if (!Transform(Direction::Encrypt, seed, salt, tag, text))
        throw Failure(Code::PERSISTENCE_ENCRYPTION, "The data cannot be encrypted");
    return salt + tag + text;
}

velk::Text Open(std::string_view seed, std::string_view sealed)
{
    if (seed.empty() || sealed.size() < kSaltSize + kTagSize)
        return std::nullopt;
    std::string tag(sealed.substr(kSaltSize, kTagSize));
    std::string text(sealed.substr(kSaltSize + kTagSize));
    if (!Transform(Direction::Decrypt, seed, std::string(sealed.substr(0, kSaltSize)), tag, text))
        return std::nullopt;
    return text;
}

} // namespace native::cipher

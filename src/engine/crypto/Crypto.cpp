#include "engine/crypto/Crypto.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>
#include <stdexcept>
#include <thread>

namespace engine::crypto {
namespace {

const unsigned char* In(QByteArrayView bytes)
{
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Out(QByteArray& bytes)
{
    return reinterpret_cast<unsigned char*>(bytes.data());
}

/// Fetched once: each implicit fetch looks the cipher up again.
const EVP_CIPHER* Aes()
{
    static const std::unique_ptr<EVP_CIPHER, decltype(&EVP_CIPHER_free)> cipher(
        EVP_CIPHER_fetch(nullptr, "AES-256-CBC", nullptr), EVP_CIPHER_free);
    return cipher.get();
}

std::optional<QByteArray> RunAes(bool encrypt, QByteArrayView key, QByteArrayView iv, QByteArrayView input)
{
    if (key.size() != kAesKeySize || iv.size() != kAesBlockSize || !Aes())
        return std::nullopt;

    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    QByteArray output(input.size() + kAesBlockSize, '\0');
    int bulk = 0;
    int last = 0;
    if (!EVP_CipherInit_ex(context.get(), Aes(), nullptr, In(key), In(iv), encrypt) ||
        !EVP_CipherUpdate(context.get(), Out(output), &bulk, In(input), static_cast<int>(input.size())) ||
        !EVP_CipherFinal_ex(context.get(), Out(output) + bulk, &last))
        return std::nullopt;
    return output.left(bulk + last);
}

} // namespace

void PrepareAhead()
{
    // The library's own set-up comes first, here: its clean-up at exit then runs after this thread has been waited
    // for. A function's static is made once, by whichever thread comes first, while the other waits for it.
    OPENSSL_init_crypto(0, nullptr);
    static const struct Preparation {
        std::thread thread{[] { Aes(); }};
        ~Preparation() { thread.join(); }
    } preparation;
}

std::optional<QByteArray> EncryptAes(QByteArrayView key, QByteArrayView iv, QByteArrayView plain)
{
    return RunAes(true, key, iv, plain);
}

std::optional<QByteArray> DecryptAes(QByteArrayView key, QByteArrayView iv, QByteArrayView cipher)
{
    return RunAes(false, key, iv, cipher);
}

QByteArray Md5(QByteArrayView bytes)
{
    QByteArray digest(16, '\0');
    if (!EVP_Digest(bytes.data(), static_cast<size_t>(bytes.size()), Out(digest), nullptr, EVP_md5(), nullptr))
        throw std::runtime_error("MD5 is not available");
    return digest;
}

QByteArray RandomBytes(int count)
{
    QByteArray bytes(count, '\0');
    if (RAND_bytes(Out(bytes), count) != 1)
        throw std::runtime_error("The system has no source of random bytes");
    return bytes;
}

} // namespace engine::crypto

#pragma once

#include <QByteArray>

#include <optional>

namespace engine::crypto {

/// Sets the cipher library up on a thread of its own, which takes it a few milliseconds (its configuration, its
/// providers): started first thing, it is ready by the time the start decrypts its environment. The calls below wait
/// for it where they come first.
void PrepareAhead();

constexpr int kAesKeySize = 32;
constexpr int kAesBlockSize = 16;

/// AES-256 in CBC mode with PKCS#7 padding. Nothing for a key, vector, length or padding that does not fit.
std::optional<QByteArray> EncryptAes(QByteArrayView key, QByteArrayView iv, QByteArrayView plain);
std::optional<QByteArray> DecryptAes(QByteArrayView key, QByteArrayView iv, QByteArrayView cipher);

/// The 16 bytes of the digest. For naming files, not for security.
QByteArray Md5(QByteArrayView bytes);

QByteArray RandomBytes(int count);

} // namespace engine::crypto

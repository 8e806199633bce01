#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

/// The environment's cipher, with the build's key, and the name hash of the cache files.
namespace trelm::EncryptionUtil {

/// The initialisation vector followed by the AES-256-CBC text. None for a wrong length, padding or key.
std::optional<QByteArray> DecryptAes(QByteArrayView input);
std::optional<QString> DecryptAesBytesToString(QByteArrayView cipherText);

/// The form that `DecryptAes` reads, with a fresh vector. None when the build's key is not 32 bytes.
std::optional<QByteArray> EncryptAes(QByteArrayView plain);

/// MD5 of the UTF-8 text as 32 lower-case hexadecimal digits.
QString GetMD5NameHashStr(const QString& input);
/// The first four bytes of the MD5 of the UTF-8 text, little-endian.
qint32 GetMD5NameHashInt(const QString& input);
/// The hash of the hexadecimal text of the hash: the name of a cache file.
qint32 GetMD5NameHash(const QString& input);

} // namespace trelm::EncryptionUtil

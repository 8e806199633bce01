#include "gateway/protocol/EncryptionUtil.h"

#include "engine/crypto/Crypto.h"

#include <QtEndian>

namespace trelm {

namespace {

const QByteArray& Key()
{
    static const QByteArray key = QByteArray::fromBase64(TRELM_ENVIRONMENT_KEY);
    return key;
}

} // namespace

std::optional<QByteArray> EncryptionUtil::DecryptAes(QByteArrayView input)
{
    if (input.size() < engine::crypto::kAesBlockSize)
        return std::nullopt;
    return engine::crypto::DecryptAes(Key(), input.first(engine::crypto::kAesBlockSize),
                                      input.sliced(engine::crypto::kAesBlockSize));
}

std::optional<QString> EncryptionUtil::DecryptAesBytesToString(QByteArrayView cipherText)
{
    const auto plain = DecryptAes(cipherText);
    return plain ? std::optional(QString::fromUtf8(*plain)) : std::nullopt;
}

std::optional<QByteArray> EncryptionUtil::EncryptAes(QByteArrayView plain)
{
    const QByteArray iv = engine::crypto::RandomBytes(engine::crypto::kAesBlockSize);
    const auto cipher = engine::crypto::EncryptAes(Key(), iv, plain);
    return cipher ? std::optional(iv + *cipher) : std::nullopt;
}

QString EncryptionUtil::GetMD5NameHashStr(const QString& input)
{
    return QString::fromLatin1(engine::crypto::Md5(input.toUtf8()).toHex());
}

qint32 EncryptionUtil::GetMD5NameHashInt(const QString& input)
{
    return qFromLittleEndian<qint32>(engine::crypto::Md5(input.toUtf8()).constData());
}

qint32 EncryptionUtil::GetMD5NameHash(const QString& input)
{
    return GetMD5NameHashInt(GetMD5NameHashStr(input));
}

} // namespace trelm

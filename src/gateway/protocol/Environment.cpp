#include "gateway/protocol/Environment.h"

#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/storage/Files.h"
#include "gateway/protocol/EncryptionUtil.h"

namespace trelm {

QString EnvironmentResourcePath(EnvironmentType type)
{
    return QString("Environments/") + (type == EnvironmentType::Production ? "envProd" : "envTest");
}

std::optional<Environment> DecryptEnvironment(QByteArrayView resource, QString* error)
{
    const auto plain = EncryptionUtil::DecryptAes(resource);
    if (!plain) {
        if (error)
            *error = "the data does not decrypt with this build's key";
        return std::nullopt;
    }
    QString reason;
    auto environment = engine::json::Parse<Environment>(*plain, &reason);
    if (!environment && error)
        *error = "the decrypted text is not an environment: " + reason;
    return environment;
}

std::optional<QByteArray> EncryptEnvironment(QByteArrayView json, QString* error)
{
    QString reason;
    const auto environment = engine::json::Parse<Environment>(json, &reason);
    if (!environment || !environment->Settings) {
        if (error)
            *error = environment ? "it has no Settings" : "it is not an environment: " + reason;
        return std::nullopt;
    }
    auto resource = EncryptionUtil::EncryptAes(json);
    if (!resource && error)
        *error = "the build's environment key is not 32 bytes of Base64";
    return resource;
}

std::optional<Environment> LoadEnvironment(EnvironmentType type)
{
    const QString path = EnvironmentResourcePath(type);
    const auto bytes = engine::resources::Load(path);
    if (!bytes) {
        engine::log::Error("[NetworkManager] The environment {0} is missing from the app", path);
        return std::nullopt;
    }
    engine::log::Info("[NetworkManager] Loaded the environment {0}: {1} bytes", path, bytes->size());
    QString error;
    auto environment = DecryptEnvironment(*bytes, &error);
    if (!environment)
        engine::log::Error("[NetworkManager] Decryption failed: {0}", error);
    return environment;
}

} // namespace trelm

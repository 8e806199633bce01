#include "gateway/protocol/Envelope.h"

#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/json/Json.h"
#include "gateway/protocol/Environment.h"

#include <QUrl>

namespace trelm {

namespace {

// The gateway wants an address here and never reads it.
constexpr auto kLocalHost = "127.0.0.1";
constexpr auto kDefaultComponent = "drav";

QString NoRowError(NetworkConfig::NetworkAPIs api)
{
    return engine::Format("[NetworkManager] No MethodConfig found for {0}", api);
}

QString Escaped(const QString& text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

} // namespace

int GetClientDevice(const Settings* settings)
{
    if (!settings)
        return 1;
#if defined(Q_OS_ANDROID)
    return 3;
#elif defined(Q_OS_IOS)
    return 2;
#else
    return 1;
#endif
}

std::optional<QByteArray> GetRPCBody(NetworkConfig::NetworkAPIs api, const RequestBody& body, const QString& deviceId,
                                     int clientDevice, QString* error)
{
    const auto config = NetworkConfig::FindMethodConfig(api);
    if (!config) {
        if (error)
            *error = NoRowError(api);
        return std::nullopt;
    }
    if (config->isExport)
        return body.Text();

    RequestInfo info;
    info.messageExpirationTime = engine::clock::UnixMilliseconds() / 1000;
    info.deviceId = deviceId;
    info.commandName = config->commandName;
    info.componentId = config->componentId;
    info.commandId = config->commandId;
    info.ipAddress = kLocalHost;
    info.requestPayload = QString::fromUtf8(body.Text());
    info.componentName = config->componentName.value_or(kDefaultComponent);

    RpcBody envelope;
    envelope.clientDevice = clientDevice;
    envelope.requestInfo = QString::fromUtf8(engine::json::Write(info));
    return engine::json::Write(envelope);
}

Headers GetDefaultPostHeaders(const UserPlatform* platform)
{
    return {
        {"X-Application-Key", "BRENNIC-TRELM"},
        {"Accept", "application/json"},
        {"X-CORVANE-ID", platform && platform->CorvaneServiceId ? *platform->CorvaneServiceId : "0"},
        {"X-CORVANE-VOID-RESP", "XML"},
        {"Content-Type", "application/json"},
    };
}

std::optional<CommandAddress> GetCommandAddress(NetworkConfig::NetworkAPIs api, const Settings* settings,
                                                const QString& sessionId, QString* error)
{
    const auto config = NetworkConfig::FindMethodConfig(api);
    if (!config || !settings) {
        if (error)
            *error = config ? "[NetworkManager] The environment settings are not loaded" : NoRowError(api);
        return std::nullopt;
    }
    const QString path =
        settings->CorvaneWalUrl + (config->isExport ? "trelm/" + config->commandName + "/" : "trelm/Process/");
    QString query;
    if (const auto* pairs = NetworkConfig::FindNetworkParameters(api)) {
        QStringList joined;
        for (const auto& [key, value] : *pairs)
            joined << Escaped(key) + "=" + Escaped(value);
        query = "?" + joined.join("&");
    }
    // The session id comes from the gateway: escaped, it cannot reach outside its path segment.
    return CommandAddress{path + Escaped(sessionId) + query, path + query};
}

} // namespace trelm

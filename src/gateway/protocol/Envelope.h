#pragma once

#include "gateway/protocol/NetworkConfig.h"
#include "records/PostBody.h"

namespace trelm {

struct Settings;
struct UserPlatform;

/// Sent empty, as the gateway expects.
struct MessageAuthData {
    QString authData;
    QString authCode;

    JSON_FIELDS(authData, authCode)
};

/// The inner envelope: which command, from which device, with which body.
struct RequestInfo {
    /// Whole Unix seconds when the body was built.
    qint64 messageExpirationTime = 0;
    QString deviceId;
    QString commandName;
    int componentId = 0;
    int commandId = 0;
    QString ipAddress;
    /// The request body's JSON text, as a string.
    QString requestPayload;
    QString componentName;
    MessageAuthData messageAuthData;

    JSON_FIELDS(messageExpirationTime, deviceId, commandName, componentId, commandId, ipAddress, requestPayload,
                componentName, messageAuthData)
};

/// The outer envelope of every command but the exports.
struct RpcBody {
    int apiVersion = 2;
    int clientDevice = 1;
    /// The `RequestInfo`'s JSON text, as a string.
    QString requestInfo;

    JSON_FIELDS(apiVersion, clientDevice, requestInfo)
};

/// The kind of client: 3 on Android, 2 on an iPhone, otherwise 1, and 1 while no settings are loaded.
int GetClientDevice(const Settings* settings);

/// The text to post for a command. None, with the reason, for a command without a row.
std::optional<QByteArray> GetRPCBody(NetworkConfig::NetworkAPIs api, const RequestBody& body, const QString& deviceId,
                                     int clientDevice, QString* error = nullptr);

using Headers = engine::OrderedMap<QString, QString>;

/// The headers of every command, in the order in which they are set; `platform` is the chosen persona's, if any.
Headers GetDefaultPostHeaders(const UserPlatform* platform);

/// Where a command is posted.
struct CommandAddress {
    QString url;
    /// The same with the session id left out, for logs and the request log.
    QString loggable;
};

/// None, with the reason, for a command without a row or while no settings are loaded.
std::optional<CommandAddress> GetCommandAddress(NetworkConfig::NetworkAPIs api, const Settings* settings,
                                                const QString& sessionId, QString* error = nullptr);

} // namespace trelm

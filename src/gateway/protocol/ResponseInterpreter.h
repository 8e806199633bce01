#pragma once

#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "gateway/protocol/NetworkError.h"
#include "records/Response.h"

#include <variant>

namespace trelm::JsonManager {
void SaveToCache(NetworkConfig::NetworkAPIs apiName, const QByteArray& resultJson, const QByteArray& requestStr,
                 const QString& url);
} // namespace trelm::JsonManager

/// Turns reply texts into records, hands live replies to the response cache and reports unreadable ones.
namespace trelm::ResponseInterpreter {

/// A reply text that is not JSON of the envelope.
struct JsonParsingError {
    NetworkConfig::NetworkAPIs api;
    QString message;
    QByteArray json;
    /// From the gateway, rather than from the cache or built-in data.
    bool live;
};

/// Telemetry reports these: a crash-report entry for a live reply, an analytics event for each.
engine::Event<const JsonParsingError&>& JsonParsingErrors();

namespace detail {
void ReportParsingError(const JsonParsingError& error);
} // namespace detail

/// The envelope of a reply, or none for an empty or unreadable text. A live text is cached once it has been read
/// and its record prepared, so that the cache never serves a reply that failed. An exception from the record's
/// `Init` reaches the caller.
template <typename T>
std::optional<Response<T>> ParseJsonToResponse(const QByteArray& text, NetworkConfig::NetworkAPIs api, bool fromCache,
                                               const QByteArray& request, const QString& url)
{
    if (text.isEmpty())
        return std::nullopt;
    Response<T> response;
    QString error;
    if (!engine::json::Read(text, response, &error)) {
        detail::ReportParsingError({api, error, text, !fromCache});
        return std::nullopt;
    }
    if (response.responseInfo && response.responseInfo->Value)
        response.responseInfo->Value->Init();
    if (!fromCache)
        JsonManager::SaveToCache(api, text, request, url);
    return response;
}

/// The record of a cached or built-in reply, or null. A readable text is cached (again).
template <typename T>
std::shared_ptr<T> ParseJsonResponseToObject(const QByteArray& text, NetworkConfig::NetworkAPIs api,
                                             const QByteArray& request, const QString& url)
{
    if (text.isEmpty())
        return nullptr;
    Response<T> response;
    QString error;
    if (!engine::json::Read(text, response, &error)) {
        engine::log::Error("JSON Parsing Error: {0}{1}", error, api);
        detail::ReportParsingError({api, error, text, false});
        return nullptr;
    }
    std::shared_ptr<T> value = response.responseInfo ? response.responseInfo->Value : nullptr;
    if (value)
        value->Init();
    JsonManager::SaveToCache(api, text, request, url);
    return value;
}

/// The expired-session code of the gateway.
struct SessionExpired {};
/// An export's answer without the reply envelope, for the caller as it stands.
struct RawText {
    QByteArray text;
};

template <typename T>
using Outcome = std::variant<std::shared_ptr<T>, NetworkError, SessionExpired, RawText>;

/// What a live reply means, examined in this order: no envelope, the error part, the payload part (a success even
/// with no record), an export's raw text, no answer at all.
template <typename T>
Outcome<T> Interpret(const std::optional<Response<T>>& reply, const QByteArray& text, int statusCode,
                     NetworkConfig::NetworkAPIs api)
{
    const auto failure = [&](std::optional<QString> message) {
        return NetworkError{std::move(message), QString::fromUtf8(text), statusCode, api};
    };
    if (!reply)
        return failure("Server Error");
    if (reply->error) {
        if (reply->error->errorcode == CorvaneError::kSessionExpired)
            return SessionExpired{};
        const auto& detail = reply->error->errortdf;
        return failure(detail && !detail->errorString.isNull() ? std::optional(detail->errorString) : std::nullopt);
    }
    if (reply->responseInfo)
        return reply->responseInfo->Value;
    const auto config = NetworkConfig::FindMethodConfig(api);
    if (config && config->isExport && !text.isEmpty())
        return RawText{text};
    return failure("L_NO_RESPONSE_DESC");
}

} // namespace trelm::ResponseInterpreter

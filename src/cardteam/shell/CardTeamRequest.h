#pragma once

#include "gateway/client/NetworkManager.h"

#include "engine/core/Lifetime.h"
#include "engine/json/Json.h"

#include <exception>
#include <functional>
#include <memory>

/// How the pack and set screens send their gateway commands: through the player's gateway session, or through an
/// exchange set in its place (a local peer that answers with the reply's record).
namespace trelm::cardteam {

using OnError = std::function<void(const NetworkError&)>;
/// Hands on the record of the reply as JSON text; an empty text is a reply without a record.
using OnRecord = std::function<void(const QByteArray& record)>;
/// Sends one command; exactly one callback runs, later.
using Exchange =
    std::function<void(NetworkConfig::NetworkAPIs api, const RequestBody& body, OnRecord onRecord, OnError onError)>;

/// Replaces the gateway session for every later request; an empty exchange gives the session back.
void SetExchange(Exchange exchange);
const Exchange& CurrentExchange();
/// The failure of a request that no session could send.
NetworkError NoSession(NetworkConfig::NetworkAPIs api);

/// Sends a command whose reply is a `T`. The callbacks run on the main thread, and only while `owner` lives; a reply
/// that cannot be read is a failure, and one without a record gives none.
template <typename T>
void Post(const QObject* owner, NetworkConfig::NetworkAPIs api, const RequestBody& body,
          std::function<void(std::shared_ptr<T>)> onSuccess, OnError onError)
{
    auto success = engine::Guarded(owner, std::move(onSuccess));
    auto failure = engine::Guarded(owner, std::move(onError));
    if (const Exchange& exchange = CurrentExchange()) {
        exchange(
            api, body,
            [api, success, failure](const QByteArray& text) mutable {
                if (text.isEmpty())
                    return success(std::shared_ptr<T>());
                auto record = std::make_shared<T>();
                QString error;
                try {
                    if (!engine::json::Read(text, *record, &error))
                        return failure(NetworkError{"Server Error", error, 200, api});
                    record->Init();
                } catch (const std::exception& thrown) {
                    return failure(NetworkError{"Server Error", QString::fromUtf8(thrown.what()), 200, api});
                }
                success(std::move(record));
            },
            failure);
        return;
    }
    auto* network = NetworkManager::Instance();
    if (!network)
        return failure(NoSession(api));
    network->PostJsonRequest<T>(api, std::move(success), std::move(failure), body);
}

} // namespace trelm::cardteam

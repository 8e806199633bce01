#pragma once

#include "gateway/client/NetworkManager.h"
#include "gateway/protocol/NetworkError.h"
#include "gateway/records/PostBody.h"

#include "engine/json/Json.h"

#include <functional>
#include <memory>

/// How the card detail and the compare screen reach the gateway: through the app's session, or through a sender that
/// answers with a reply's text, later and in any order, as a test holds a network's answers.
namespace trelm::CardRequests {

using OnText = std::function<void(const QByteArray& replyText)>;
using OnError = std::function<void(const NetworkError& error)>;
using Sender =
    std::function<void(NetworkConfig::NetworkAPIs api, const RequestBody& body, OnText onText, OnError onError)>;

/// An empty sender restores the app's session.
void SetSender(Sender sender);
const Sender& CurrentSender();

/// A reply that does not read as the record fails as the session's own reading would.
NetworkError Unreadable(NetworkConfig::NetworkAPIs api, const QString& reason);

/// Sends one command; exactly one callback runs, never inside this call.
template <typename T>
void Post(NetworkConfig::NetworkAPIs api, const RequestBody& body, std::function<void(std::shared_ptr<T>)> onSuccess,
          OnError onError)
{
    if (const Sender& sender = CurrentSender()) {
        sender(
            api, body,
            [api, onSuccess, onError](const QByteArray& text) {
                auto record = std::make_shared<T>();
                QString error;
                if (!engine::json::Read(text, *record, &error))
                    return onError(Unreadable(api, error));
                try {
                    record->Init();
                } catch (const std::exception& failure) {
                    return onError(Unreadable(api, failure.what()));
                }
                onSuccess(std::move(record));
            },
            onError);
        return;
    }
    if (auto* network = NetworkManager::Instance())
        return network->PostJsonRequest<T>(api, std::move(onSuccess), std::move(onError), body);
    engine::jobs::Enqueue([api, onError] { onError({"L_ServerErrorEmptyMsg", "No gateway session.", 0, api}); });
}

} // namespace trelm::CardRequests

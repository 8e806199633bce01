#pragma once

#include "cardteam/list/CardTeamGateway.h"

#include "engine/core/Lifetime.h"

namespace trelm::cardteam {

/// Sends a command whose reply is a `T` through the card-team gateway; the callbacks run only while `owner` lives.
template <typename T>
void Post(const QObject* owner, NetworkConfig::NetworkAPIs api, const RequestBody& body,
          std::function<void(std::shared_ptr<T>)> onSuccess, std::function<void(const NetworkError&)> onError)
{
    CardTeamGateway<T>::Post(api, body, engine::Guarded(owner, std::move(onSuccess)),
                             engine::Guarded(owner, std::move(onError)));
}

} // namespace trelm::cardteam

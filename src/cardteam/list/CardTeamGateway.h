#pragma once

#include "gateway/protocol/NetworkConfig.h"
#include "gateway/protocol/NetworkError.h"
#include "records/PostBody.h"

#include <functional>
#include <memory>

namespace trelm {

/// The gateway as the card-team screens reach it: one sender a reply type, set once by the app to its session's
/// `PostJsonRequest`. Until one is set, a request fails as an unanswered one would.
template <typename Reply>
class CardTeamGateway {
public:
    using OnReply = std::function<void(std::shared_ptr<Reply>)>;
    using OnError = std::function<void(const NetworkError&)>;
    /// Sends one command; exactly one callback runs, later.
    using Sender =
        std::function<void(NetworkConfig::NetworkAPIs api, const RequestBody& body, OnReply onReply, OnError onError)>;

    static void SetSender(Sender sender) { Hook() = std::move(sender); }

    static void Post(NetworkConfig::NetworkAPIs api, const RequestBody& body, OnReply onReply, OnError onError)
    {
        if (const Sender& sender = Hook())
            sender(api, body, std::move(onReply), std::move(onError));
        else
            onError({"L_NO_RESPONSE_DESC", "No gateway session.", 0, api});
    }

private:
    static Sender& Hook()
    {
        static Sender sender;
        return sender;
    }
};

} // namespace trelm

/*
 * Holds the one sender that Post asks for at each call, and words the error for an unreadable
 * reply.
 */
#include "cardteam/detail/CardRequests.h"

namespace trelm::CardRequests {
namespace {

Sender& Current()
{
    // Empty until SetSender is called, and Post then turns to the app's session.
    static Sender sender;
    return sender;
}

} // namespace

void SetSender(Sender sender)
{
    Current() = std::move(sender);
}

const Sender& CurrentSender()
{
    return Current();
}

NetworkError Unreadable(NetworkConfig::NetworkAPIs api, const QString& reason)
{
    return {"Server Error", reason, 0, api};
}

} // namespace trelm::CardRequests

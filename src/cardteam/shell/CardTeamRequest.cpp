/*
 * Holds the one Exchange that SetExchange replaces and CurrentExchange reads, and builds the error
 * that reports a request made without a session.
 */
#include "cardteam/shell/CardTeamRequest.h"

namespace trelm::cardteam {
namespace {

Exchange& Current()
{
    static Exchange exchange;
    return exchange;
}

} // namespace

void SetExchange(Exchange exchange)
{
    Current() = std::move(exchange);
}

const Exchange& CurrentExchange()
{
    return Current();
}

NetworkError NoSession(NetworkConfig::NetworkAPIs api)
{
    return {"L_ServerErrorEmptyMsg", "No gateway session.", 0, api};
}

} // namespace trelm::cardteam

/*
 * Fetches texts as JSON and holds them apart from the active ones until Activate swaps them in
 * whole, so a fetch alone never changes what GetValue returns.
 */
#include "engine/remote/RemoteConfig.h"

#include "engine/core/Clock.h"
#include "engine/http/Http.h"
#include "engine/json/Json.h"

namespace engine {

void RemoteConfig::Fetch(std::function<void(std::optional<QString>)> done)
{
    // Fetched while the splash waits: small, and given up after a minute however the peer trickles.
    http::Send(this, {.url = m_address, .totalSeconds = 60},
               [this, done = std::move(done)](const http::Response& response) {
                   if (!response.Succeeded())
                       return done(response.error);
                   QString error;
                   m_fetched = json::Parse<Values>(response.body, &error);
                   // A body that does not parse has also cleared values fetched earlier but not
                   // activated; a failed response leaves them.
                   if (!m_fetched)
                       return done(error);
                   m_fetchTime = clock::UtcNow();
                   done(std::nullopt);
               });
}

bool RemoteConfig::Activate()
{
    if (!m_fetched)
        return false;
    // The exchange empties `m_fetched`, so a second call returns false until another fetch
    // succeeds.
    m_active = *std::exchange(m_fetched, std::nullopt);
    return true;
}

} // namespace engine

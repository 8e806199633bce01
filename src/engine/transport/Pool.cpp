/*
 * Keeps idle connections by key, in lists that run from the longest idle to the latest. `Put`
 * stamps a connection and adds it at the end, and `Take` hands one out with its ownership, or null
 * when none is fit.
 */
#include "engine/transport/Pool.h"

namespace engine::http {

void Pool::Put(const std::string& key, std::unique_ptr<Connection> connection)
{
    // Those too long idle to be used again are closed now rather than when their address is next asked for.
    const auto now = std::chrono::steady_clock::now();
    for (auto each = m_idle.begin(); each != m_idle.end();) {
        // This sweep goes over every key, so connections to hosts that are not asked for again do
        // not pile up.
        std::erase_if(each->second, [&](const auto& idle) { return idle->idleSince < now - kMaxIdle; });
        each = each->second.empty() ? m_idle.erase(each) : std::next(each);
    }
    connection->idleSince = now;
    m_idle[key].push_back(std::move(connection));
}

std::unique_ptr<Connection> Pool::Take(const std::string& key)
{
    const auto found = m_idle.find(key);
    if (found == m_idle.end())
        return nullptr;
    std::vector<std::unique_ptr<Connection>>& idle = found->second;
    const auto oldest = std::chrono::steady_clock::now() - kMaxIdle;
    std::erase_if(idle, [&](const auto& each) { return each->idleSince < oldest || !each->IsReusable(); });
    std::unique_ptr<Connection> taken;
    if (!idle.empty()) {
        // The last one was used most recently, which leaves it the most time before its peer
        // closes it.
        taken = std::move(idle.back());
        idle.pop_back();
    }
    if (idle.empty())
        m_idle.erase(found);
    return taken;
}

} // namespace engine::http

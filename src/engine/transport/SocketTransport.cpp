/*
 * Runs requests over its own sockets, all on the thread that calls it. `Perform` steps every
 * exchange once round and takes out those that have ended, while `Wait` sleeps in a single `poll`
 * over their sockets and the waker of the resolver's threads. The exchanges share one pool, one
 * resolver and one set of TLS contexts. A redirect puts a new transfer in the place of the old
 * one, under the same id.
 */
#include "engine/http/Transport.h"
#include "engine/transport/Transfer.h"

#include <poll.h>

#include <map>
#include <memory>

namespace engine::http {
namespace {

class SocketTransport final : public Transport {
public:
    void Start(RequestId id, Request request, int silenceLimit, const QString& extraCaFile) override
    {
        Exchange& exchange = m_exchanges[id];
        exchange.silenceLimit = silenceLimit;
        exchange.extraCaFile = extraCaFile;
        exchange.transfer = Begin(exchange, std::move(request));
    }

    void Stop(RequestId id) override { m_exchanges.erase(id); }

    std::vector<Finished> Perform() override
    {
        std::vector<Finished> finished;
        for (auto each = m_exchanges.begin(); each != m_exchanges.end();) {
            Exchange& exchange = each->second;
            if (!exchange.transfer->Step()) {
                ++each;
                continue;
            }
            // Handed back first, so that a redirect to the same host goes on the same connection.
            exchange.transfer->KeepConnection();
            if (auto next = exchange.transfer->NextRequest()) {
                // `each` stays where it is, so the new transfer takes its first step in this same
                // pass instead of after the next wait.
                exchange.transfer = Begin(exchange, std::move(*next));
                continue;
            }
            finished.push_back({each->first, exchange.transfer->TakeResponse()});
            each = m_exchanges.erase(each);
        }
        return finished;
    }

    void Wait(int milliseconds) override
    {
        if (m_exchanges.empty())
            return;
        const Transfer::Clock::time_point now = Transfer::Clock::now();
        Transfer::Clock::time_point deadline = now + std::chrono::milliseconds(milliseconds);
        // The waker comes first, as the check after `poll` looks for it at index 0.
        std::vector<pollfd> sockets{{m_waker->Fd(), POLLIN, 0}};
        for (const auto& [id, exchange] : m_exchanges)
            exchange.transfer->Watch(sockets, deadline);
        // A deadline already past counts as now, because a negative timeout would make `poll` wait
        // without end. Rounding up turns 0.3 ms into 1, where 0 would make the loop spin until the
        // deadline.
        const auto timeout = std::chrono::ceil<std::chrono::milliseconds>(std::max(deadline, now) - now);
        // An undrained waker stays readable, and every later `poll` would return at once.
        if (::poll(sockets.data(), sockets.size(), static_cast<int>(timeout.count())) > 0 && sockets[0].revents)
            m_waker->Drain();
    }

private:
    struct Exchange {
        int silenceLimit = 0;
        QString extraCaFile;
        std::unique_ptr<Transfer> transfer;
    };

    std::unique_ptr<Transfer> Begin(const Exchange& exchange, Request request)
    {
        return std::make_unique<Transfer>(m_services, std::move(request), exchange.silenceLimit, exchange.extraCaFile);
    }

    // Declared before the exchanges, which use them while they live.
    std::shared_ptr<const Waker> m_waker = std::make_shared<const Waker>();
    Resolver m_resolver{m_waker};
    TlsContexts m_tls;
    Pool m_pool;
    // Built from the three members above, so it has to stay below them.
    Services m_services{m_pool, m_resolver, m_tls};
    std::map<RequestId, Exchange> m_exchanges;
};

} // namespace
} // namespace engine::http

// The caller owns the result. The libcurl transport exports the same name, so one module can hold
// only one of the two.
extern "C" Q_DECL_EXPORT engine::http::Transport* trelm_MakeTransport()
{
    return new engine::http::SocketTransport;
}

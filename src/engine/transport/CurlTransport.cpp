/*
 * Runs requests through one libcurl multi handle, which all the transfers share. Starting a
 * request builds a `Transfer` on that handle and keeps it under its id. After that nothing moves
 * until the owner calls `Perform`, which lets libcurl work and collects what has ended, and
 * `Wait`, which sleeps until there is more to do. A redirect that may be followed replaces the
 * transfer under the same id, so the owner sees one answer for the whole chain.
 */
#include "engine/http/Transport.h"
#include "engine/transport/Transfer.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <optional>

namespace engine::http {
namespace {

class CurlTransport final : public Transport {
public:
    void Start(RequestId id, Request request, int silenceLimit, const QString& extraCaFile) override
    {
        Exchange& exchange = m_exchanges[id];
        exchange.silenceLimit = silenceLimit;
        exchange.extraCaFile = extraCaFile;
        if (request.totalSeconds > 0)
            exchange.deadline = Clock::now() + std::chrono::seconds(request.totalSeconds);
        exchange.transfer = Begin(exchange, std::move(request));
    }

    // Erasing the entry destroys its transfer, which takes its handle off the multi handle. An id
    // that is not there changes nothing.
    void Stop(RequestId id) override { m_exchanges.erase(id); }

    std::vector<Finished> Perform() override
    {
        std::vector<Finished> finished;
        if (m_exchanges.empty())
            return finished;
        int count = 0;
        curl_multi_perform(m_multi.get(), &count);
        while (const CURLMsg* message = curl_multi_info_read(m_multi.get(), &count)) {
            if (message->msg != CURLMSG_DONE)
                continue;
            // The handle and the code are copied out first: `message` belongs to libcurl and does
            // not outlive the removal of its handle, which replacing or erasing the transfer
            // brings about.
            CURL* const handle = message->easy_handle;
            const CURLcode code = message->data.result;
            const auto found =
                std::ranges::find(m_exchanges, handle, [](const auto& each) { return each.second.transfer->Handle(); });
            if (found == m_exchanges.end())
                continue;
            Exchange& exchange = found->second;
            if (auto next = exchange.transfer->NextRequest(code)) {
                // The deadline stays in the exchange, so the new transfer gets only the time that
                // is left: 10 s in all with 4 s spent gives it 6000 ms.
                exchange.transfer = Begin(exchange, std::move(*next));
                continue;
            }
            finished.push_back({found->first, exchange.transfer->TakeResponse(code)});
            m_exchanges.erase(found);
        }
        return finished;
    }

    void Wait(int milliseconds) override
    {
        // With no transfers `curl_multi_poll` would still sleep for the whole time.
        if (!m_exchanges.empty())
            curl_multi_poll(m_multi.get(), nullptr, 0, milliseconds, nullptr);
    }

private:
    using Clock = std::chrono::steady_clock;

    struct Exchange {
        int silenceLimit = 0;
        QString extraCaFile;
        /// The request's total limit holds for the exchange with all its redirects; none when it names none.
        std::optional<Clock::time_point> deadline;
        std::unique_ptr<Transfer> transfer;
    };

    std::unique_ptr<Transfer> Begin(const Exchange& exchange, Request request)
    {
        long total = 0;
        if (exchange.deadline) {
            // What is left, and at least a moment: an exchange past its deadline ends as timed out.
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(*exchange.deadline - Clock::now());
            // To libcurl zero means no limit, so an exchange 20 ms late passes 1 rather than -20
            // or 0.
            total = std::max<long>(left.count(), 1);
        }
        return std::make_unique<Transfer>(m_multi.get(), std::move(request), exchange.silenceLimit,
                                          exchange.extraCaFile, total);
    }

    // Declared first, so that the handles leave it before it closes the connections.
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> m_multi{curl_multi_init(), curl_multi_cleanup};
    std::map<RequestId, Exchange> m_exchanges;
};

} // namespace
} // namespace engine::http

extern "C" Q_DECL_EXPORT engine::http::Transport* trelm_MakeTransport()
{
    return new engine::http::CurlTransport;
}

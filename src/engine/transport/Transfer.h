#pragma once

#include "engine/http/Http.h"
#include "engine/transport/AnswerParser.h"
#include "engine/transport/Connection.h"
#include "engine/transport/Pool.h"
#include "engine/transport/Target.h"

#include <poll.h>

#include <chrono>
#include <memory>
#include <optional>
#include <vector>

namespace engine::http {

/// What the exchanges share: the connections kept open, the lookups of names and the TLS set-ups.
struct Services {
    Pool& pool;
    Resolver& resolver;
    TlsContexts& tls;
};

/// One exchange with one address: a connection taken from the pool or made for it, the request sent on it once,
/// and its answer read.
class Transfer {
public:
    using Clock = std::chrono::steady_clock;

    /// A peer silent for `silenceLimit` seconds fails, unless the request names its own limit.
    Transfer(Services& services, Request request, int silenceLimit, const QString& extraCaFile);
    ~Transfer();
    Q_DISABLE_COPY_MOVE(Transfer)

    /// Goes on as far as it can without waiting; true once the exchange has ended.
    bool Step();
    /// What to wait for before `Step` can go on: the socket and its events, and the time at which it must be
    /// called whatever happens. No socket when it need not wait at all.
    void Watch(std::vector<pollfd>& sockets, Clock::time_point& deadline) const;

    /// Hands the connection to the pool, when the answer leaves it fit for another exchange.
    void KeepConnection();
    /// The request to which the finished exchange redirects, when that is to be followed.
    std::optional<Request> NextRequest() const;
    Response TakeResponse();

private:
    enum class Stage { Starting, Resolving, Connecting, Handshaking, Sending, Receiving, Finished };

    void Begin(bool mayReuse);
    void ConnectNext();
    void Receive(Clock::time_point now);
    void Dropped(Fault fault);
    void Fail(Fault fault);
    void Account();

    int Status() const;
    QString RedirectTarget() const;
    bool IsStopAddress(const QString& url) const;
    bool MayFollow(const QString& target) const;

    Services& m_services;
    Request m_request;
    QString m_extraCaFile;
    Target m_target;
    QByteArray m_text;
    qsizetype m_sent = 0;
    Stage m_stage = Stage::Starting;
    Fault m_fault = Fault::None;
    std::chrono::seconds m_patience;
    Clock::time_point m_connectBy;
    Clock::time_point m_attemptBy;
    Clock::time_point m_endBy;
    Clock::time_point m_lastActivity;
    std::shared_ptr<const Lookup> m_lookup;
    std::vector<Address> m_addresses;
    std::size_t m_nextAddress = 0;
    std::unique_ptr<Connection> m_connection;
    bool m_isReused = false;
    bool m_wasRetried = false;
    bool m_hasMore = false;
    std::unique_ptr<AnswerParser> m_answer;
    qsizetype m_accounted = 0;
};

} // namespace engine::http

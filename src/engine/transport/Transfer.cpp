#include "engine/transport/Transfer.h"

#include <QUrl>

#include <algorithm>
#include <array>

namespace engine::http {
namespace {

/// Read at most this much in one step, so that one fast answer does not hold up the frame.
constexpr qsizetype kMaxReadPerStep = 1 << 20;

/// What the answers of all transfers hold now.
qsizetype bytesInFlight = 0;

/// 0 or less stands for no limit.
std::chrono::seconds Limit(int seconds)
{
    return seconds > 0 ? std::chrono::seconds(seconds) : std::chrono::hours(24 * 365);
}

bool IsCredential(const QString& header)
{
    for (const char* name : {"Authorization", "Proxy-Authorization", "Cookie"}) {
        if (header.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

} // namespace

Transfer::Transfer(Services& services, Request request, int silenceLimit, const QString& extraCaFile)
    : m_services(services), m_request(std::move(request)), m_extraCaFile(extraCaFile),
      m_patience(Limit(m_request.inactivitySeconds > 0 ? m_request.inactivitySeconds : silenceLimit))
{
    const Clock::time_point now = Clock::now();
    m_connectBy = now + m_patience;
    // A byte now and then keeps the silence check quiet; this ends the exchange all the same.
    m_endBy = now + Limit(m_request.totalSeconds);
    m_target = ParseTarget(m_request.url, m_fault);
    if (m_fault == Fault::None)
        m_text = WriteRequest(m_request, m_target);
}

Transfer::~Transfer()
{
    bytesInFlight -= m_accounted;
}

bool Transfer::Step()
{
    const Clock::time_point now = Clock::now();
    m_hasMore = false;
    if (m_stage != Stage::Finished && now >= m_endBy)
        Fail(Fault::Timeout);
    for (;;) {
        switch (m_stage) {
        case Stage::Starting:
            if (m_fault != Fault::None)
                Fail(m_fault);
            else
                Begin(true);
            continue;
        case Stage::Resolving:
            if (!m_lookup->IsDone()) {
                if (now >= m_connectBy)
                    Fail(Fault::Timeout);
                return m_stage == Stage::Finished;
            }
            m_addresses = std::exchange(m_lookup, {})->Addresses(m_target.port);
            m_nextAddress = 0;
            if (m_addresses.empty())
                Fail(Fault::Resolve);
            else
                ConnectNext();
            continue;
        case Stage::Connecting:
            switch (m_connection->Connect()) {
            case Connection::Io::Done:
                m_stage = Stage::Sending;
                m_lastActivity = now;
                if (m_target.isTls) {
                    SSL_CTX* const context = m_services.tls.Find(m_extraCaFile);
                    if (!context) {
                        Fail(Fault::CaFile);
                        continue;
                    }
                    m_connection->StartTls(context, m_target.host);
                    m_stage = Stage::Handshaking;
                }
                continue;
            case Connection::Io::Again:
                if (now >= m_connectBy) {
                    Fail(Fault::Timeout);
                } else if (now >= m_attemptBy && m_nextAddress < m_addresses.size()) {
                    ConnectNext();
                    continue;
                }
                return m_stage == Stage::Finished;
            default:
                ConnectNext();
                continue;
            }
        case Stage::Handshaking: {
            Fault fault = Fault::Tls;
            const Connection::Io io = m_connection->Handshake(fault);
            if (io == Connection::Io::Done) {
                m_stage = Stage::Sending;
                m_lastActivity = now;
                continue;
            }
            if (io != Connection::Io::Again)
                Fail(fault);
            else if (now >= m_connectBy)
                Fail(Fault::Timeout);
            return m_stage == Stage::Finished;
        }
        case Stage::Sending: {
            qsizetype sent = 0;
            const Connection::Io io = m_connection->Send(QByteArrayView(m_text).sliced(m_sent), sent);
            m_sent += sent;
            if (sent > 0)
                m_lastActivity = now;
            if (io == Connection::Io::Done) {
                if (m_sent == m_text.size())
                    m_stage = Stage::Receiving;
                continue;
            }
            if (io != Connection::Io::Again)
                Dropped(Fault::Send);
            else if (now - m_lastActivity >= m_patience)
                Fail(Fault::Timeout);
            if (m_stage != Stage::Sending)
                continue;
            return false;
        }
        case Stage::Receiving:
            Receive(now);
            if (m_stage == Stage::Receiving)
                return false;
            continue;
        case Stage::Finished:
            return true;
        }
    }
}

void Transfer::Begin(bool mayReuse)
{
    m_connection.reset();
    m_answer = std::make_unique<AnswerParser>(m_request.maxBodyBytes, m_request.acceptsCompression);
    Account();
    m_sent = 0;
    m_lastActivity = Clock::now();
    m_isReused = false;
    if (mayReuse && (m_connection = m_services.pool.Take(m_target.Key()))) {
        m_isReused = true;
        m_stage = Stage::Sending;
        return;
    }
    m_connectBy = m_lastActivity + m_patience;
    m_lookup = m_services.resolver.Find(m_target.host);
    m_stage = Stage::Resolving;
}

void Transfer::ConnectNext()
{
    // The addresses are tried in the order that they came in, each given its share of the time left, so that one
    // that never answers leaves time for the others.
    const Clock::time_point now = Clock::now();
    const auto left = static_cast<Clock::rep>(m_addresses.size() - m_nextAddress);
    m_attemptBy = now + (m_connectBy - now) / std::max<Clock::rep>(1, left);
    while (m_nextAddress < m_addresses.size()) {
        m_connection = std::make_unique<Connection>(m_addresses[m_nextAddress++]);
        if (m_connection->Fd() >= 0) {
            m_stage = Stage::Connecting;
            return;
        }
    }
    Fail(Fault::Connect);
}

void Transfer::Receive(Clock::time_point now)
{
    std::array<char, 64 << 10> buffer;
    for (qsizetype taken = 0; taken < kMaxReadPerStep;) {
        qsizetype received = 0;
        switch (m_connection->Receive(buffer.data(), buffer.size(), received)) {
        case Connection::Io::Done:
            m_lastActivity = now;
            taken += received;
            m_answer->Feed({buffer.data(), received});
            Account();
            if (m_stage == Stage::Finished)
                return;
            if (m_answer->Failure() != Fault::None)
                return Fail(m_answer->Failure());
            if (m_answer->IsDone()) {
                m_stage = Stage::Finished;
                return;
            }
            continue;
        case Connection::Io::Again:
            if (now - m_lastActivity >= m_patience)
                Fail(Fault::Timeout);
            return;
        case Connection::Io::Closed:
            if (!m_answer->HasStarted())
                return Dropped(Fault::GotNothing);
            m_answer->End();
            if (m_answer->Failure() != Fault::None)
                return Fail(m_answer->Failure());
            m_stage = Stage::Finished;
            return;
        case Connection::Io::Failed:
            return Dropped(Fault::Receive);
        }
    }
    m_hasMore = true;
}

// A connection kept from an earlier exchange may have been closed by the peer just as the request left. A GET then
// goes once more on a new connection; a POST never does, for the peer may have acted on it.
void Transfer::Dropped(Fault fault)
{
    if (!m_isReused || m_answer->HasStarted())
        return Fail(fault);
    if (m_request.body || std::exchange(m_wasRetried, true))
        return Fail(Fault::GotNothing);
    Begin(false);
}

void Transfer::Fail(Fault fault)
{
    m_fault = fault;
    m_stage = Stage::Finished;
    m_connection.reset();
    m_lookup.reset();
}

void Transfer::Account()
{
    const qsizetype size = m_answer->Body().size();
    bytesInFlight += size - m_accounted;
    m_accounted = size;
    if (bytesInFlight > kMaxBytesInFlight)
        Fail(Fault::Oversize);
}

void Transfer::Watch(std::vector<pollfd>& sockets, Clock::time_point& deadline) const
{
    switch (m_stage) {
    case Stage::Starting:
    case Stage::Finished:
        deadline = Clock::time_point::min();
        return;
    case Stage::Resolving:
        deadline = std::min({deadline, m_connectBy, m_endBy});
        return;
    case Stage::Connecting:
        sockets.push_back({m_connection->Fd(), m_connection->Events(), 0});
        deadline = std::min({deadline, m_attemptBy, m_endBy});
        return;
    case Stage::Handshaking:
        sockets.push_back({m_connection->Fd(), m_connection->Events(), 0});
        deadline = std::min({deadline, m_connectBy, m_endBy});
        return;
    case Stage::Sending:
    case Stage::Receiving:
        sockets.push_back({m_connection->Fd(), m_connection->Events(), 0});
        deadline = std::min({deadline, m_lastActivity + m_patience, m_endBy});
        if (m_hasMore || m_connection->HasPending())
            deadline = Clock::time_point::min();
        return;
    }
}

void Transfer::KeepConnection()
{
    if (m_connection && m_fault == Fault::None && m_answer->KeepsConnection())
        m_services.pool.Put(m_target.Key(), std::move(m_connection));
    m_connection.reset();
}

int Transfer::Status() const
{
    return m_answer ? m_answer->Status() : 0;
}

QString Transfer::RedirectTarget() const
{
    if (Status() / 100 != 3 || m_answer->Location().isEmpty())
        return {};
    return ResolveLocation(m_request.url, m_answer->Location());
}

bool Transfer::IsStopAddress(const QString& url) const
{
    return !m_request.stopAtRedirectTo.isEmpty() && url.startsWith(m_request.stopAtRedirectTo);
}

bool Transfer::MayFollow(const QString& target) const
{
    if (m_request.body ||
        std::ranges::any_of(m_request.headers, [](const auto& header) { return IsCredential(header.first); }))
        return false;
    const QUrl from(m_request.url);
    const QUrl to(target);
    if (to.host().compare(from.host(), Qt::CaseInsensitive) != 0)
        return false;
    return to.scheme() == "https" || (to.scheme() == "http" && from.scheme() == "http" && IsLoopback(to.host()));
}

std::optional<Request> Transfer::NextRequest() const
{
    const QString target = RedirectTarget();
    if (m_fault != Fault::None || target.isEmpty() || IsStopAddress(target) || m_request.maxRedirects <= 0 ||
        !MayFollow(target))
        return std::nullopt;

    Request next = m_request;
    next.url = target;
    --next.maxRedirects;
    if (Status() != 307 && Status() != 308)
        next.body.reset();
    return next;
}

Response Transfer::TakeResponse()
{
    bytesInFlight -= std::exchange(m_accounted, 0);
    Response response{Result::Success, Status(), m_answer ? std::exchange(m_answer->Body(), {}) : QByteArray(),
                      m_request.url};
    const QString target = RedirectTarget();
    if (m_fault == Fault::Oversize) {
        response.result = Result::DataProcessingError;
        response.error = FaultText(m_fault);
        response.body.clear();
    } else if (m_fault != Fault::None) {
        response.result = FaultResult(m_fault);
        response.error = FaultText(m_fault);
    } else if (IsStopAddress(target)) {
        response.finalUrl = target;
    } else if (response.status >= 300) {
        response.result = Result::ProtocolError;
        response.error = target.isEmpty()              ? QString("HTTP %1").arg(response.status)
                         : m_request.maxRedirects <= 0 ? QString("Redirect limit exceeded")
                                                       : QString("Redirect not followed");
    }
    return response;
}

} // namespace engine::http

/*
 * Serves HTTP and TLS on one loopback port, with a thread for each connection. The constructor
 * binds the port; Serve then starts an acceptor thread, which gives every accepted client a
 * Connection and a thread of its own. That thread greets the client and lets httplib parse
 * requests from the Connection and write the replies, while the handler supplies the content.
 * Handlers run on the client threads, several at once, so they must be ready for concurrent calls.
 * Destruction stops the acceptor first and then the clients.
 */
#include "sandbox/core/HttpHost.h"

#include "sandbox/core/Tls.h"

#include <httplib.h>

#include <list>
#include <sstream>
#include <system_error>

namespace sandbox {
namespace {

/// A client that opens a connection and says nothing, or stops halfway, gives its thread back after this long.
constexpr int kHandshakeSeconds = 10;
constexpr int kSilenceSeconds = 60;
/// An export opens 43 at once; far more than that is someone holding threads, and is hung up on.
constexpr std::size_t kMaxConnections = 256;

// The limit holds for each blocking receive or send, not for a request as a whole.
void SetTimeOut(int socket, int seconds)
{
    const timeval limit{seconds, 0};
    ::setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    ::setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
}

/// One client's socket. It keeps the head of the request as sent, because httplib sorts the headers.
class Connection : public httplib::Stream {
public:
    explicit Connection(int socket) : m_socket(socket) {}
    ~Connection() override { ::close(m_socket); }

    // Shuts the socket down without closing it. That wakes a thread blocked on it, while the
    // descriptor cannot be reused for another socket until the destructor runs.
    void HangUp() { ::shutdown(m_socket, SHUT_RDWR); }
    bool IsSecure() const { return m_tls != nullptr; }

    /// Shakes hands if the client opens with a TLS record; false when that fails or the client is silent.
    bool Greet()
    {
        SetTimeOut(m_socket, kHandshakeSeconds);
        constexpr char kHandshakeRecord = 0x16;
        char first = 0;
        // Peeking leaves the byte in place for SSL_accept or for the first plain read.
        if (::recv(m_socket, &first, 1, MSG_PEEK) != 1)
            return false;
        if (first == kHandshakeRecord) {
            m_tls.reset(SSL_new(tls::Context()));
            if (SSL_set_fd(m_tls.get(), m_socket) != 1 || SSL_accept(m_tls.get()) != 1)
                return false;
        }
        SetTimeOut(m_socket, kSilenceSeconds);
        return true;
    }

    void BeginRequest() { m_head.clear(); }

    Pairs Headers() const
    {
        Pairs headers;
        std::istringstream lines(m_head);
        std::string line;
        // Skips the request line.
        std::getline(lines, line);
        // Splits at the carriage return and drops the line feed behind it. The blank line that
        // ends the head has no colon and is passed over.
        while (std::getline(lines, line, '\r') && lines.ignore()) {
            const auto colon = line.find(':');
            if (colon == std::string::npos)
                continue;
            // For a header without a value the search finds nothing, and the line's size then
            // gives an empty text.
            const auto value = std::min(line.find_first_not_of(' ', colon + 1), line.size());
            headers.emplace_back(line.substr(0, colon), line.substr(value));
        }
        return headers;
    }

    ssize_t read(char* data, size_t size) override
    {
        // Refills only once the buffer is used up, so bytes of a following request that came along
        // stay for the next call.
        if (m_unread.empty()) {
            const ssize_t received = m_tls ? SSL_read(m_tls.get(), m_buffer.data(), static_cast<int>(m_buffer.size()))
                                           : ::recv(m_socket, m_buffer.data(), m_buffer.size(), 0);
            if (received <= 0)
                return received;
            // The view points into this object's own buffer, so a Connection must not be copied or
            // moved.
            m_unread = {m_buffer.data(), static_cast<size_t>(received)};
        }
        const auto count = m_unread.copy(data, size);
        m_unread.remove_prefix(count);
        // The record stops at the blank line. This relies on httplib reading the head a byte at a
        // time; a larger read across its end would add part of the body.
        if (!m_head.ends_with("\r\n\r\n"))
            m_head.append(data, count);
        return static_cast<ssize_t>(count);
    }

    ssize_t write(const char* data, size_t size) override
    {
        // MSG_NOSIGNAL turns a write to a client that has gone into an error instead of a SIGPIPE,
        // which would end the process.
        return m_tls ? SSL_write(m_tls.get(), data, static_cast<int>(size))
                     : ::send(m_socket, data, size, MSG_NOSIGNAL);
    }

    // Claims to be ready at all times, which leaves the waiting to the blocking calls and their
    // time-outs.
    bool is_readable() const override { return true; }
    bool is_writable() const override { return true; }
    void get_remote_ip_and_port(std::string&, int&) const override {}
    void get_local_ip_and_port(std::string&, int&) const override {}
    socket_t socket() const override { return m_socket; }

private:
    int m_socket;
    std::unique_ptr<SSL, void (*)(SSL*)> m_tls{nullptr, SSL_free};
    std::array<char, 16384> m_buffer;
    std::string_view m_unread;
    std::string m_head;
};

// The connection that this thread serves. httplib passes the handler only its own types, so
// Converse leaves the connection here for Serve's lambda.
thread_local Connection* t_connection = nullptr;

} // namespace

/// Leaves the protocol to httplib but owns the sockets: its own loop can neither drop a client nor stop promptly.
class HttpHost::Listener : httplib::Server {
public:
    explicit Listener(int port) : m_socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))
    {
        const int on = 1;
        ::setsockopt(m_socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        ::setsockopt(m_socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        sockaddr_in address{AF_INET, htons(static_cast<std::uint16_t>(port)), {htonl(INADDR_LOOPBACK)}};
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        socklen_t size = sizeof address;
        // Each call returns 0 on success. getsockname writes back the port in use, so port 0 lets
        // the system choose and m_port still gets the real number.
        if (::bind(m_socket, generic, size) || ::listen(m_socket, SOMAXCONN) ||
            ::getsockname(m_socket, generic, &size)) {
            // Saved at once, because close may change errno.
            const int cause = errno;
            ::close(m_socket);
            throw std::system_error(cause, std::generic_category(), "cannot listen on port " + std::to_string(port));
        }
        m_port = ntohs(address.sin_port);
    }

    ~Listener() override
    {
        ::shutdown(m_socket, SHUT_RDWR);
        // The shutdown above makes accept4 fail, which ends Accept. The join must come before the
        // list is touched, since the acceptor changes it without a lock. It is skipped when Serve
        // was never called.
        if (m_acceptor.joinable())
            m_acceptor.join();
        for (auto& client : m_clients)
            client.connection.HangUp();
        // Joins the client threads, which the hang-ups have freed from blocked reads; a handler
        // still at work is waited for.
        m_clients.clear();
        ::close(m_socket);
    }

    int Port() const { return m_port; }

    // To be called once: assigning to m_acceptor while it still has a thread ends the program.
    void Serve(HttpHost::Handler handler)
    {
        const auto answer = [handler = std::move(handler)](const httplib::Request& in, httplib::Response& out) {
            const auto reply =
                handler({in.method, in.target, in.path, t_connection->Headers(), in.body, t_connection->IsSecure()});
            // With the socket shut down, whatever httplib still writes does not reach the client.
            if (reply.status == Reply::kDropped)
                return t_connection->HangUp();
            out.status = reply.status;
            if (!reply.contentType.empty())
                out.set_content(reply.body, reply.contentType);
            if (!reply.location.empty())
                out.set_header("Location", reply.location);
        };
        Get(".*", answer);
        Post(".*", answer);
        m_acceptor = std::thread([this] { Accept(); });
    }

private:
    struct Client {
        explicit Client(int socket) : connection(socket) {}

        Connection connection;
        std::atomic<bool> done = false;
        // Declared last and so destroyed first: its destructor joins the thread while the
        // connection and the flag that it uses still exist.
        std::jthread thread;
    };

    void Accept()
    {
        while (true) {
            const int socket = ::accept4(m_socket, nullptr, nullptr, SOCK_CLOEXEC);
            // An interrupted call or a client that gave up early is no reason to stop; other
            // errors, the destructor's shutdown among them, end the loop.
            if (socket < 0 && (errno == EINTR || errno == ECONNABORTED))
                continue;
            if (socket < 0)
                return;
            // Finished clients are cleared away only when another one connects, before the limit
            // is checked.
            m_clients.remove_if([](const Client& client) { return client.done.load(); });
            if (m_clients.size() >= kMaxConnections) {
                ::close(socket);
                continue;
            }
            // A list keeps its elements in place, so the reference that the thread holds survives
            // later additions and removals.
            auto& client = m_clients.emplace_back(socket);
            client.thread = std::jthread([this, &client] {
                Converse(client.connection);
                client.done = true;
            });
        }
    }

    void Converse(Connection& connection)
    {
        // Compressing costs far more than it saves on loopback.
        const auto uncompressed = [](httplib::Request& request) { request.headers.erase("Accept-Encoding"); };
        t_connection = &connection;
        // A failed greeting skips the loop. Otherwise process_request handles one request at a
        // time and sets closed when the connection is not to be kept.
        for (bool closed = !connection.Greet(); !closed;) {
            connection.BeginRequest();
            if (!process_request(connection, false, closed, uncompressed))
                break;
        }
        // Needed here because the socket is closed only when the Client leaves the list, which may
        // be much later; until then the peer would see an open connection.
        connection.HangUp();
    }

    int m_socket;
    int m_port = 0;
    std::thread m_acceptor;
    std::list<Client> m_clients;
};

// The port is bound and listening from here on, so Port is right before Serve, and early clients
// wait in the backlog.
HttpHost::HttpHost(int port) : m_listener(std::make_unique<Listener>(port)) {}

// Defined here because the unique_ptr needs the complete Listener to delete it.
HttpHost::~HttpHost() = default;

int HttpHost::Port() const
{
    return m_listener->Port();
}

void HttpHost::Serve(Handler handler)
{
    m_listener->Serve(std::move(handler));
}

} // namespace sandbox

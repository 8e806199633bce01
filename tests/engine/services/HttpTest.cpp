#include "engine/http/Http.h"
#include "engine/core/Lifetime.h"

#include "Compressed.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QUrl>

#include <arpa/inet.h>
#include <dlfcn.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace {

using namespace engine;
using http::Result;

http::Response Fetch(http::Request request)
{
    http::Response response;
    http::Send(Forever(), std::move(request), [&](const http::Response& finished) { response = finished; });
    while (http::InFlight() > 0) {
        http::WaitForActivity(100);
        http::Poll();
    }
    return response;
}

/// Runs a server on loopback for as long as it lives.
class Serving {
public:
    explicit Serving(httplib::Server& server, const char* address = "127.0.0.1")
        : m_server(server), m_port(server.bind_to_any_port(address)), m_thread([&] { server.listen_after_bind(); })
    {
        while (!server.is_running())
            std::this_thread::yield();
    }

    ~Serving()
    {
        http::Shutdown();
        m_server.stop();
    }

    QString Url(const QString& path, const QString& scheme = "http", const QString& host = "127.0.0.1") const
    {
        return QString("%1://%2:%3%4").arg(scheme, host).arg(m_port).arg(path);
    }

    int Port() const { return m_port; }

private:
    httplib::Server& m_server;
    int m_port;
    std::jthread m_thread;
};

TEST(Http, TellsSuccessFromEachKindOfFailure)
{
    httplib::Server server;
    server.Post("/echo", [](const auto& request, auto& reply) {
        reply.set_header("Set-Cookie", "a=1");
        reply.body = request.get_header_value("X-Key") + request.get_header_value("Content-Type") +
                     request.get_header_value("Cookie") + request.body;
    });
    server.Get("/moved", [](const auto&, auto& reply) { reply.set_redirect("/moved-again"); });
    server.Get("/moved-again", [](const auto&, auto& reply) { reply.set_redirect("app://host/done?code=1"); });
    server.Get("/loop", [](const auto&, auto& reply) { reply.set_redirect("/loop"); });
    server.Get("/local", [](const auto&, auto& reply) { reply.set_redirect("file:///etc/passwd"); });
    server.Get("/garbled", [](const auto&, auto& reply) {
        reply.set_header("Content-Encoding", "gzip");
        reply.body = "not compressed at all";
    });
    const Serving serving(server);

    for (int round = 0; round < 2; ++round)
        EXPECT_EQ(Fetch({.url = serving.Url("/echo"), .headers = {{"X-Key", "k"}}, .body = "body"}).body, "kbody");
    const auto captured = Fetch({.url = serving.Url("/moved"), .stopAtRedirectTo = "app://host/done"});
    EXPECT_TRUE(captured.Succeeded());
    EXPECT_EQ(captured.finalUrl, "app://host/done?code=1");

    const std::pair<QString, Result> failures[] = {
        {serving.Url("/missing?secret"), Result::ProtocolError},
        {serving.Url("/loop?secret"), Result::ProtocolError},
        {serving.Url("/garbled"), Result::DataProcessingError},
        {serving.Url("/local"), Result::ProtocolError},
        {serving.Url("/missing\r\nX-Injected: secret"), Result::ConnectionError},
        {"http://127.0.0.1:1/secret", Result::ConnectionError}};
    for (const auto& [url, expected] : failures) {
        const auto response = Fetch({.url = url});
        EXPECT_EQ(response.result, expected) << url.toStdString();
        EXPECT_FALSE(response.error.isEmpty() || response.error.contains("secret") || response.error.contains("127."));
    }
}

/// Hangs up on "/drop" without a byte of answer, which the library's own server cannot do; on "/cut" halfway through
/// its answer; after its answer to "/last", as it closes a kept connection unannounced. Counts each, and the
/// connections that it has taken and closed.
class HangingUpServer : public httplib::Server {
public:
    std::atomic<int> dropped = 0;
    std::atomic<int> cut = 0;
    std::atomic<int> last = 0;
    std::atomic<int> connections = 0;
    std::atomic<int> closed = 0;

private:
    bool process_and_close_socket(socket_t socket) override
    {
        ++connections;
        std::string request;
        for (char letter = 0; ::read(socket, &letter, 1) == 1;) {
            if (!(request += letter).ends_with("END"))
                continue;
            const std::string head = std::exchange(request, {});
            if (head.starts_with("POST /drop")) {
                ++dropped;
                break;
            }
            // Counted before the answer, which the test may read at once.
            const bool isCut = head.starts_with("POST /cut") && ++cut;
            const bool isLast = head.starts_with("POST /last") && ++last;
            const std::string_view answer = isCut ? "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nhalf"
                                                  : "HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n";
            ::send(socket, answer.data(), answer.size(), MSG_NOSIGNAL);
            if (isCut || isLast)
                break;
        }
        const bool isClosed = ::close(socket) == 0;
        ++closed;
        return isClosed;
    }
};

/// Answers each GET as `answer` says, or hangs up when it gives nothing or asks to close, and keeps the heads as they
/// arrived.
class RawServer : public httplib::Server {
public:
    /// The head of a request, and which one it is on its connection, counting from 1.
    using Answer = std::function<std::optional<std::string>(const std::string& head, int number)>;

    explicit RawServer(Answer answer) : m_answer(std::move(answer)) {}

    std::atomic<int> connections = 0;

    std::vector<std::string> Heads() const
    {
        const std::scoped_lock lock(m_mutex);
        return m_heads;
    }

private:
    bool process_and_close_socket(socket_t socket) override
    {
        ++connections;
        std::string head;
        int number = 0;
        for (char letter = 0; ::read(socket, &letter, 1) == 1;) {
            if (!(head += letter).ends_with("\r\n\r\n"))
                continue;
            {
                const std::scoped_lock lock(m_mutex);
                m_heads.push_back(head);
            }
            const std::optional<std::string> answer = m_answer(std::exchange(head, {}), ++number);
            if (!answer)
                break;
            ::send(socket, answer->data(), answer->size(), MSG_NOSIGNAL);
            if (answer->find("Connection: close\r\n") != std::string::npos)
                break;
        }
        return ::close(socket) == 0;
    }

    Answer m_answer;
    mutable std::mutex m_mutex;
    std::vector<std::string> m_heads;
};

std::string Answer(const std::string& body, const std::string& headers = {})
{
    return "HTTP/1.1 200 OK\r\n" + headers + "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

/// Answers 413 to a request's head, before its body, and hangs up on what is still coming.
class RefusingServer : public httplib::Server {
    bool process_and_close_socket(socket_t socket) override
    {
        std::string head;
        for (char letter = 0; !head.ends_with("\r\n\r\n") && ::read(socket, &letter, 1) == 1;)
            head += letter;
        const std::string_view answer =
            "HTTP/1.1 413 Payload Too Large\r\nConnection: close\r\nContent-Length: 0\r\n\r\n";
        ::send(socket, answer.data(), answer.size(), MSG_NOSIGNAL);
        return ::close(socket) == 0;
    }
};

/// A self-signed certificate for the subject's alternative names given ("IP:127.0.0.1", "DNS:*.host.test"), in force
/// between the given seconds from now, and a file that trusts it.
struct Identity {
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key{EVP_EC_gen("P-256"), EVP_PKEY_free};
    std::unique_ptr<X509, decltype(&X509_free)> certificate{X509_new(), X509_free};
    QTemporaryFile pem;

    explicit Identity(const char* names, long from = -3600, long until = 3600)
    {
        X509* raw = certificate.get();
        X509_set_version(raw, X509_VERSION_3);
        X509_NAME* name = X509_get_subject_name(raw);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const uchar*>("Loopback peer"), -1, -1,
                                   0);
        X509_set_issuer_name(raw, name);
        X509_gmtime_adj(X509_getm_notBefore(raw), from);
        X509_gmtime_adj(X509_getm_notAfter(raw), until);
        X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, names);
        X509_add_ext(raw, extension, -1);
        X509_EXTENSION_free(extension);
        X509_set_pubkey(raw, key.get());
        X509_sign(raw, key.get(), EVP_sha256());
        if (!pem.open())
            throw std::runtime_error("no temporary file");
        BIO* file = BIO_new_fd(pem.handle(), BIO_NOCLOSE);
        PEM_write_bio_X509(file, raw);
        BIO_free(file);
    }
};

/// A loopback listener that answers one exchange over TLS with `answer`, then closes the session, or drops the
/// connection without that as a peer cut off on the way would. It keeps what it read up to the first empty line.
class TlsPeer {
public:
    TlsPeer(const Identity& identity, std::string answer, bool closesSession, bool offersHttp2 = false)
        : m_context(SSL_CTX_new(TLS_server_method()), SSL_CTX_free), m_listener(::socket(AF_INET, SOCK_STREAM, 0))
    {
        SSL_CTX_use_certificate(m_context.get(), identity.certificate.get());
        SSL_CTX_use_PrivateKey(m_context.get(), identity.key.get());
        if (offersHttp2)
            SSL_CTX_set_alpn_select_cb(m_context.get(), ChooseHttp2, nullptr);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
        socklen_t length = sizeof address;
        ::bind(m_listener, reinterpret_cast<sockaddr*>(&address), length);
        ::listen(m_listener, 1);
        ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length);
        m_port = ntohs(address.sin_port);
        m_thread = std::jthread([this, answer = std::move(answer), closesSession] {
            const int socket = ::accept(m_listener, nullptr, nullptr);
            if (socket < 0)
                return;
            SSL* session = SSL_new(m_context.get());
            SSL_set_fd(session, socket);
            if (SSL_accept(session) == 1) {
                for (char letter = 0; !m_head.ends_with("\r\n\r\n") && SSL_read(session, &letter, 1) == 1;)
                    m_head += letter;
                if (m_head.starts_with("PRI * HTTP/2.0\r\n"))
                    ReadHttp2Request(session);
                SSL_write(session, answer.data(), static_cast<int>(answer.size()));
                if (closesSession)
                    SSL_shutdown(session);
            }
            ::close(socket);
            SSL_free(session);
        });
    }

    ~TlsPeer()
    {
        ::shutdown(m_listener, SHUT_RDWR);
        if (m_thread.joinable())
            m_thread.join();
        ::close(m_listener);
    }

    int Port() const { return m_port; }

    /// Once the exchange is over.
    std::string Head()
    {
        m_thread.join();
        return m_head;
    }

private:
    /// The rest of the client's preface, then its frames up to the request's head.
    static void ReadHttp2Request(SSL* session)
    {
        const auto read = [session](std::size_t length) {
            std::string bytes(length, '\0');
            for (std::size_t done = 0; done < length;) {
                const int got = SSL_read(session, bytes.data() + done, static_cast<int>(length - done));
                if (got <= 0)
                    return std::string();
                done += static_cast<std::size_t>(got);
            }
            return bytes;
        };
        read(6);
        for (std::string header = read(9); header.size() == 9; header = read(9)) {
            const auto byte = [&](int at) { return static_cast<std::size_t>(static_cast<uchar>(header[at])); };
            read(byte(0) << 16 | byte(1) << 8 | byte(2));
            if (byte(3) == 0x1)
                return;
        }
    }

    static int ChooseHttp2(SSL*, const uchar** chosen, uchar* length, const uchar* offered, unsigned offeredLength,
                           void*)
    {
        static constexpr uchar kOurs[] = "\x02h2";
        return SSL_select_next_proto(const_cast<uchar**>(chosen), length, kOurs, 3, offered, offeredLength) ==
                       OPENSSL_NPN_NEGOTIATED
                   ? SSL_TLSEXT_ERR_OK
                   : SSL_TLSEXT_ERR_NOACK;
    }

    std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> m_context;
    int m_listener;
    int m_port = 0;
    std::string m_head;
    std::jthread m_thread;
};

/// Takes a port on 127.0.0.1 and accepts nothing there: once its queue is full, a connection to it never completes.
class BlackHole {
public:
    explicit BlackHole(int port) : m_listener(::socket(AF_INET, SOCK_STREAM, 0))
    {
        sockaddr_in address{.sin_family = AF_INET,
                            .sin_port = htons(static_cast<uint16_t>(port)),
                            .sin_addr = {htonl(INADDR_LOOPBACK)},
                            .sin_zero = {}};
        // The port was free on ::1 alone; on 127.0.0.1 an earlier test's connection may still be waiting out its end.
        const int reuse = 1;
        ::setsockopt(m_listener, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse);
        if (::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(m_listener, 0) != 0)
            throw std::runtime_error("cannot take the port on 127.0.0.1");
        // The first fills the queue; the one after it waits on a handshake that nobody completes.
        for (int& filler : m_fillers) {
            filler = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
            ::connect(filler, reinterpret_cast<sockaddr*>(&address), sizeof address);
        }
    }

    ~BlackHole()
    {
        for (const int filler : m_fillers)
            ::close(filler);
        ::close(m_listener);
    }

private:
    int m_listener;
    std::array<int, 2> m_fillers{};
};

// The request goes as written, Host first and nothing of the client's own but what it needs; the answer is decoded,
// and the next request to the same place goes on the same connection.
TEST(Http, SendsTheRequestAsWrittenAndKeepsItsConnection)
{
    RawServer server([](const std::string& head, int) {
        if (head.starts_with("GET /smuggle")) {
            // To the same host, which a request without credentials follows.
            const std::size_t host = head.find("Host: ") + 6;
            return "HTTP/1.1 302 Found\r\nLocation: http://" + head.substr(host, head.find('\r', host) - host) +
                   "/landed\rX-Injected: 1\r\nContent-Length: 0\r\n\r\n";
        }
        return head.starts_with("GET /packed") ? Answer(Compressed("unpacked", 31), "Content-Encoding: gzip\r\n")
                                               : Answer("plain");
    });
    const Serving serving(server);

    const auto plain =
        Fetch({.url = serving.Url("/first?a=b c"),
               .headers = {{"X-Second", "2"}, {"accept", "text/plain"}, {"X-Empty", ""}, {"X-\r\nFirst", "1\n"}}});
    EXPECT_EQ(plain.body, "plain");
    EXPECT_EQ(Fetch({.url = serving.Url("/packed")}).body, "unpacked");
    EXPECT_EQ(server.connections, 1);

    const std::string host = serving.Url("").section('/', 2).toStdString();
    const std::vector<std::string> heads = server.Heads();
    ASSERT_EQ(heads.size(), 2u);
    // The encodings offered are those that the library was built to decode.
    EXPECT_TRUE(heads[0].starts_with("GET /first?a=b%20c HTTP/1.1\r\nHost: " + host + "\r\nAccept-Encoding: "));
    EXPECT_TRUE(heads[0].ends_with("\r\nX-Second: 2\r\naccept: text/plain\r\nX-Empty:\r\nX-First: 1\r\n\r\n"));
    EXPECT_EQ(heads[0].find("Accept: "), std::string::npos) << "the caller's own replaces it";
    EXPECT_TRUE(heads[1].starts_with("GET /packed HTTP/1.1\r\nHost: " + host + "\r\nAccept: */*\r\n"));

    // A redirect's target ends at a line break, and writes nothing of what follows it.
    EXPECT_EQ(Fetch({.url = serving.Url("/smuggle")}).body, "plain");
    ASSERT_EQ(server.Heads().size(), 4u);
    EXPECT_TRUE(server.Heads()[3].starts_with("GET /landed HTTP/1.1\r\n"));
    EXPECT_EQ(server.Heads()[3].find("X-Injected"), std::string::npos);
}

// A kept connection that the peer closes as the next request arrives costs a GET nothing: it goes once more, on a new
// connection.
TEST(Http, AGetWhoseKeptConnectionWasClosedGoesOnceMore)
{
    RawServer server([](const std::string&, int number) -> std::optional<std::string> {
        if (number > 1)
            return std::nullopt;
        return Answer("fresh");
    });
    const Serving serving(server);

    EXPECT_EQ(Fetch({.url = serving.Url("/")}).body, "fresh");
    const auto again = Fetch({.url = serving.Url("/")});
    EXPECT_TRUE(again.Succeeded());
    EXPECT_EQ(again.body, "fresh");
    EXPECT_EQ(server.connections, 2);
    EXPECT_EQ(server.Heads().size(), 3u);
}

// The transport, and libcurl with it, stay out of a program until it sends; a shut-down client starts again.
TEST(Http, LoadsItsTransportWithTheFirstRequest)
{
    const auto isLoaded = [](const QString& library) {
        return dlopen(QFile::encodeName(library).constData(), RTLD_LAZY | RTLD_NOLOAD) != nullptr;
    };
    // Loaded from the program's own folder.
    const QString transport = QFileInfo("/proc/self/exe").canonicalPath() + "/libtrelm_http.so";
    ASSERT_FALSE(isLoaded(transport));
    ASSERT_FALSE(isLoaded("libcurl.so.4"));

    httplib::Server server;
    server.Get("/", [](const auto&, auto& reply) { reply.body = "here"; });
    const Serving serving(server);
    EXPECT_EQ(Fetch({.url = serving.Url("/")}).body, "here");
    EXPECT_TRUE(isLoaded(transport));
    EXPECT_TRUE(isLoaded("libcurl.so.4"));

    http::Shutdown();
    EXPECT_EQ(Fetch({.url = serving.Url("/")}).body, "here");
}

// Whether the peer hangs up before its answer, in the middle of it, or on a kept connection just before the POST, the
// POST reaches it once.
TEST(Http, APostReachesAServerThatHangsUpOnlyOnce)
{
    HangingUpServer server;
    const Serving serving(server);

    EXPECT_EQ(Fetch({.url = serving.Url("/drop"), .body = "END"}).result, Result::ConnectionError);
    EXPECT_EQ(server.dropped, 1);
    EXPECT_EQ(Fetch({.url = serving.Url("/cut"), .body = "END"}).result, Result::ConnectionError);
    EXPECT_EQ(server.cut, 1);

    // On a kept connection the peer hangs up as the POST arrives.
    ASSERT_TRUE(Fetch({.url = serving.Url("/keep"), .body = "END"}).Succeeded());
    EXPECT_EQ(Fetch({.url = serving.Url("/drop"), .body = "END"}).result, Result::ConnectionError);
    EXPECT_EQ(server.dropped, 2);

    // The peer closed the kept connection before the POST: it goes once, on a new one.
    ASSERT_TRUE(Fetch({.url = serving.Url("/last"), .body = "END"}).Succeeded());
    while (server.closed < server.connections)
        std::this_thread::yield();
    const auto afterClose = Fetch({.url = serving.Url("/last"), .body = "END"});
    EXPECT_TRUE(afterClose.Succeeded()) << afterClose.error.toStdString();
    EXPECT_EQ(server.last, 2);
}

TEST(Http, ASilentPeerTimesOutAndAnEndedOwnerHearsNothing)
{
    HangingUpServer server;
    const Serving serving(server);
    {
        const QObject owner;
        http::Send(&owner, {.url = serving.Url("/")}, [](const auto&) { ADD_FAILURE(); });
    }
    http::Cancel(http::Send(Forever(), {.url = serving.Url("/")}, [](const auto&) { ADD_FAILURE(); }));

    EXPECT_EQ(Fetch({.url = serving.Url("/"), .inactivitySeconds = 1}).result, Result::ConnectionError);
    // Silent in the TLS handshake, before any answer could be slow.
    EXPECT_EQ(Fetch({.url = serving.Url("/", "https"), .inactivitySeconds = 1}).result, Result::ConnectionError);

    // A request that names no limit has the client's own.
    const int limit = http::SilenceLimit();
    http::SetSilenceLimit(1);
    EXPECT_EQ(Fetch({.url = serving.Url("/")}).result, Result::ConnectionError);
    http::SetSilenceLimit(limit);
}

// A credential must never travel on to where a redirect points; other requests stay on their host, and off plain http.
TEST(Http, OnlyARequestWithoutCredentialsFollowsARedirectAndOnlyOnItsHost)
{
    httplib::Server server;
    std::atomic<int> reached = 0;
    server.Post("/token", [](const auto&, auto& reply) { reply.set_redirect("/sink", 307); });
    server.Get("/moved", [](const auto&, auto& reply) { reply.set_redirect("/sink"); });
    server.Get("/sink", [&](const auto&, auto& reply) {
        ++reached;
        reply.body = "sunk";
    });
    const Serving serving(server);
    server.Get("/away", [&](const auto&, auto& reply) {
        reply.set_redirect(serving.Url("/sink").replace("127.0.0.1", "localhost").toStdString());
    });
    // The same host on another port may be another program altogether; one that names no port means its scheme's.
    const int port = QUrl(serving.Url("/")).port();
    server.Get("/next-door", [&](const auto&, auto& reply) {
        reply.set_redirect(
            serving.Url("/sink").replace(QString::number(port), QString::number(port + 1)).toStdString());
    });
    server.Get("/default-port", [](const auto&, auto& reply) { reply.set_redirect("http://127.0.0.1/sink"); });

    const auto followed = Fetch({.url = serving.Url("/moved")});
    EXPECT_TRUE(followed.Succeeded());
    EXPECT_EQ(followed.body, "sunk");
    EXPECT_EQ(reached, 1);

    struct Case {
        const char* name;
        http::Request request;
    };
    const Case refused[] = {
        {"a POST and its body", {.url = serving.Url("/token"), .body = "client_secret=s3cret"}},
        {"an Authorization header", {.url = serving.Url("/moved"), .headers = {{"authorization", "Bearer t"}}}},
        {"another host", {.url = serving.Url("/away")}},
        {"another port", {.url = serving.Url("/next-door")}},
        {"the scheme's own port", {.url = serving.Url("/default-port")}},
    };
    for (const auto& [name, request] : refused) {
        const auto response = Fetch(request);
        EXPECT_EQ(response.result, Result::ProtocolError) << name;
        EXPECT_EQ(response.error, "Redirect not followed") << name;
    }
    EXPECT_EQ(reached, 1);

    // A redirect to the address that the caller waits for is still caught, for a POST too, and never loaded.
    const auto caught =
        Fetch({.url = serving.Url("/token"), .body = "code=1", .stopAtRedirectTo = serving.Url("/sink")});
    EXPECT_TRUE(caught.Succeeded());
    EXPECT_EQ(caught.finalUrl, serving.Url("/sink"));
    EXPECT_EQ(reached, 1);

    // Refused before any connection is tried: nothing needs to listen there.
    const auto plain = Fetch({.url = "http://192.0.2.7:9/secret"});
    EXPECT_EQ(plain.result, Result::ConnectionError);
    EXPECT_FALSE(plain.error.contains("secret"));
}

// Over https a redirect stays on https, on loopback too.
TEST(Http, ARedirectNeverLeavesHttps)
{
    const Identity identity("IP:127.0.0.1");
    http::SetExtraCaFile(identity.pem.fileName());
    httplib::SSLServer server(identity.certificate.get(), identity.key.get());
    std::atomic<int> reached = 0;
    server.Get("/sink", [&](const auto&, auto& reply) {
        ++reached;
        reply.body = "sunk";
    });
    const Serving serving(server);
    server.Get("/across",
               [&](const auto&, auto& reply) { reply.set_redirect(serving.Url("/sink", "https").toStdString()); });
    server.Get("/down",
               [&](const auto&, auto& reply) { reply.set_redirect(serving.Url("/sink", "http").toStdString()); });

    EXPECT_EQ(Fetch({.url = serving.Url("/across", "https")}).body, "sunk");
    const auto down = Fetch({.url = serving.Url("/down", "https")});
    EXPECT_EQ(down.result, Result::ProtocolError);
    EXPECT_EQ(down.error, "Redirect not followed");
    EXPECT_EQ(reached, 1);
    http::SetExtraCaFile({});
}

// Whether the size is announced or not, and however it was compressed, the answer stops at its cap.
TEST(Http, AnAnswerOverItsCapFailsWithoutBeingKept)
{
    httplib::Server server;
    const std::string big(3 << 20, 'b');
    server.Get("/announced", [&](const auto&, auto& reply) { reply.set_content(big, "text/plain"); });
    server.Get("/chunked", [&](const auto&, auto& reply) {
        reply.set_chunked_content_provider("text/plain", [&](std::size_t offset, httplib::DataSink& sink) {
            // Far more than the cap, were it all taken.
            if (offset >= (64u << 20))
                sink.done();
            else
                sink.write(big.data(), 1 << 20);
            return true;
        });
    });
    const Serving serving(server);

    EXPECT_EQ(Fetch({.url = serving.Url("/announced")}).body.size(), big.size()) << "under the usual cap";
    for (const char* path : {"/announced", "/chunked"}) {
        const auto response = Fetch({.url = serving.Url(path), .maxBodyBytes = 1 << 20});
        EXPECT_EQ(response.result, Result::DataProcessingError) << path;
        EXPECT_TRUE(response.body.isEmpty()) << path;
    }
    EXPECT_EQ(Fetch({.url = serving.Url("/chunked")}).result, Result::DataProcessingError) << "the usual cap";
}

// The answers of all requests together are held to their cap: the one that crosses it fails and gives back what it
// held at once, so that as many as fit go on whole; the others' bytes are given back as they finish.
TEST(Http, TheAnswersOfAllRequestsTogetherAreHeldToTheirCap)
{
    constexpr int kRequests = 30;
    // Each under the cap of one answer; together over that of all.
    constexpr qsizetype kSize = 4'000'000;
    static_assert(kSize < http::kDefaultMaxBodyBytes && kRequests * kSize > http::kMaxBytesInFlight);
    const std::string body(kSize, 'a');
    std::mutex mutex;
    std::condition_variable released;
    bool isReleased = false;
    httplib::Server server;
    server.new_task_queue = [] { return new httplib::ThreadPool(kRequests + 2); };
    server.Get("/held", [&](const auto&, auto& reply) {
        reply.set_content_provider(kSize, "text/plain", [&](std::size_t offset, std::size_t, httplib::DataSink& sink) {
            if (offset == 0)
                return sink.write(body.data(), kSize - 1);
            // Every answer but its last byte is in flight at once, until the test lets the last bytes go.
            std::unique_lock lock(mutex);
            released.wait_for(lock, std::chrono::seconds(60), [&] { return isReleased; });
            return sink.write(body.data(), 1);
        });
    });
    const Serving serving(server);

    std::vector<http::Response> responses;
    const auto isRefused = [](const http::Response& each) {
        return each.result == Result::DataProcessingError && each.body.isEmpty();
    };
    for (int each = 0; each < kRequests; ++each)
        http::Send(Forever(), {.url = serving.Url("/held")}, [&](const auto& done) { responses.push_back(done); });
    // As many as fit stay in flight; the rest fail as they arrive.
    const qsizetype fitting = http::kMaxBytesInFlight / kSize;
    for (int step = 0; step < 300 && std::ranges::count_if(responses, isRefused) < kRequests - fitting; ++step) {
        http::WaitForActivity(100);
        http::Poll();
    }
    EXPECT_EQ(std::ranges::count_if(responses, isRefused), kRequests - fitting);
    EXPECT_EQ(responses.size(), kRequests - fitting) << "none is whole before its last byte";
    {
        const std::scoped_lock lock(mutex);
        isReleased = true;
    }
    released.notify_all();
    while (http::InFlight() > 0) {
        http::WaitForActivity(100);
        http::Poll();
    }
    const auto whole = std::ranges::count_if(
        responses, [&](const auto& each) { return each.Succeeded() && each.body.size() == kSize; });
    EXPECT_EQ(whole, fitting);
    EXPECT_EQ(Fetch({.url = serving.Url("/held")}).body.size(), kSize) << "nothing stays counted";
}

// A cancelled request, one whose owner has ended, and those that a shutdown ends close their connections, and leave
// no file or thread behind.
TEST(Http, CancelAndShutdownLeaveNothingBehind)
{
    const auto entries = [](const char* folder) {
        return QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot).size();
    };
    // Waits a bounded while for what the peer or the kernel does on its own thread.
    const auto eventually = [](const std::function<bool()>& isDone) {
        for (int step = 0; step < 500 && !isDone(); ++step) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            http::Poll();
        }
        return isDone();
    };
    HangingUpServer server;
    const Serving serving(server);
    // The transport's module and libcurl's first set-up are loaded for good.
    ASSERT_TRUE(Fetch({.url = serving.Url("/keep"), .body = "END"}).Succeeded());
    http::Shutdown();
    ASSERT_TRUE(eventually([&] { return server.closed == 1; }));
    const auto files = entries("/proc/self/fd");
    const auto threads = entries("/proc/self/task");

    // These stay unanswered until their connections close.
    const auto cancelled = http::Send(Forever(), {.url = serving.Url("/cancelled")}, [](auto&) { ADD_FAILURE(); });
    auto owner = std::make_unique<QObject>();
    http::Send(owner.get(), {.url = serving.Url("/owner")}, [](auto&) { ADD_FAILURE(); });
    http::Send(Forever(), {.url = serving.Url("/shut-down")}, [](auto&) { ADD_FAILURE(); });
    ASSERT_TRUE(eventually([&] { return server.connections == 4; }));

    http::Cancel(cancelled);
    owner.reset();
    EXPECT_TRUE(eventually([&] { return server.closed == 3; })) << server.closed;
    EXPECT_EQ(http::InFlight(), 1);
    http::Shutdown();
    EXPECT_TRUE(eventually([&] { return server.closed == 4; })) << server.closed;
    EXPECT_TRUE(eventually([&] { return entries("/proc/self/fd") == files; })) << entries("/proc/self/fd") - files;
    EXPECT_EQ(entries("/proc/self/task"), threads);
}

// A byte now and then satisfies any low-speed check; the whole exchange still ends at its limit, redirects and all.
TEST(Http, ATricklingPeerIsGivenUpAtTheTotalLimit)
{
    httplib::Server server;
    server.Get("/drip", [](const auto&, auto& reply) {
        reply.set_chunked_content_provider("text/plain", [](std::size_t offset, httplib::DataSink& sink) {
            if (offset > 300) // half a minute: far past the test's limit
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            return sink.write(" ", 1);
        });
    });
    // Each hop takes half a second, well inside the limit, and leads to the next.
    std::atomic<int> landed = 0;
    server.Get(R"(/hop/(\d))", [](const auto& request, auto& reply) {
        reply.status = 302;
        reply.set_header("Location", request.matches[1] == "3"
                                         ? "/landed"
                                         : "/hop/" + std::to_string(std::stoi(request.matches[1]) + 1));
        reply.set_chunked_content_provider("text/plain", [](std::size_t offset, httplib::DataSink& sink) {
            if (offset == 5) {
                sink.done();
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            return sink.write(" ", 1);
        });
    });
    server.Get("/landed", [&](const auto&, auto& reply) {
        ++landed;
        reply.body = "landed";
    });
    const Serving serving(server);

    const auto response = Fetch({.url = serving.Url("/drip"), .inactivitySeconds = 1, .totalSeconds = 1});
    EXPECT_EQ(response.result, Result::ConnectionError);
    EXPECT_LT(response.body.size(), 300) << "given up long before the peer would have stopped";

    EXPECT_EQ(Fetch({.url = serving.Url("/hop/1"), .totalSeconds = 1}).result, Result::ConnectionError);
    EXPECT_EQ(landed, 0);
}

// A peer is trusted only with a certificate that a trusted file holds, that names it, and that is in force.
TEST(Http, TrustsOnlyKnownCertificates)
{
    const struct {
        const char* name;
        Identity identity;
        bool isTrusted;
        Result result;
    } cases[] = {
        {"trusted", Identity("IP:127.0.0.1"), true, Result::Success},
        {"self-signed and not trusted", Identity("IP:127.0.0.1"), false, Result::ConnectionError},
        {"for another name", Identity("DNS:elsewhere.trelm.localhost"), true, Result::ConnectionError},
        {"for another address", Identity("IP:127.0.0.2"), true, Result::ConnectionError},
        {"expired", Identity("IP:127.0.0.1", -7200, -3600), true, Result::ConnectionError},
        {"not yet in force", Identity("IP:127.0.0.1", 3600, 7200), true, Result::ConnectionError},
    };
    for (const auto& each : cases) {
        httplib::SSLServer server(each.identity.certificate.get(), each.identity.key.get());
        server.Get("/", [](const auto&, auto& reply) { reply.body = "trusted"; });
        const Serving serving(server);
        http::SetExtraCaFile(each.isTrusted ? each.identity.pem.fileName() : QString());
        const auto response = Fetch({.url = serving.Url("/", "https")});
        EXPECT_EQ(response.result, each.result) << each.name << ": " << response.error.toStdString();
        EXPECT_EQ(response.body, response.Succeeded() ? "trusted" : "") << each.name;
    }
    http::SetExtraCaFile({});
}

// A wildcard stands for a whole label, never for part of one. Names under .localhost are loopback's own.
TEST(Http, RefusesACertificateWhoseWildcardIsPartOfALabel)
{
    const std::pair<const char*, Result> cases[] = {
        {"DNS:*.trelm.localhost", Result::Success},
        {"DNS:f*.trelm.localhost", Result::ConnectionError},
        {"DNS:*o.trelm.localhost", Result::ConnectionError},
    };
    for (const auto& [names, expected] : cases) {
        const Identity identity(names);
        httplib::SSLServer server(identity.certificate.get(), identity.key.get());
        server.Get("/", [](const auto&, auto& reply) { reply.body = "found"; });
        const Serving serving(server);
        http::SetExtraCaFile(identity.pem.fileName());
        EXPECT_EQ(Fetch({.url = serving.Url("/", "https", "foo.trelm.localhost")}).result, expected) << names;
    }
    http::SetExtraCaFile({});
}

// An answer that is read until its connection ends is whole only when the peer closes the TLS session itself, even
// when it ends before a byte of its body; an answer that has no body is whole at its head.
TEST(Http, RefusesATlsAnswerCutShort)
{
    const Identity identity("IP:127.0.0.1");
    http::SetExtraCaFile(identity.pem.fileName());
    const struct {
        const char* name;
        std::string answer;
        std::string body;
    } cases[] = {
        {"a body to the end", "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\n\r\nto the end", "to the end"},
        {"a head alone", "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\n\r\n", ""},
        {"an interim answer first", "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200 OK\r\n\r\nto the end", "to the end"},
    };
    for (const auto& each : cases) {
        for (const bool closesSession : {true, false}) {
            const TlsPeer peer(identity, each.answer, closesSession);
            const auto response = Fetch({.url = QString("https://127.0.0.1:%1/").arg(peer.Port())});
            EXPECT_EQ(response.result, closesSession ? Result::Success : Result::ConnectionError)
                << each.name << ", closed " << closesSession;
            EXPECT_EQ(response.body.toStdString(), closesSession ? each.body : "") << each.name;
        }
    }
    for (const char* empty : {"HTTP/1.1 204 No Content\r\n\r\n", "HTTP/1.1 304 Not Modified\r\n\r\n"}) {
        const TlsPeer peer(identity, empty, false);
        EXPECT_NE(Fetch({.url = QString("https://127.0.0.1:%1/").arg(peer.Port())}).result, Result::ConnectionError)
            << empty;
    }
    http::SetExtraCaFile({});
}

/// An HTTP/2 frame: its length, type, flags and stream, then its payload.
std::string Http2Frame(uchar type, uchar flags, uchar stream, const std::string& payload)
{
    const std::size_t length = payload.size();
    return std::string{static_cast<char>(length >> 16),
                       static_cast<char>(length >> 8),
                       static_cast<char>(length),
                       static_cast<char>(type),
                       static_cast<char>(flags),
                       0,
                       0,
                       0,
                       static_cast<char>(stream)} +
           payload;
}

// A peer that offers HTTP/2 in the handshake is spoken to in it; one that offers nothing hears HTTP/1.1. An HTTP/2
// answer ends with its stream: neither a length nor the close of the TLS session is needed.
TEST(Http, SpeaksHttp2WhereThePeerOffersIt)
{
    const Identity identity("IP:127.0.0.1");
    http::SetExtraCaFile(identity.pem.fileName());
    // The server's settings; on stream 1, a head of ":status: 200" (the static table's 8th entry) and a literal
    // "content-encoding: gzip" (its 26th name), then the body with the stream's end.
    const std::string http2Answer = Http2Frame(0x4, 0, 0, "") + Http2Frame(0x1, 0x4, 1, "\x88\x0f\x0b\x04gzip") +
                                    Http2Frame(0x0, 0x1, 1, Compressed("over two", 31));
    for (const bool offersHttp2 : {true, false}) {
        TlsPeer peer(identity, offersHttp2 ? http2Answer : Answer("over one"), false, offersHttp2);
        const auto response = Fetch({.url = QString("https://127.0.0.1:%1/").arg(peer.Port())});
        const std::string head = peer.Head();
        EXPECT_EQ(head.starts_with("PRI * HTTP/2.0\r\n\r\n"), offersHttp2) << head;
        EXPECT_EQ(head.starts_with("GET / HTTP/1.1\r\n"), !offersHttp2) << head;
        EXPECT_TRUE(response.Succeeded()) << offersHttp2 << ": " << response.error.toStdString();
        EXPECT_EQ(response.body, offersHttp2 ? "over two" : "over one");
    }
    http::SetExtraCaFile({});
}

// With 127.0.0.1 taken by a listener that never accepts, the name's other address answers soon: both are tried.
TEST(Http, ReachesAHostByItsOtherAddressWhenOneNeverAnswers)
{
    httplib::Server server;
    server.Get("/", [](const auto&, auto& reply) { reply.body = "over six"; });
    const Serving serving(server, "::1");
    const BlackHole hole(serving.Port());

    const auto started = std::chrono::steady_clock::now();
    const auto response = Fetch({.url = serving.Url("/", "http", "localhost"), .inactivitySeconds = 10});
    EXPECT_EQ(response.body, "over six");
    // Generous: one address after the other would wait out the silence limit.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
}

// A peer that refuses an upload as soon as it sees its head, and closes, is heard: the answer is its refusal, every
// time, rather than a connection reset while the body was still going out.
TEST(Http, AnUploadRefusedBeforeItIsSentGivesTheRefusal)
{
    RefusingServer server;
    const Serving serving(server);
    for (int round = 0; round < 5; ++round) {
        const auto response = Fetch({.url = serving.Url("/upload"), .body = QByteArray(8 << 20, 'u')});
        EXPECT_EQ(response.status, 413) << round << ": " << response.error.toStdString();
        EXPECT_EQ(response.result, Result::ProtocolError) << round;
    }
}

/// Reads a request's head and its body of the length that the head gives, never saying 100 Continue, and answers
/// with the size it read and how many heads came. One that refuses to be asked answers a head that asks with 417.
class SilentReceiver : public httplib::Server {
public:
    explicit SilentReceiver(bool refusesExpect) : m_refusesExpect(refusesExpect) {}

private:
    bool process_and_close_socket(socket_t socket) override
    {
        std::string head;
        for (int heads = 1;; ++heads) {
            head.clear();
            for (char letter = 0; !head.ends_with("\r\n\r\n") && ::read(socket, &letter, 1) == 1;)
                head += letter;
            if (!m_refusesExpect || head.find("Expect: 100-continue\r\n") == std::string::npos) {
                Receive(socket, head, heads);
                break;
            }
            const std::string_view refusal = "HTTP/1.1 417 Expectation Failed\r\nContent-Length: 0\r\n\r\n";
            ::send(socket, refusal.data(), refusal.size(), MSG_NOSIGNAL);
        }
        return ::close(socket) == 0;
    }

    static void Receive(socket_t socket, const std::string& head, int heads)
    {
        const std::size_t length = head.find("Content-Length: ");
        std::size_t left = length == std::string::npos ? 0 : std::stoul(head.substr(length + 16));
        std::size_t read = 0;
        for (std::array<char, 65536> piece{}; left > 0;) {
            const ssize_t got = ::read(socket, piece.data(), std::min(left, piece.size()));
            if (got <= 0)
                break;
            read += static_cast<std::size_t>(got);
            left -= static_cast<std::size_t>(got);
        }
        const std::string answer =
            Answer(std::to_string(read) + " in " + std::to_string(heads), "Connection: close\r\n");
        ::send(socket, answer.data(), answer.size(), MSG_NOSIGNAL);
    }

    bool m_refusesExpect;
};

// A large upload waits for the peer's word before its body, but not for ever: one that never gives it gets the body.
// One that refuses to be asked has acted on nothing, and gets the request again without the question.
TEST(Http, AnUploadReachesAPeerThatNeverSaysContinue)
{
    for (const bool refusesExpect : {false, true}) {
        SilentReceiver server(refusesExpect);
        const Serving serving(server);
        const auto response = Fetch({.url = serving.Url("/upload"), .body = QByteArray(2 << 20, 'u')});
        EXPECT_TRUE(response.Succeeded()) << refusesExpect << ": " << response.error.toStdString();
        EXPECT_EQ(response.body, QByteArray::number(2 << 20) + (refusesExpect ? " in 2" : " in 1"));
    }
}

// Each answer here is read as the standard says and no more leniently, or refused.
TEST(Http, ReadsHostileAnswersStrictly)
{
    const std::string greeting = "a greeting";
    std::string emptyBlocks(std::string("\x1f\x8b\x08\x00\x00\x00\x00\x00\x00\x03", 10));
    for (int block = 0; block < 10000; ++block)
        emptyBlocks += std::string("\x00\x00\x00\xff\xff", 5);
    const struct {
        const char* name;
        std::string answer;
        Result result;
        std::string body;
    } cases[] = {
        {"a folded Transfer-Encoding belongs to the header above it",
         "HTTP/1.1 200 OK\r\nX-Note: a\r\n Transfer-Encoding: chunked\r\nContent-Length: 5\r\n\r\nhello",
         Result::Success, "hello"},
        {"a folded Content-Length too",
         "HTTP/1.1 200 OK\r\nX-Note: a\r\n Content-Length: 2\r\nContent-Length: 5\r\n\r\nhello", Result::Success,
         "hello"},
        {"a space before the colon names no header",
         "HTTP/1.1 200 OK\r\nTransfer-Encoding : chunked\r\nContent-Length: 5\r\n\r\nhello", Result::Success, "hello"},
        {"a second gzip member is read too",
         Answer(Compressed(greeting, 31) + Compressed(greeting, 31), "Content-Encoding: gzip\r\n"), Result::Success,
         greeting + greeting},
        {"bytes after the gzip stream", Answer(Compressed(greeting, 31) + "tail", "Content-Encoding: gzip\r\n"),
         Result::DataProcessingError, ""},
        {"deflate", Answer(Compressed(greeting, 15), "Content-Encoding: deflate\r\n"), Result::Success, greeting},
        {"deflate without its wrapper", Answer(Compressed(greeting, -15), "Content-Encoding: deflate\r\n"),
         Result::Success, greeting},
        {"gzip cut short", Answer(Compressed(greeting, 31).substr(0, 12), "Content-Encoding: gzip\r\n"),
         Result::DataProcessingError, ""},
        {"an encoding never offered", Answer("plain", "Content-Encoding: br\r\n"), Result::DataProcessingError, ""},
        {"a compressed stream that decodes to nothing, sent longer than the cap",
         "HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\nConnection: close\r\n\r\n" + emptyBlocks,
         Result::DataProcessingError, ""},
        {"a status line without its code", "HTTP/1.1\r\n\r\n", Result::ConnectionError, ""},
        {"a status line cut in its code", "HTTP/1.1 20\r\n\r\n", Result::ConnectionError, ""},
        {"a version cut short", "HTTP/1.\r\n\r\n", Result::ConnectionError, ""},
    };
    for (const auto& each : cases) {
        RawServer server([&](const std::string&, int) { return each.answer; });
        const Serving serving(server);
        const auto response = Fetch({.url = serving.Url("/"), .maxBodyBytes = 1000});
        EXPECT_EQ(response.result, each.result) << each.name << ": " << response.error.toStdString();
        EXPECT_EQ(response.body.toStdString(), each.body) << each.name;
        if (each.result != Result::Success) {
            EXPECT_FALSE(response.error.isEmpty()) << each.name;
        }
    }
}

} // namespace

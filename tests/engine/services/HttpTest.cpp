#include "engine/http/Http.h"
#include "engine/core/Lifetime.h"

#include "Compressed.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <openssl/pem.h>

#include <QFileInfo>
#include <QTemporaryFile>

#include <dlfcn.h>

#include <atomic>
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
    explicit Serving(httplib::Server& server)
        : m_server(server), m_port(server.bind_to_any_port("127.0.0.1")), m_thread([&] { server.listen_after_bind(); })
    {
        while (!server.is_running())
            std::this_thread::yield();
    }

    ~Serving()
    {
        http::Shutdown();
        m_server.stop();
    }

    QString Url(const QString& path, const QString& scheme = "http") const
    {
        return QString("%1://127.0.0.1:%2%3").arg(scheme).arg(m_port).arg(path);
    }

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

/// Hangs up on "/drop" without a byte of answer, which the library's own server cannot do.
class HangingUpServer : public httplib::Server {
public:
    std::atomic<int> dropped = 0;

private:
    bool process_and_close_socket(socket_t socket) override
    {
        std::string request;
        for (char letter = 0; ::read(socket, &letter, 1) == 1;) {
            if (!(request += letter).ends_with("END"))
                continue;
            if (std::exchange(request, {}).starts_with("POST /drop")) {
                ++dropped;
                break;
            }
            const std::string_view answer = "HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n";
            ::send(socket, answer.data(), answer.size(), MSG_NOSIGNAL);
        }
        return ::close(socket) == 0;
    }
};

/// Answers each GET as `answer` says, or hangs up when it gives nothing, and keeps the heads as they arrived.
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

    const QString host = serving.Url("").section('/', 2);
    const std::vector<std::string> heads = server.Heads();
    ASSERT_EQ(heads.size(), 2u);
    EXPECT_EQ(heads[0], "GET /first?a=b%20c HTTP/1.1\r\nHost: " + host.toStdString() +
                            "\r\nX-Second: 2\r\naccept: text/plain\r\nX-Empty:\r\nX-First: 1\r\n"
                            "Accept-Encoding: gzip, deflate\r\n\r\n");
    EXPECT_TRUE(heads[1].starts_with("GET /packed HTTP/1.1\r\nHost: " + host.toStdString() + "\r\nAccept: */*\r\n"));

    // A target that carries a line break writes nothing of it.
    EXPECT_EQ(Fetch({.url = serving.Url("/smuggle")}).result, Result::ConnectionError);
    EXPECT_EQ(server.Heads().size(), 3u);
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

// The transport stays out of a program until it sends, and brings no HTTP library of its own; a shut-down client
// starts again.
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
    EXPECT_FALSE(isLoaded("libcurl.so.4"));

    http::Shutdown();
    EXPECT_EQ(Fetch({.url = serving.Url("/")}).body, "here");
}

TEST(Http, APostReachesAServerThatHangsUpOnlyOnce)
{
    HangingUpServer server;
    const Serving serving(server);

    EXPECT_EQ(Fetch({.url = serving.Url("/drop"), .body = "END"}).result, Result::ConnectionError);
    EXPECT_EQ(server.dropped, 1);

    ASSERT_TRUE(Fetch({.url = serving.Url("/keep"), .body = "END"}).Succeeded());
    EXPECT_EQ(Fetch({.url = serving.Url("/drop"), .body = "END"}).result, Result::ConnectionError);
    EXPECT_EQ(server.dropped, 2);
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

// A byte now and then satisfies any low-speed check; the whole exchange still ends at its limit.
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
    const Serving serving(server);

    const auto response = Fetch({.url = serving.Url("/drip"), .inactivitySeconds = 1, .totalSeconds = 1});
    EXPECT_EQ(response.result, Result::ConnectionError);
    EXPECT_LT(response.body.size(), 300) << "given up long before the peer would have stopped";
}

TEST(Http, TrustsOnlyKnownCertificates)
{
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const uchar*>("127.0.0.1"), -1, -1, 0);
    X509_set_issuer_name(certificate.get(), name);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    QTemporaryFile pem;
    ASSERT_TRUE(pem.open());
    BIO* file = BIO_new_fd(pem.handle(), BIO_NOCLOSE);
    PEM_write_bio_X509(file, certificate.get());
    BIO_free(file);

    httplib::SSLServer server(certificate.get(), key.get());
    server.Get("/", [](const auto&, auto&) {});
    const Serving serving(server);

    EXPECT_EQ(Fetch({.url = serving.Url("/", "https")}).result, Result::ConnectionError);
    http::SetExtraCaFile(pem.fileName());
    EXPECT_EQ(Fetch({.url = serving.Url("/", "https")}).result, Result::Success);
}

} // namespace

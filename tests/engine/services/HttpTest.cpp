#include "engine/http/Http.h"
#include "engine/core/Lifetime.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <openssl/pem.h>

#include <QTemporaryFile>

#include <atomic>
#include <thread>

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

    const std::pair<QString, Result> failures[] = {{serving.Url("/missing?secret"), Result::ProtocolError},
                                                   {serving.Url("/loop?secret"), Result::ProtocolError},
                                                   {serving.Url("/garbled"), Result::DataProcessingError},
                                                   {serving.Url("/local"), Result::ConnectionError},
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

// The longest frame of the main thread while the first HTTPS exchange of a run goes to a loopback peer, trusted as
// the app trusts its servers (the system's roots and the extra file of certificates): the transport's load, TLS's
// setup and the handshake all fall in that exchange. Against the longest frame of a second exchange in the same run.
#include "Comparison.h"

#include "engine/core/Lifetime.h"
#include "engine/http/Http.h"
#include "sandbox/core/Tls.h"

#include <httplib.h>
#include <openssl/ssl.h>

#include <QFile>
#include <QTemporaryFile>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

/// Frames at sixty a second, as the app's loop runs them: the request goes out in the first, and each polls the
/// client and then waits for the next. A frame whose work is longer than its share is as long as that work.
double LongestFrameSeconds(const QString& url)
{
    constexpr auto kFrame = std::chrono::microseconds(16'667);
    std::optional<engine::http::Response> response;
    Clock::duration longest{};
    bool isFirst = true;
    while (!response) {
        const auto start = Clock::now();
        if (std::exchange(isFirst, false))
            engine::http::Send(engine::Forever(), {.url = url}, [&](const auto& done) { response = done; });
        engine::http::Poll();
        std::this_thread::sleep_until(start + kFrame);
        longest = std::max(longest, Clock::now() - start);
    }
    if (!response->Succeeded())
        throw std::runtime_error("the exchange failed: " + response->error.toStdString());
    return std::chrono::duration<double>(longest).count();
}

} // namespace

int main()
try {
    QTemporaryFile trusted;
    if (!trusted.open() || trusted.write(QByteArray::fromStdString(sandbox::tls::Certificate())) < 0 ||
        !trusted.flush())
        throw std::runtime_error("cannot write the peer's certificate");
    engine::http::SetExtraCaFile(trusted.fileName());

    SSL_CTX* const identity = sandbox::tls::Context();
    httplib::SSLServer server(SSL_CTX_get0_certificate(identity), SSL_CTX_get0_privatekey(identity));
    server.Get("/", [](const auto&, auto& reply) { reply.set_content("answered", "text/plain"); });
    const int port = server.bind_to_any_port("127.0.0.1");
    std::jthread serving([&] { server.listen_after_bind(); });
    // Stopped before the thread is joined, also when an exchange fails: the thread ends only with the server.
    const std::unique_ptr<httplib::SSLServer, void (*)(httplib::SSLServer*)> stopping(
        &server, [](httplib::SSLServer* running) { running->stop(); });
    while (!server.is_running())
        std::this_thread::yield();

    const QString url = QString("https://127.0.0.1:%1/").arg(port);
    const double first = LongestFrameSeconds(url);
    const double second = LongestFrameSeconds(url);
    engine::http::Shutdown();
    return bench::Report("first-https-longest-frame", first * 1e3, second * 1e3, "ms", 1.5) ? 0 : 1;
} catch (const std::exception& failure) {
    std::cerr << "bench-first-https: " << failure.what() << '\n';
    return 1;
}

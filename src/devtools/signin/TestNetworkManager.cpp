#include "devtools/signin/TestNetworkManager.h"

#include "engine/core/Log.h"

namespace trelm::devtools {

QString WithoutQuery(const QString& address)
{
    return address.left(address.indexOf('?'));
}

void TestNetworkManager::GetRequest(const QString& url, Callback onSuccess, Callback onError,
                                    const std::optional<engine::http::Headers>& headers, const QString& redirectURL)
{
    engine::log::Info("TestNetworkManager: Sending GET request to: " + WithoutQuery(url));
    engine::http::Request request{.url = url, .headers = headers.value_or(engine::http::Headers{})};
    request.stopAtRedirectTo = redirectURL;
    Send(std::move(request), "GET", std::move(onSuccess), std::move(onError));
}

void TestNetworkManager::PostRequest(const QString& url, const engine::http::Headers& headers, const QString& payload,
                                     Callback onSuccess, Callback onError, const QString& redirectURL)
{
    QString line = "TestNetworkManager: Sending POST JSON request to: " + WithoutQuery(url) + " with headers: ";
    for (const auto& [name, value] : headers)
        line += name + ": " + value + ", ";
    engine::log::Info(line); // the body carries the client secret and the persona code
    engine::http::Request request{.url = url, .headers = headers, .body = payload.toUtf8()};
    request.stopAtRedirectTo = redirectURL;
    Send(std::move(request), "POST", std::move(onSuccess), std::move(onError));
}

void TestNetworkManager::Send(engine::http::Request request, const QString& method, Callback onSuccess,
                              Callback onError)
{
    const QString redirectURL = request.stopAtRedirectTo;
    const bool isPost = request.body.has_value();
    engine::http::Send(this, std::move(request), [=](const engine::http::Response& done) {
        if (!redirectURL.isEmpty()) {
            if (!done.finalUrl.isEmpty() && done.finalUrl.startsWith(redirectURL)) {
                engine::log::Info("TestNetworkManager: Redirected to " + WithoutQuery(done.finalUrl));
                onSuccess(done.finalUrl);
            } else {
                const QString message = QStringLiteral("TestNetworkManager: %1 request did not end at %2. Error: %3")
                                            .arg(method, redirectURL, done.error);
                engine::log::Error(message);
                onError(message);
            }
            return;
        }
        if (done.Succeeded() && done.status >= 200 && done.status < 300) {
            engine::log::Info(QStringLiteral("TestNetworkManager: %1 request succeeded.").arg(method));
            onSuccess(QString::fromUtf8(done.body));
            return;
        }
        const QString error = done.error.isEmpty() ? QStringLiteral("HTTP %1").arg(done.status) : done.error;
        QString message = QStringLiteral("TestNetworkManager: %1 request failed. Error: %2").arg(method, error);
        if (isPost)
            message += " Description : " + QString::fromUtf8(done.body);
        engine::log::Error(message);
        onError(message);
    });
}

} // namespace trelm::devtools

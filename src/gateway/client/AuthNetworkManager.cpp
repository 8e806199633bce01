/*
 * Sends the sign-in's GET and POST requests and turns each response into one of three outcomes:
 * success, error or an offered retry. Both public calls pack the request, its callbacks and the
 * redirect prefix into a Pending, which travels with the response handler, so a retry can go
 * through Send again with nothing lost. Logged addresses are cut at the query.
 */
#include "gateway/client/AuthNetworkManager.h"

#include "engine/core/Log.h"
#include "gateway/client/NetworkManager.h"
#include "shell/ShellHooks.h"

namespace trelm {
namespace {

/// The account service's answers are small; one that takes longer, a byte at a time, ends as a lost connection.
constexpr int kMaxExchangeSeconds = 60;

} // namespace

// For example, "a/b?x=1" gives "a/b"; an address without a question mark comes back whole.
QString WithoutQuery(const QString& address)
{
    const auto query = address.indexOf('?');
    return query < 0 ? address : address.left(query);
}

void AuthNetworkManager::GetRequest(const QString& url, TextCallback onSuccess, TextCallback onError,
                                    const std::optional<Headers>& headers, const QString& redirectURL)
{
    engine::log::Info("[AuthNetworkManager] Sending GET request to: {0}", WithoutQuery(url));
    // The redirect prefix goes in twice: the request stops at it, and the response handler matches
    // the final address against it.
    Send({{.url = url, .headers = headers.value_or(Headers{}), .stopAtRedirectTo = redirectURL},
          std::move(onSuccess),
          std::move(onError),
          redirectURL});
}

void AuthNetworkManager::PostRequest(const QString& url, const std::optional<Headers>& headers, const QString& payload,
                                     TextCallback onSuccess, TextCallback onError, const QString& redirectURL)
{
    // The body is never logged: it carries the client secret and the persona code.
    engine::log::Info("[AuthNetworkManager] Sending POST JSON request to: {0} with headers: {1}", WithoutQuery(url),
                      BuildHeaderString(headers));
    Send({{.url = url,
           .headers = headers.value_or(Headers{}),
           .body = payload.toUtf8(),
           .stopAtRedirectTo = redirectURL},
          std::move(onSuccess),
          std::move(onError),
          redirectURL});
}

QString AuthNetworkManager::BuildHeaderString(const std::optional<Headers>& headers)
{
    // Absent headers give an empty text; a filled one ends in a comma and a space.
    QString text;
    if (headers) {
        for (const auto& [name, value] : *headers)
            text += name + ": " + value + ", ";
    }
    return text;
}

void AuthNetworkManager::Send(Pending pending)
{
    // A copy, because pending moves into the handler below, which still needs the request for its
    // log line and for a retry.
    auto request = pending.request;
    request.totalSeconds = kMaxExchangeSeconds;
    engine::http::Send(this, std::move(request),
                       [this, pending = std::move(pending)](const engine::http::Response& response) {
                           HandleWebRequestResponse(response, pending);
                       });
}

bool AuthNetworkManager::HandleWebRequestResponse(const engine::http::Response& response, const Pending& pending)
{
    using engine::http::Result;
    // Tested before the result, so a captured redirect counts as success whatever result comes
    // with it. The prefix must not be empty, as every address starts with an empty text and a
    // plain reply would be taken for a redirect.
    if (!pending.redirectURL.isEmpty() && !response.finalUrl.isEmpty() &&
        response.finalUrl.startsWith(pending.redirectURL)) {
        engine::log::Info("[AuthNetworkManager] Redirected to {0}", WithoutQuery(response.finalUrl));
        // The caller gets the full address, query included, since the code it waits for is in
        // there.
        if (pending.onSuccess)
            pending.onSuccess(response.finalUrl);
        return false;
    }
    if (response.result == Result::ConnectionError) {
        // Neither callback runs here. The retry holds its own copy of pending, since the reference
        // belongs to the handler of the finished request.
        TriggerConnectionRetry([this, pending] { Send(pending); });
        return true;
    }
    if (response.Succeeded()) {
        // The reply is not logged: it carries tokens and session ids.
        engine::log::Info("[AuthNetworkManager] Request to {0} succeeded", WithoutQuery(pending.request.url));
        if (pending.onSuccess)
            pending.onSuccess(QString::fromUtf8(response.body));
        return false;
    }
    QString message = "[AuthNetworkManager] Request failed. Error: " + response.error;
    // The server's own description, if it sent one, reaches both the log and the caller's onError.
    if (!response.body.isEmpty())
        message += " Description: " + QString::fromUtf8(response.body);
    LogAndInvokeError(message, pending.onError);
    return false;
}

void AuthNetworkManager::TriggerConnectionRetry(std::function<void()> retryAction)
{
    auto retry = [retryAction = std::move(retryAction)] {
        // SetInternetAvailability hides the loading screen before the popup opens, so the retry
        // shows it again.
        CallShell(Hooks().showLoadingScreen, QString("L_LOADING"));
        retryAction();
    };
    // Going through NetworkManager also records the connection as lost and suspends the first data
    // load; without an instance only the popup opens.
    if (auto* network = NetworkManager::Instance())
        network->SetInternetAvailability(false, Guarded(std::move(retry)));
    else
        CallShell(Hooks().openNoInternetPopup, std::function<void()>(Guarded(std::move(retry))));
}

void AuthNetworkManager::LogAndInvokeError(const QString& errorMessage, const TextCallback& onError)
{
    engine::log::Error(errorMessage);
    if (onError)
        onError(errorMessage);
}

} // namespace trelm

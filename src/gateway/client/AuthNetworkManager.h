#pragma once

#include "engine/http/Http.h"
#include "engine/scene/Component.h"
#include "engine/scene/Singleton.h"

namespace trelm {

/// The HTTP client of the sign-in: the account services' requests with the caller's headers, the capture of the
/// redirect that carries a persona code, and the no-internet popup with a retry that sends the same request again.
class AuthNetworkManager : public engine::Component, public engine::Singleton<AuthNetworkManager> {
    Q_OBJECT
    QML_ELEMENT

public:
    using TextCallback = std::function<void(const QString&)>;
    using Headers = engine::http::Headers;

    /// The persona popup listens; the sign-in raises it once a persona code has come.
    static inline engine::Event<> OnPersonaConfirm;

    /// Both return at once. Exactly one callback runs, on the main thread, unless the connection fails: then the
    /// no-internet popup offers to send the request again.
    void GetRequest(const QString& url, TextCallback onSuccess, TextCallback onError,
                    const std::optional<Headers>& headers = {}, const QString& redirectURL = {});
    void PostRequest(const QString& url, const std::optional<Headers>& headers, const QString& payload,
                     TextCallback onSuccess, TextCallback onError, const QString& redirectURL = {});

    /// Every pair as "name: value, ", for the log.
    static QString BuildHeaderString(const std::optional<Headers>& headers);

protected:
    void Awake() override { WakeSingleton(); }
    void OnDestroy() override { ForgetSingleton(); }

private:
    struct Pending {
        engine::http::Request request;
        TextCallback onSuccess;
        TextCallback onError;
        QString redirectURL;
    };

    void Send(Pending pending);
    /// True when a connection retry was offered.
    bool HandleWebRequestResponse(const engine::http::Response& response, const Pending& pending);
    void TriggerConnectionRetry(std::function<void()> retryAction);
    static void LogAndInvokeError(const QString& errorMessage, const TextCallback& onError);
};

/// The address up to its query, which may carry a token.
QString WithoutQuery(const QString& address);

} // namespace trelm

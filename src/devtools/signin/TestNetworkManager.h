#pragma once

#include "engine/http/Http.h"
#include "engine/scene/Component.h"
#include "engine/scene/Singleton.h"

#include <functional>
#include <optional>

namespace trelm::devtools {

/// Runs the test sign-in's requests and can stop at the redirect to the sign-in callback address. Exactly one of the
/// two callbacks runs for each request, in the frame loop; a request still running when the component ends is
/// cancelled, and then neither runs.
class TestNetworkManager : public engine::Component, public engine::Singleton<TestNetworkManager> {
    Q_OBJECT
    QML_ELEMENT

public:
    using Callback = std::function<void(const QString&)>;

    explicit TestNetworkManager(QQuickItem* parent = nullptr) : engine::Component(parent) {}

    /// With a redirect address the request succeeds with the address it was sent to when that starts with it.
    void GetRequest(const QString& url, Callback onSuccess, Callback onError,
                    const std::optional<engine::http::Headers>& headers = std::nullopt,
                    const QString& redirectURL = {});
    void PostRequest(const QString& url, const engine::http::Headers& headers, const QString& payload,
                     Callback onSuccess, Callback onError, const QString& redirectURL = {});

protected:
    void Awake() override { WakeSingleton(); }

private:
    void Send(engine::http::Request request, const QString& method, Callback onSuccess, Callback onError);
};

/// The address without its query, which may carry a token.
QString WithoutQuery(const QString& address);

} // namespace trelm::devtools

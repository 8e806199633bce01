#pragma once

#include "engine/app/Application.h"
#include "gateway/client/AuthNetworkManager.h"
#include "gateway/client/NetworkManager.h"
#include "gateway/remote/PyreManager.h"
#include "gateway/signin/AuthenticationManager.h"
#include "sandbox/Server.h"
#include "shell/ShellHooks.h"
#include "support/Browser.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace trelm::testing {

/// What the gateway asked of the shell.
struct ShellRecord {
    std::vector<GenericPopupRequest> popups;
    int noInternetPopups = 0;
    bool noInternetOnTop = false;
    std::function<void()> retry;
    std::vector<std::pair<QString, ToastType>> toasts;
    std::vector<ExitToRootReason> exits;
    bool loading = false;
    std::vector<int> timers;
    bool remoteServicesReady = false;
};

/// The real managers in a scene, signing in with the SDK's stand-ins against a sandbox of their own, in a fresh
/// profile, on the stepped clock. The log is kept.
class GatewayTest : public ::testing::Test {
protected:
    using STATE = AuthenticationManager::STATE;

    GatewayTest();
    ~GatewayTest() override;

    /// Makes the managers as the app's first scene does, and starts the sign-in manager.
    void StartApp();
    /// Ends the managers, saving what a quit saves, as the end of a run.
    void QuitApp();

    /// Steps frames, giving requests real time, until the condition holds; fails the test after the bound.
    bool RunUntil(const std::function<bool()>& condition, double realSeconds = 20);
    /// Steps the clock by whole seconds, one frame a second.
    void Advance(double seconds);

    /// Plays the player at the sign-in page that the browser was sent to.
    void ChooseOnThePage(const std::string& linkId);
    /// An interactive sign-in with that account, choosing the persona at that position when asked; waits for the
    /// first data of the session.
    void SignInWith(const std::string& accountLink = "account-full", std::size_t persona = 0);

    /// An interactive sign-in with the full account and its first persona, to its end either way.
    void AttemptSignIn();
    /// Started and signed in, with the session's first data in.
    void StartSignedIn();
    /// Frames until no request is in flight.
    void Settle();

    NetworkManager& Network() { return *NetworkManager::Instance(); }
    AuthenticationManager& Auth() { return *Network().GetAuthenticationManager(); }
    STATE State() { return Auth().AuthState(); }

    /// Every line that the log, the analytics and crash sinks and the request log export received.
    std::string EverythingSaid();
    std::string Log() const { return m_log.join("\n").toStdString(); }

    QTemporaryDir profile;
    std::unique_ptr<sandbox::Server> server = std::make_unique<sandbox::Server>();
    support::Browser browser;
    std::unique_ptr<engine::Application> application;
    QQuickItem* scene = nullptr;
    ShellRecord shell;
    std::vector<bool> serverInitialized;
    int personaRequests = 0;
    int sessionExpiries = 0;

private:
    QObject m_owner;
    QStringList m_log;
};

} // namespace trelm::testing

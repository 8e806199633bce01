/*
 * Walks the sign-in service through a full cycle: login, logout, anonymous login, logout, quit.
 * Update picks the next call from AuthExampleState, and each call first moves to an in-progress
 * state in which Update starts nothing, until the callback moves the state on. A failure at any
 * step leads to ERROR, which quits with the failure code. Start has to come first, because
 * PerformLogin needs both the hub and the browser provider.
 */
#include "devtools/samples/AuthenticationServiceExample.h"

#include "devtools/settings/DevSettings.h"
#include "engine/core/FrameDemand.h"

namespace trelm::devtools {

using velk::foundation::Error;

AuthenticationServiceExample::AuthenticationServiceExample(QQuickItem* parent)
    : SampleScreen("AuthenticationServiceExample", parent)
{
    // Later names come with Move; the starting one has to be set by hand.
    SetStateName(engine::EnumName(AuthExampleState));
}

void AuthenticationServiceExample::Start()
{
    // The provider is created from Hub, so the SDK has to be started before it.
    StartSdk(DemoConfig::CLIENT_ID, "DEV", "dev");
    BrowserProvider = velk::browserprovider::SystemBrowserProvider::create(Hub);
}

void AuthenticationServiceExample::Update()
{
    engine::frames::Request(); // a sample steps through its sequence a frame at a time, until it quits
    switch (AuthExampleState) {
    case State::START:
    case State::TESSEL_CONNECT_DONE:
        PerformLogin();
        break;
    // Both logins lead to the same method; PerformLogout reads the state to learn which of the two
    // logouts it is.
    case State::LOGIN_COMPLETE:
    case State::SPECIAL_LOGIN_COMPLETE:
        PerformLogout();
        break;
    case State::LOGOUT_BEFORE_SPECIAL_LOGIN_DONE:
        PerformAnonymousLogin();
        break;
    case State::DONE:
        Quit(kSucceeded);
        break;
    case State::ERROR:
        Quit(kFailed);
        break;
    // The in-progress states land here: their call is already out, and acting again would issue it
    // twice.
    default:
        break;
    }
    // Runs whatever the state, so the SDK is pumped while a call is in flight too.
    PumpSdk();
}

void AuthenticationServiceExample::OnDestroy()
{
    // Users go before what they use: the service was given the provider, and both were created
    // from Hub.
    AuthService.reset();
    BrowserProvider.reset();
    ReleaseHub();
}

// Builds the callback that both logins share. The lambda copies operation and done, since it runs
// after this method has returned. With "Login" and LOGIN_COMPLETE, a successful response logs
// "AuthenticationService Login succeeded" after the prefix and moves to LOGIN_COMPLETE, which
// makes the next Update log out.
AuthenticationServiceExample::Service::ResponseCallback AuthenticationServiceExample::Outcome(const QString& operation,
                                                                                              State done)
{
    return {Guarded([this, operation, done](velk::Maybe<Service::Response> response, velk::Maybe<Error> error) {
                const QString line = Prefix() + "AuthenticationService " + operation;
                // An error outranks a response that comes with it. With no error, only a response
                // whose success is true counts; an empty response or a false flag ends in ERROR as
                // unknown.
                if (error) {
                    Fail(Failure(line + " failed. ", *error));
                    Move(State::ERROR);
                } else if (response && response->success) {
                    Info(line + " succeeded");
                    Move(done);
                } else {
                    Fail(line + " failed (unknown error)");
                    Move(State::ERROR);
                }
            }),
            DemoConfig::TEST_CALLBACK_GROUP};
}

void AuthenticationServiceExample::PerformLogin()
{
    // Moving before the call keeps the next frame from starting a second login, and lets a
    // callback's own move be the later one.
    Move(State::LOGIN_IN_PROGRESS);
    AuthService = Service::createService(Hub);
    const DemoClient client = DevSettings::Get().SecretsOf(DemoConfig::CLIENT_ID);
    // One pair of secrets fills both the prod and the int fields below, so the client has the same
    // secrets whichever pair is read.
    const auto secret = ToSdk(client.ClientSecret), crypt = ToSdk(client.CryptSecret);
    if (const auto error = AuthService->initialize(Service::Configuration{.clientId = DemoConfig::CLIENT_ID,
                                                                          .prodClientSecret = secret,
                                                                          .prodCryptSecret = crypt,
                                                                          .intClientSecret = secret,
                                                                          .intCryptSecret = crypt,
                                                                          .locale = DemoConfig::LOCALE,
                                                                          .redirectUrl = DemoConfig::REDIRECT_URL,
                                                                          .browserProvider = BrowserProvider})) {
        // Its code alone: the reason may quote the configuration.
        Fail(Prefix() + QStringLiteral("Error initializing AuthService: %1").arg(error->code));
        // No login has been issued, so no callback will come; without this move Update would wait
        // in LOGIN_IN_PROGRESS for good.
        Move(State::ERROR);
        return;
    }
    Info(Prefix() + "AuthenticationService Logging in.");
    AuthService->login(Service::LoginRequest{.userIndex = DemoConfig::USER_INDEX,
                                             .scope = "",
                                             .dateOfBirth = "1991-04-14",
                                             .languageCode = "en",
                                             .countryCode = "CA",
                                             .guestMode = false},
                       Outcome("Login", State::LOGIN_COMPLETE));
}

void AuthenticationServiceExample::PerformLogout()
{
    // Has to be read before Move overwrites the state. LOGIN_COMPLETE means the first logout, with
    // the guest login still ahead; SPECIAL_LOGIN_COMPLETE means the last one.
    const bool beforeGuest = AuthExampleState == State::LOGIN_COMPLETE;
    Move(beforeGuest ? State::LOGOUT_BEFORE_SPECIAL_LOGIN_IN_PROGRESS : State::LOGOUT_IN_PROGRESS);
    Info(Prefix() + "AuthenticationService Performing logout");
    AuthService->logout(DemoConfig::USER_INDEX,
                        {Guarded([this](velk::Maybe<Service::Response> response, velk::Maybe<Error> error) {
                             const QString line = Prefix() + "AuthenticationService logout";
                             if (error) {
                                 Fail(Failure(line + " failed. ", *error));
                                 Move(State::ERROR);
                             } else if (response && response->success) {
                                 Info(line + " succeeded");
                                 // The in-progress state chosen above still tells the two logouts
                                 // apart, so nothing may change it while the call is out. The
                                 // first logout goes on to the anonymous login, the second ends
                                 // the run.
                                 if (AuthExampleState == State::LOGOUT_BEFORE_SPECIAL_LOGIN_IN_PROGRESS) {
                                     Move(State::LOGOUT_BEFORE_SPECIAL_LOGIN_DONE);
                                 } else {
                                     Move(State::DONE);
                                     Info(Prefix() + "Demo completed successfully.");
                                 }
                             } else {
                                 Fail(line + " failed (unknown error)");
                                 Move(State::ERROR);
                             }
                         }),
                         DemoConfig::TEST_CALLBACK_GROUP});
}

void AuthenticationServiceExample::PerformAnonymousLogin()
{
    // Reached only after a login and a logout have succeeded, so AuthService exists and is already
    // initialized; it is used again as it is.
    Move(State::SPECIAL_LOGIN_IN_PROGRESS);
    Info(Prefix() + "AuthenticationService Performing anonymous login");
    AuthService->loginAnonymous(Service::LoginAnonymousRequest{.userIndex = DemoConfig::USER_INDEX,
                                                               .dateOfBirth = "1991-04-14",
                                                               .languageCode = "en",
                                                               .countryCode = "CA"},
                                Outcome("loginAnonymous", State::SPECIAL_LOGIN_COMPLETE));
}

} // namespace trelm::devtools

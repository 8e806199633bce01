/*
 * Keeps the state of one sign-in cycle and the SDK objects that must live across its frames. The
 * lifecycle overrides drive the cycle, the Perform methods start its calls, and Outcome supplies
 * the callback that carries either login to its next state.
 */
#pragma once

#include "devtools/samples/SampleScreen.h"
#include "sdk/authentication/AuthenticationService.h"
#include "sdk/authentication/BrowserProvider.h"

namespace trelm::devtools {

/// Signs in through the sign-in service in the browser, out, in again as a guest, and out; then quits.
class AuthenticationServiceExample : public trelm::devtools::SampleScreen {
    Q_OBJECT
    QML_ELEMENT

public:
    // A name ending in IN_PROGRESS is a wait for a callback; Update acts on the others.
    // SPECIAL_LOGIN is the guest login, and each of the two logouts has its own waiting state.
    NAMED_MEMBER_ENUM(State, START, TESSEL_CONNECT_IN_PROGRESS, TESSEL_CONNECT_DONE, LOGIN_IN_PROGRESS, LOGIN_COMPLETE,
                      LOGOUT_BEFORE_SPECIAL_LOGIN_IN_PROGRESS, LOGOUT_BEFORE_SPECIAL_LOGIN_DONE,
                      SPECIAL_LOGIN_IN_PROGRESS, SPECIAL_LOGIN_COMPLETE, LOGOUT_IN_PROGRESS, DONE, ERROR);

    struct DemoConfig {
        static constexpr const char* CLIENT_ID = "TTJM_OCE_OSHZ_EZ_QG_AWKJDL";
        // The part after the scheme repeats CLIENT_ID, so the two must change together.
        static constexpr const char* REDIRECT_URL = "kivologin://TTJM_OCE_OSHZ_EZ_QG_AWKJDL";
        static constexpr const char* LOCALE = "en_US";
        static constexpr std::uint32_t TEST_CALLBACK_GROUP = 1337;
        static constexpr std::uint32_t USER_INDEX = 0;
    };

    explicit AuthenticationServiceExample(QQuickItem* parent = nullptr);

    State AuthExampleState = State::START;
    std::shared_ptr<velk::browserprovider::IBrowserProvider> BrowserProvider;
    std::shared_ptr<velk::authentication::AuthenticationService> AuthService;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    using Service = velk::authentication::AuthenticationService;

    // Ties the base's Move to this sample's state field.
    void Move(State to) { SampleScreen::Move(AuthExampleState, to); }
    void PerformLogin();
    void PerformLogout();
    void PerformAnonymousLogin();
    /// A sign-in's outcome: `done` on success, `ERROR` otherwise, each with its line.
    Service::ResponseCallback Outcome(const QString& operation, State done);
};

} // namespace trelm::devtools

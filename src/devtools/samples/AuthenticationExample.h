#pragma once

#include "devtools/samples/SampleScreen.h"
#include "engine/core/FrameDemand.h"
#include "sdk/authentication/ID21AuthService.h"

namespace trelm::devtools {

/// Signs user slot 0 in through the second-generation sign-in service, then quits: 0 when done, -1 after an error.
/// The SDK's sample runs it with the demo client; the app's copy with the app's client.
class AuthenticationExample : public trelm::devtools::SampleScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a base")

public:
    NAMED_MEMBER_ENUM(State, START, TESSEL_CONNECT_IN_PROGRESS, TESSEL_CONNECT_DONE, LOGIN_IN_PROGRESS, DONE, ERROR);

    State AuthExampleState = State::START;
    std::shared_ptr<velk::authentication::ID21AuthService> ID21AuthService;

    /// Done and ready, or failed.
    virtual bool IsDone() const;
    virtual bool HasError() const { return AuthExampleState == State::ERROR; }
    void SetDontQuitOnFinished() { _quitOnFinished = false; }

protected:
    struct Client {
        std::string id;
        QString secret;
        QString cryptSecret;
    };

    AuthenticationExample(const char* name, Client client, QQuickItem* parent);

    void Start() override { StartStep(); }
    // A sample steps through its sequence a frame at a time, until it quits.
    void Update() override
    {
        engine::frames::Request();
        FrameStep();
    }
    void OnDestroy() override { Teardown(); }

    virtual void StartStep();
    virtual void FrameStep();
    virtual void Teardown();

    /// Acts on the state, before the pump.
    void ActOnState();
    void PerformID21Authentication();
    void QuitWhenFinished();

    bool _quitOnFinished = true;

private:
    void Move(State to) { SampleScreen::Move(AuthExampleState, to); }

    Client m_client;
    velk::authentication::ID21AuthService::ConflictCallback m_conflictCallback;
};

/// The SDK's sample, with the demo client.
class VelkAuthenticationExample : public trelm::devtools::AuthenticationExample {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit VelkAuthenticationExample(QQuickItem* parent = nullptr);

protected:
    VelkAuthenticationExample(const char* name, QQuickItem* parent);
};

} // namespace trelm::devtools

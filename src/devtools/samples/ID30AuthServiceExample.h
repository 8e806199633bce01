#pragma once

#include "devtools/samples/SampleScreen.h"
#include "engine/core/FrameDemand.h"
#include "sdk/authentication/BrowserProvider.h"
#include "sdk/authentication/ID30AuthService.h"

namespace trelm::devtools {

/// Signs in silently through the third-generation service, then with the account in the browser while the user is
/// still a guest; then quits, unless told not to.
class ID30AuthServiceExample : public trelm::devtools::SampleScreen {
    Q_OBJECT
    QML_ELEMENT

public:
    NAMED_MEMBER_ENUM(State, START, TESSEL_CONNECT_IN_PROGRESS, TESSEL_CONNECT_DONE, LOGIN_SILENT_IN_PROGRESS,
                      LOGIN_SILENT_DONE, LOGIN_KIVO_IN_PROGRESS, LOGIN_KIVO_DONE, DONE, ERROR);

    static constexpr const char* CLIENT_ID = "WHAU_ZTB_PHQX_NG41_ZO_ES_UAWNYZ";

    explicit ID30AuthServiceExample(QQuickItem* parent = nullptr);

    State AuthExampleState = State::START;
    bool QuitOnFinish = true;
    std::shared_ptr<velk::browserprovider::IBrowserProvider> BrowserProvider;
    std::shared_ptr<velk::authentication::ID30AuthService> AuthService;

    virtual bool IsDone() const;
    void SetDontQuitOnFinished() { QuitOnFinish = false; }

protected:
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

private:
    using Service = velk::authentication::ID30AuthService;

    void Move(State to) { SampleScreen::Move(AuthExampleState, to); }
    void CreateService();
    void LoginSilent();
    void LoginKivo();
    Service::ResponseCallback Outcome(const QString& operation, State done);
};

} // namespace trelm::devtools

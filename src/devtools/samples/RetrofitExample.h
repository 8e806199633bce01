#pragma once

#include "devtools/samples/SampleScreen.h"
#include "sdk/authentication/ID21RetrofitService.h"

namespace trelm::devtools {

/// Signs in through the retrofit service with a game token, unlinks the account of another, then quits.
class RetrofitExample : public trelm::devtools::SampleScreen {
    Q_OBJECT
    QML_ELEMENT

public:
    NAMED_MEMBER_ENUM(State, START, LOGIN, UNLINK, DONE, ERROR);

    static constexpr const char* CLIENT_ID = "CNQR_GEO_IHOPXPKW_NJOA_RE_QYUPSJ";

    explicit RetrofitExample(QQuickItem* parent = nullptr);

    State _authExampleState = State::START;
    std::shared_ptr<velk::authentication::ID21RetrofitService> _retrofitService;

    virtual bool IsDone() const { return _authExampleState == State::DONE; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    using Service = velk::authentication::ID21RetrofitService;

    void Move(State to) { SampleScreen::Move(_authExampleState, to); }
    void Initialize();
    void RetrofitLogin();
    void RetrofitUnlink();
    /// Runs `next` when the step succeeded; ends in `ERROR` with the line otherwise.
    Service::AuthCallback Outcome(QString failed, std::function<void()> next);
};

} // namespace trelm::devtools

#pragma once

#include "devtools/samples/AuthenticationExample.h"
#include "sdk/authentication/KivoAuthService.h"

namespace trelm::devtools {

/// After the sign-in sample: registers the sample e-mail with the account service, has a code sent to it, and signs
/// in with a dummy code, which the service is expected to refuse.
class KivoAuthExample : public trelm::devtools::VelkAuthenticationExample {
    Q_OBJECT
    QML_ELEMENT

public:
    NAMED_MEMBER_ENUM(KivoState, START, INIT_IN_PROGRESS, INIT_COMPLETE, GET_CODE_IN_PROGRESS, GET_CODE_COMPLETE,
                      LOGIN_IN_PROGRESS, DONE, ERROR);

    static constexpr std::uint32_t USER_INDEX = 0;
    /// The refusal that a dummy code meets.
    static constexpr std::uint32_t kWrongCode = 3;

    explicit KivoAuthExample(QQuickItem* parent = nullptr);

    KivoState _authExampleState = KivoState::START;
    std::shared_ptr<velk::authentication::KivoAuthService> _kivoAuthService;

protected:
    void StartStep() override;
    void FrameStep() override;
    void Teardown() override;

private:
    void Move(KivoState to) { SampleScreen::Move(_authExampleState, to); }
    void Initialize();
    void Register();
    void SendCode();
    void KivoAuthenticatorLogin();
    /// The step's outcome: an error ends the sample, success moves it on.
    velk::authentication::KivoAuthService::ErrorCallback Step(QString failed, QString succeeded, KivoState next);

    std::string USER_EMAIL;
};

} // namespace trelm::devtools

/*
 * Extends the sign-in sample with a second state machine for an age check: _state advances apart
 * from the inherited AuthExampleState, and the three step overrides hook the check into the base's
 * start, frame and destroy calls.
 */
#pragma once

#include "devtools/samples/AuthenticationExample.h"
#include "sdk/authentication/AgeComplianceService.h"

namespace trelm::devtools {

/// After the sign-in sample: checks whether user slot 0 is underage where they live.
class AgeComplianceExample : public trelm::devtools::VelkAuthenticationExample {
    Q_OBJECT
    QML_ELEMENT

public:
    NAMED_MEMBER_ENUM(AgeState, START, INIT_IN_PROGRESS, INIT_DONE, CHECK_IN_PROGRESS, CHECK_DONE, ERROR);

    explicit AgeComplianceExample(QQuickItem* parent = nullptr);

    AgeState _state = AgeState::START;
    std::shared_ptr<velk::authentication::AgeComplianceService> m_ageComplianceService;

protected:
    void StartStep() override;
    void FrameStep() override;
    void Teardown() override;

private:
    // Hides the base's Move, so a transition made here changes _state and leaves AuthExampleState
    // alone.
    void Move(AgeState to) { SampleScreen::Move(_state, to); }
    void Initialize();
    void Check();
};

} // namespace trelm::devtools

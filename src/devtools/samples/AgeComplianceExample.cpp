/*
 * Runs an age check on top of the sign-in sample, as a state machine advanced once per frame step.
 * When the inherited sign-in is done, the service is created and initialized, then asked for the
 * age check, and the sample quits with success or failure. Callbacks only record the new state and
 * log; the following frame step acts on it.
 */
#include "devtools/samples/AgeComplianceExample.h"

namespace trelm::devtools {

using velk::authentication::AgeComplianceService;
using velk::foundation::Error;

AgeComplianceExample::AgeComplianceExample(QQuickItem* parent)
    : VelkAuthenticationExample("AgeComplianceExample", parent)
{
}

void AgeComplianceExample::StartStep()
{
    // Asked for before the inherited step starts, because the age check still has to run once the
    // sign-in is done.
    SetDontQuitOnFinished();
    VelkAuthenticationExample::StartStep();
}

void AgeComplianceExample::FrameStep()
{
    VelkAuthenticationExample::FrameStep();
    switch (_state) {
    case AgeState::START:
        if (IsDone())
            Initialize();
        break;
    case AgeState::INIT_DONE:
        Check();
        break;
    case AgeState::CHECK_DONE:
        // A completed check counts as success whether or not the user is under age; that answer is
        // only logged.
        Quit(kSucceeded);
        break;
    case AgeState::ERROR:
        Quit(kFailed);
        break;
    // The in-progress states land here and wait for their callback to move them on.
    default:
        break;
    }
}

void AgeComplianceExample::Teardown()
{
    // Released before the inherited teardown, since the service was created from `Hub`.
    m_ageComplianceService.reset();
    VelkAuthenticationExample::Teardown();
}

void AgeComplianceExample::Initialize()
{
    // The state changes before the call, so the next frame step does not initialize again and a
    // callback that runs at once is not overwritten.
    Move(AgeState::INIT_IN_PROGRESS);
    m_ageComplianceService = AgeComplianceService::createService(Hub);
    Info(Prefix() + "initializing.");
    m_ageComplianceService->initialize({Guarded([this](velk::Maybe<Error> error) {
                                            if (error) {
                                                Fail(Prefix() + "initialize failed: " + CodeAndReason(*error));
                                                Move(AgeState::ERROR);
                                                return;
                                            }
                                            Move(AgeState::INIT_DONE);
                                            Info(Prefix() + "initialize succeeded");
                                        }),
                                        kCallbackGroup});
}

void AgeComplianceExample::Check()
{
    Move(AgeState::CHECK_IN_PROGRESS);
    Info(Prefix() + "checking.");
    m_ageComplianceService->checkAgeCompliance(
        0,
        {Guarded([this](std::shared_ptr<AgeComplianceService::AgeComplianceResponse> answer, velk::Maybe<Error> error) {
             // Failure is assumed first: an error and a reply without data both leave this state,
             // and only a reply with data replaces it with CHECK_DONE.
             Move(AgeState::ERROR);
             if (error) {
                 Fail(Prefix() + "checkAgeCompliance failed: " + CodeAndReason(*error));
             } else if (answer) {
                 Move(AgeState::CHECK_DONE);
                 Info(Prefix() + "checkAgeCompliance succeeded.");
                 Info(Prefix() + "isUnderAge=" + (answer->isUnderage() ? "True" : "False"));
                 Info(Prefix() + "Demo completed successfully.");
             } else {
                 Fail(Prefix() + "checkAgeCompliance succeeded but no response data.");
             }
         }),
         kCallbackGroup});
}

} // namespace trelm::devtools

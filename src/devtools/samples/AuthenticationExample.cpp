/*
 * Drives one sign-in for user slot 0 as a small state machine. StartStep starts the SDK; each
 * frame then acts on the state, pumps the SDK and checks whether to quit. START leads to a single
 * login call, whose callback moves the state to DONE or ERROR, and QuitWhenFinished turns either
 * one into an exit code.
 */
#include "devtools/samples/AuthenticationExample.h"

#include "devtools/settings/DevSettings.h"
#include "engine/app/Device.h"
#include "sdk/foundation/IdentityService.h"

namespace trelm::devtools {

using velk::authentication::ID21AuthService;
using Status = velk::foundation::IIdentityService::Status;

namespace {

// Its own lines keep this name in the samples that build on it.
const QString kPrefix = QStringLiteral("[AuthenticationExample] ");

} // namespace

AuthenticationExample::AuthenticationExample(const char* name, Client client, QQuickItem* parent)
    : SampleScreen(name, parent), m_client(std::move(client))
{
    // The first state is a field default that passes through no Move, so its name is set here.
    SetStateName(engine::EnumName(AuthExampleState));
}

bool AuthenticationExample::IsDone() const
{
    // True means finished, not succeeded; HasError tells the two apart.
    if (AuthExampleState == State::ERROR)
        return true;
    // DONE alone is not enough: slot 0 must also read READY, so a sample that waits on this may go
    // on waiting for some frames after the login callback.
    return AuthExampleState == State::DONE && Hub && Hub->getIdentityService()->getStatus(0) == Status::READY;
}

void AuthenticationExample::StartStep()
{
    StartSdk(m_client.id);
}

void AuthenticationExample::FrameStep()
{
    ActOnState();
    PumpSdk();
    QuitWhenFinished();
}

void AuthenticationExample::Teardown()
{
    // The service was created from Hub, so it is let go first.
    ID21AuthService.reset();
    ReleaseHub();
}

void AuthenticationExample::ActOnState()
{
    // Each path through the call leaves START, so the login is issued once and later frames wait
    // for its outcome.
    if (AuthExampleState == State::START)
        PerformID21Authentication();
}

void AuthenticationExample::QuitWhenFinished()
{
    // With quitting off, the state rests at DONE or ERROR and a derived sample chooses when to
    // end.
    if (!_quitOnFinished)
        return;
    if (AuthExampleState == State::DONE)
        Quit(kSucceeded);
    else if (AuthExampleState == State::ERROR)
        Quit(kFailed);
}

void AuthenticationExample::PerformID21Authentication()
{
    engine::Device::Get().StartNativeIo();
    ID21AuthService = ID21AuthService::createService(Hub);
    // A persona conflict is cancelled rather than resolved, and an empty resolver is ignored.
    m_conflictCallback = {[](std::shared_ptr<ID21AuthService::PersonaConflictResolver> resolver) {
                              if (resolver)
                                  resolver->cancelConflictResolution();
                          },
                          kCallbackGroup};
    // A returned value means failure, so the run ends in ERROR before any login is tried.
    if (const auto error = ID21AuthService->initialize(m_client.id, ToSdk(m_client.secret), ToSdk(m_client.cryptSecret),
                                                       m_conflictCallback)) {
        Fail(kPrefix + QStringLiteral("Error initializing ID21AuthService: %1").arg(error->code));
        Move(State::ERROR);
        return;
    }
    Info(kPrefix + "ID21AuthService Logging in.");
    ID21AuthService->login(
        ID21AuthService::LoginRequest{.userIndex = 0, .dateOfBirth = "1995-04-26", .languageCode = "en"},
        {Guarded(
             [this](velk::Maybe<ID21AuthService::LoginResponse> response, velk::Maybe<velk::foundation::Error> error) {
                 // The error is looked at first. A response whose status is false, or no response
                 // at all, falls through to the unknown error below.
                 if (error) {
                     Fail(Failure(kPrefix + "ID21AuthService Login failed. ", *error));
                     Move(State::ERROR);
                 } else if (response && response->status) {
                     Info(kPrefix + "ID21AuthService Login succeeded");
                     Info(kPrefix +
                          "ID21AuthService Access Token: " + Masked(Hub->getIdentityService()->getAccessToken(0)));
                     Move(State::DONE);
                     Info(kPrefix + "Demo completed successfully.");
                 } else {
                     Fail(kPrefix + "ID21AuthService Login failed (unknown error)");
                     Move(State::ERROR);
                 }
             }),
         kCallbackGroup});
    Move(State::LOGIN_IN_PROGRESS);
}

VelkAuthenticationExample::VelkAuthenticationExample(QQuickItem* parent)
    : VelkAuthenticationExample("AuthenticationExample", parent)
{
}

// The secrets are looked up by the id that signs in, so the three literals must change together.
VelkAuthenticationExample::VelkAuthenticationExample(const char* name, QQuickItem* parent)
    : AuthenticationExample(name,
                            {"VELK_SDK_DEMO_GP_CLIENT",
                             DevSettings::Get().SecretsOf("VELK_SDK_DEMO_GP_CLIENT").ClientSecret,
                             DevSettings::Get().SecretsOf("VELK_SDK_DEMO_GP_CLIENT").CryptSecret},
                            parent)
{
}

} // namespace trelm::devtools

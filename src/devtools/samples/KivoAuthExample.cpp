/*
 * Adds an email registration flow on top of the base sign-in. Two state machines run side by side:
 * the base's AuthExampleState, stepped first in each frame, and _authExampleState, which stays at
 * START until IsDone is true. The flow then initializes its service, registers the user, sends a
 * code and logs in with one, with callbacks setting the state that FrameStep acts on next. The
 * service is built from the registry of ID21AuthService, so the base must have created that first.
 */
#include "devtools/samples/KivoAuthExample.h"

#include "devtools/settings/DevSettings.h"

namespace trelm::devtools {

using velk::authentication::KivoAuthService;
using velk::foundation::Error;

// The address is read from the settings once, so registering, sending the code and logging in all
// use the same one.
KivoAuthExample::KivoAuthExample(QQuickItem* parent)
    : VelkAuthenticationExample("KivoAuthExample", parent), USER_EMAIL(ToSdk(DevSettings::Get().Values().SampleEmail))
{
}

void KivoAuthExample::StartStep()
{
    // Otherwise the base would quit as soon as its own login reached DONE, before the email flow
    // could run.
    SetDontQuitOnFinished();
    VelkAuthenticationExample::StartStep();
}

void KivoAuthExample::FrameStep()
{
    // The base pumps the SDK in here, so a state set during that pump is acted on by the switch in
    // the same frame.
    VelkAuthenticationExample::FrameStep();
    switch (_authExampleState) {
    case KivoState::START:
        // Asked again each frame until true; Initialize then leaves START at once, so it runs a
        // single time.
        if (IsDone())
            Initialize();
        break;
    case KivoState::INIT_COMPLETE:
        SendCode();
        break;
    case KivoState::GET_CODE_COMPLETE:
        KivoAuthenticatorLogin();
        break;
    case KivoState::DONE:
        Quit(kSucceeded);
        break;
    case KivoState::ERROR:
        Quit(kFailed);
        break;
    default:
        break;
    }
}

void KivoAuthExample::Teardown()
{
    // Built from the registry of ID21AuthService, so it goes before the base resets that service.
    _kivoAuthService.reset();
    VelkAuthenticationExample::Teardown();
}

// Builds the callback for steps that report nothing but an error, where no error means success.
// The texts and next are captured by value, because the callback outlives this call. For SendCode,
// no error moves to GET_CODE_COMPLETE, and FrameStep answers with KivoAuthenticatorLogin; an error
// moves to ERROR, and FrameStep quits with the failure code.
KivoAuthService::ErrorCallback KivoAuthExample::Step(QString failed, QString succeeded, KivoState next)
{
    return {Guarded([this, failed, succeeded, next](velk::Maybe<Error> error) {
                if (error) {
                    Fail(Failure(Prefix() + failed, *error));
                    Move(KivoState::ERROR);
                    return;
                }
                Info(Prefix() + succeeded);
                Move(next);
            }),
            kCallbackGroup};
}

void KivoAuthExample::Initialize()
{
    Move(KivoState::INIT_IN_PROGRESS);
    _kivoAuthService = KivoAuthService::createService(ID21AuthService->getRegistry());
    Info(Prefix() + "initializing.");
    const DemoClient client = DevSettings::Get().SecretsOf("VELK_SDK_DEMO_GP_CLIENT");
    if (const auto error = _kivoAuthService->initialize("VELK_SDK_DEMO_GP_CLIENT", ToSdk(client.ClientSecret),
                                                        ToSdk(client.CryptSecret), USER_INDEX)) {
        Fail(Prefix() + "initialize() returned error: " + CodeAndReason(*error));
        Move(KivoState::ERROR);
        return;
    }
    // Chained directly, not through FrameStep: the state stays INIT_IN_PROGRESS until the
    // registration callback sets INIT_COMPLETE.
    Register();
}

void KivoAuthExample::Register()
{
    Info(Prefix() + "KivoAuthService Registering user.");
    _kivoAuthService->registerUser(KivoAuthService::EmailRegisterRequest{.userIndex = USER_INDEX,
                                                                         .email = USER_EMAIL,
                                                                         .dateOfBirth = "1991-04-14",
                                                                         .languageCode = "EN",
                                                                         .countryCode = "US"},
                                   Step("KivoAuthService Register user failed. ",
                                        "KivoAuthService Register user succeeded", KivoState::INIT_COMPLETE));
}

void KivoAuthExample::SendCode()
{
    // Leaves INIT_COMPLETE before the call, so the next frame does not send another code.
    Move(KivoState::GET_CODE_IN_PROGRESS);
    Info(Prefix() + "KivoAuthService Sending code to user.");
    _kivoAuthService->resendRegistrationCode(
        KivoAuthService::EmailResendCodeRequest{.userIndex = USER_INDEX, .email = USER_EMAIL},
        Step("KivoAuthService Failed to send code to user. ", "KivoAuthService send code to user succeeded.",
             KivoState::GET_CODE_COMPLETE));
}

void KivoAuthExample::KivoAuthenticatorLogin()
{
    Move(KivoState::LOGIN_IN_PROGRESS);
    Info(Prefix() + "KivoAuthService login user.");
    _kivoAuthService->login(
        KivoAuthService::EmailCodeLoginRequest{.userIndex = USER_INDEX,
                                               .email = USER_EMAIL,
                                               .registrationCode = ToSdk(DevSettings::Get().Values().DummyCode)},
        {Guarded([this](velk::Maybe<Error> error) {
             // The code from the settings is a dummy, so kWrongCode is the expected answer and
             // counts as a pass. Only other errors end in ERROR.
             if (error && error->code != kWrongCode) {
                 Fail(Failure(Prefix() + "KivoAuthService Failed to authenticate. ", *error));
                 Move(KivoState::ERROR);
                 return;
             }
             // An error that gets this far can only be kWrongCode; with or without it the run ends
             // in DONE.
             Info(Prefix() + (error ? "KivoAuthService Could not authentication as expected due to using dummy "
                                      "registration code."
                                    : "KivoAuthService Successfully authenticated."));
             Info(Prefix() + "Demo completed successfully.");
             Move(KivoState::DONE);
         }),
         kCallbackGroup});
}

} // namespace trelm::devtools

/*
 * Signs user 0 in silently and goes on to loginKivo only if the resulting token is anonymous.
 * FrameStep starts the call that AuthExampleState asks for and then pumps the SDK; the callbacks
 * built by Outcome move the state on. StartStep must run first, since the service, the log
 * callback and the token lookup all go through Hub. At DONE or ERROR the sample quits, or with
 * QuitOnFinish off it rests there for IsDone to report.
 */
#include "devtools/samples/ID30AuthServiceExample.h"

#include "devtools/settings/DevSettings.h"
#include "engine/app/Device.h"
#include "engine/core/Log.h"
#include "sdk/foundation/IdentityService.h"
#include "sdk/foundation/LoggingService.h"

namespace trelm::devtools {

using velk::foundation::Error;
using velk::foundation::ILoggingService;

ID30AuthServiceExample::ID30AuthServiceExample(QQuickItem* parent) : SampleScreen("ID30AuthServiceExample", parent)
{
    SetStateName(engine::EnumName(AuthExampleState));
}

bool ID30AuthServiceExample::IsDone() const
{
    if (AuthExampleState == State::ERROR)
        return true;
    // Hub is tested before it is used, so DONE without a hub gives false instead of a null access.
    return AuthExampleState == State::DONE && Hub &&
           Hub->getIdentityService()->getStatus(0) == velk::foundation::IIdentityService::Status::READY;
}

void ID30AuthServiceExample::StartStep()
{
    StartSdk(CLIENT_ID);
    engine::Device::Get().StartNativeIo();
    const auto logging = Hub->getLoggingService();
    // The levels and the callback are in place before the first frame starts a sign-in, so the log
    // can cover the silent login from its beginning.
    logging->setThresholdLogLevel(std::string("VelkFoundation"), ILoggingService::LogLevel::VERBOSE);
    logging->setThresholdLogLevel(std::string("VelkAuthentication"), ILoggingService::LogLevel::VERBOSE);
    logging->addLoggingCallback({Guarded([](velk::Maybe<ILoggingService::LogMessage> message) {
                                     if (message)
                                         engine::log::Info(FromSdk(message->message));
                                 }),
                                 kCallbackGroup},
                                ILoggingService::LoggingCallbackMode::OnInvokeCallbacks);
}

void ID30AuthServiceExample::FrameStep()
{
    switch (AuthExampleState) {
    case State::START:
        LoginSilent();
        break;
    case State::TESSEL_CONNECT_DONE:
    case State::LOGIN_SILENT_DONE:
        LoginKivo();
        break;
    // A state of its own, so that a loginKivo that succeeded and one that was skipped share the
    // same ending.
    case State::LOGIN_KIVO_DONE:
        Info(Prefix() + "Demo completed successfully");
        Move(State::DONE);
        break;
    case State::DONE:
        // With quitting off, the sample stays in DONE and goes on pumping the SDK each frame.
        if (QuitOnFinish)
            Quit(kSucceeded);
        break;
    case State::ERROR:
        if (QuitOnFinish)
            Quit(kFailed);
        break;
    default:
        break;
    }
    PumpSdk();
}

void ID30AuthServiceExample::Teardown()
{
    // The service was given the provider, and both came from Hub, hence this order.
    AuthService.reset();
    BrowserProvider.reset();
    ReleaseHub();
}

void ID30AuthServiceExample::CreateService()
{
    // Both sign-ins call this. The second finds the service in place and returns, so one service,
    // initialized once, serves the whole run.
    if (AuthService)
        return;
    AuthService = Service::createService(Hub);
    BrowserProvider = velk::browserprovider::SystemBrowserProvider::create(Hub);
    const DemoClient client = DevSettings::Get().SecretsOf(CLIENT_ID);
    const auto secret = ToSdk(client.ClientSecret), crypt = ToSdk(client.CryptSecret);
    // Its outcome shows in the sign-ins that follow.
    static_cast<void>(AuthService->initialize(Service::InitializeConfiguration{
        .clientId = CLIENT_ID,
        .nonProdClientSecret = secret,
        .prodClientSecret = secret,
        .nonProdCryptSecret = crypt,
        .prodCryptSecret = crypt,
        .androidServerClientId = ToSdk(DevSettings::Get().Values().AndroidServerClientId),
        .browserProvider = BrowserProvider}));
}

ID30AuthServiceExample::Service::ResponseCallback ID30AuthServiceExample::Outcome(const QString& operation, State done)
{
    // Any response counts as success, since no flag in it is read. After loginSilent the state
    // becomes LOGIN_SILENT_DONE even for a guest; LoginKivo then looks at the token to see whether
    // the user is one.
    return {Guarded([this, operation, done](velk::Maybe<Service::Response> response, velk::Maybe<Error> error) {
                const QString line = Prefix() + "ID30AuthService " + operation;
                if (error) {
                    Fail(Failure(line + " failed. ", *error));
                    Move(State::ERROR);
                } else if (response) {
                    Info(line + " succeeded");
                    Move(done);
                } else {
                    Fail(line + " failed (unknown error)");
                    Move(State::ERROR);
                }
            }),
            kCallbackGroup};
}

void ID30AuthServiceExample::LoginSilent()
{
    // Comes before the call, so that a callback's move is the later one and is not overwritten.
    Move(State::LOGIN_SILENT_IN_PROGRESS);
    CreateService();
    Info(Prefix() + "ID30AuthService Calling loginSilent.");
    AuthService->loginSilent(
        Service::LoginSilentRequest{
            .userIndex = 0, .dateOfBirth = "1991-04-14", .languageCode = "en", .countryCode = "US"},
        Outcome("loginSilent", State::LOGIN_SILENT_DONE));
}

void ID30AuthServiceExample::LoginKivo()
{
    // The token decides between three ways on: none gives ERROR, one with anonymous false gives
    // LOGIN_KIVO_DONE with no further call, and one with anonymous true starts loginKivo.
    const auto token = Hub->getIdentityService()->getTokenInfo(0);
    if (!token) {
        // A silent sign-in that reported success yet left no token is a failure, not a reason to try again.
        Fail(Prefix() + "ID30AuthService has no token information for user 0.");
        // Staying in LOGIN_SILENT_DONE would bring FrameStep back here on every frame.
        Move(State::ERROR);
        return;
    }
    if (!token->anonymous) {
        Info(Prefix() + "ID30AuthService skipping loginKivo as this was already done by loginSilent.");
        Move(State::LOGIN_KIVO_DONE);
        return;
    }
    Move(State::LOGIN_KIVO_IN_PROGRESS);
    CreateService();
    Info(Prefix() + "ID30AuthService Calling loginKivo.");
    AuthService->loginKivo(
        Service::LoginKivoRequest{.userIndex = 0,
                                  .existingKivoLoginAction = Service::ExistingKivoLoginAction::AUTO_USE_ACCOUNT,
                                  .removeCreateAccountButton = false},
        Outcome("loginKivo", State::LOGIN_KIVO_DONE));
}

} // namespace trelm::devtools

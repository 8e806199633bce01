/*
 * Walks one user through a login and then an unlink, with each request sent only after the one
 * before it succeeded. Update() starts the chain from START and ends it from DONE or ERROR; in
 * between, the callbacks built by Outcome() carry it on. Those callbacks are delivered while
 * Update() pumps the SDK, so the pumping has to continue while a request is open.
 */
#include "devtools/samples/RetrofitExample.h"

#include "devtools/settings/DevSettings.h"
#include "engine/core/FrameDemand.h"

namespace trelm::devtools {

using velk::foundation::Error;

RetrofitExample::RetrofitExample(QQuickItem* parent) : SampleScreen("RetrofitExample", parent)
{
    // Move() has not run yet, so the initial state's name is set by hand.
    SetStateName(engine::EnumName(_authExampleState));
}

void RetrofitExample::Start()
{
    Info(Prefix() + "Start.");
    StartSdk(CLIENT_ID, "DEV", "demo");
}

void RetrofitExample::Update()
{
    engine::frames::Request(); // a sample steps through its sequence a frame at a time, until it quits
    switch (_authExampleState) {
    case State::START:
        // Runs once: Initialize() leaves START before it returns, either for ERROR or, through
        // RetrofitLogin(), for LOGIN.
        Initialize();
        break;
    case State::DONE:
        // DONE and ERROR are final, so later frames may come here again; Quit() acts on the first
        // call that reaches the application.
        Quit(kSucceeded);
        break;
    case State::ERROR:
        Quit(kFailed);
        break;
    default:
        break;
    }
    // Pumped after the switch, so a state set by a callback is acted on in the next frame.
    PumpSdk();
}

void RetrofitExample::OnDestroy()
{
    // The service was created from the hub and therefore goes first.
    _retrofitService.reset();
    ReleaseHub();
}

RetrofitExample::Service::AuthCallback RetrofitExample::Outcome(QString failed, std::function<void()> next)
{
    // The callback runs after Outcome() has returned, so it holds its own copies of the text and
    // the next step.
    return {Guarded([this, failed, next](velk::Maybe<Service::AuthResponse> response, velk::Maybe<Error> error) {
                // Success takes all three: no error, a response, and a true status in it. A
                // response whose status is false and that comes without an error ends as "(unknown
                // error)".
                if (error || !response || !response->status) {
                    Fail(error ? Failure(Prefix() + failed, *error) : Prefix() + failed + "(unknown error)");
                    Move(State::ERROR);
                    return;
                }
                next();
            }),
            kCallbackGroup};
}

void RetrofitExample::Initialize()
{
    _retrofitService = Service::createService(Hub);
    Info(Prefix() + "initializing.");
    const DemoClient client = DevSettings::Get().SecretsOf(CLIENT_ID);
    if (const auto error =
            _retrofitService->initialize(CLIENT_ID, ToSdk(client.ClientSecret), ToSdk(client.CryptSecret))) {
        Fail(Prefix() + "initialize() returned error: " + CodeAndReason(*error));
        Move(State::ERROR);
        return;
    }
    RetrofitLogin();
}

void RetrofitExample::RetrofitLogin()
{
    Move(State::LOGIN);
    Info(Prefix() + "ID21RetrofitService login user.");
    _retrofitService->login(Service::LoginRequest{.userIndex = 0,
                                                  .dateOfBirth = "1970-01-01",
                                                  .languageCode = "en",
                                                  .countryCode = "CA",
                                                  .gameToken = ToSdk(DevSettings::Get().Values().LoginGameToken)},
                            Outcome("ID21 Retrofit Service Failed to authenticate. ", [this] {
                                Info(Prefix() + "ID21 Retrofit Service Successfully authenticated.");
                                // The unlink is sent from within the login's callback, so it
                                // cannot overtake the login.
                                RetrofitUnlink();
                            }));
}

void RetrofitExample::RetrofitUnlink()
{
    Move(State::UNLINK);
    Info(Prefix() + "ID21RetrofitService unlink.");
    // Acts on user index 0, the one that logged in, but with a game token of its own.
    _retrofitService->unlink(0, ToSdk(DevSettings::Get().Values().UnlinkGameToken),
                             Outcome("ID21 Retrofit Service Failed to unlink. ", [this] {
                                 Info(Prefix() + "ID21 Retrofit Service Successfully unlink.");
                                 Info(Prefix() + "Demo completed successfully.");
                                 Move(State::DONE);
                             }));
}

} // namespace trelm::devtools

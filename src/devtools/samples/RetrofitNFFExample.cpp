/*
 * Makes a single browser-based linking request and quits with its result. Start() prepares the hub
 * and the browser provider, the first Update() in START creates the service and sends the request,
 * and later updates pump the SDK until the callback sets DONE or ERROR. The next update after that
 * turns the state into an exit code.
 */
#include "devtools/samples/RetrofitNFFExample.h"

#include "devtools/settings/DevSettings.h"
#include "engine/core/FrameDemand.h"
#include "sdk/foundation/IdentityService.h"

namespace trelm::devtools {

using velk::authentication::ID21RetrofitService;
using velk::foundation::Error;

RetrofitNFFExample::RetrofitNFFExample(QQuickItem* parent) : SampleScreen("RetrofitNFFExample", parent)
{
    // Shows START from the beginning, since the name otherwise changes only with Move().
    SetStateName(engine::EnumName(AuthExampleState));
}

void RetrofitNFFExample::Start()
{
    Info(Prefix() + "Start.");
    StartSdk(CLIENT_ID, "DEV", "demo");
    // The provider is created from the hub, so this has to follow StartSdk().
    BrowserProvider = velk::browserprovider::SystemBrowserProvider::create(Hub);
}

void RetrofitNFFExample::Update()
{
    engine::frames::Request(); // a sample steps through its sequence a frame at a time, until it quits
    switch (AuthExampleState) {
    case State::START:
        // Leaves START within this call, for ERROR or LINKING, so that no later frame creates a
        // second service.
        Initialize();
        break;
    case State::DONE:
        Quit(kSucceeded);
        break;
    case State::ERROR:
        Quit(kFailed);
        break;
    default:
        break;
    }
    // A callback delivered here changes the state after the switch has run; the quit then follows
    // one frame later.
    PumpSdk();
}

void RetrofitNFFExample::OnDestroy()
{
    // The service and the provider both came from the hub, so both are let go before it.
    RetrofitService.reset();
    BrowserProvider.reset();
    ReleaseHub();
}

void RetrofitNFFExample::Initialize()
{
    RetrofitService = ID21RetrofitService::createService(Hub);
    Info(Prefix() + "initializing.");
    const DemoClient client = DevSettings::Get().SecretsOf(CLIENT_ID);
    if (const auto error =
            RetrofitService->initialize(CLIENT_ID, ToSdk(client.ClientSecret), ToSdk(client.CryptSecret))) {
        Fail(Prefix() + "initialize() returned error: " + CodeAndReason(*error));
        // No request has been sent at this point, so no callback will follow; the next Update()
        // quits with kFailed.
        Move(State::ERROR);
        return;
    }
    LinkKivoAccount();
}

void RetrofitNFFExample::LinkKivoAccount()
{
    // Set ahead of the request, so that the state chosen by the callback is the later one and
    // stays.
    Move(State::LINKING);
    Info(Prefix() + "ID21RetrofitService linking Kivo account.");
    RetrofitService->linkKivoAccount(
        ID21RetrofitService::LinkAccountRequest{
            .userIndex = 0,
            .browserProvider = BrowserProvider,
            .dateOfBirth = "1970-01-01",
            .languageCode = "en",
            .countryCode = "CA",
            .disableNewAccountCreation = false,
            .customBrowserParams = {{{"DummyKey1", "DummyValue1"}, {"DummyKey2", "DummyValue2"}}}},
        {Guarded([this](velk::Maybe<ID21RetrofitService::AuthResponse> response, velk::Maybe<Error> error) {
             const QString failed = Prefix() + "ID21 Retrofit Service Failed to link Kivo account. ";
             // A missing response and a false status count as failures too, even without an error
             // object to describe them.
             if (error || !response || !response->status) {
                 Fail(error ? Failure(failed, *error) : failed + "(unknown error)");
                 Move(State::ERROR);
                 return;
             }
             Info(Prefix() + "Account linking complete.");
             // Index 0 is the userIndex of the request above, so this is the user that was just
             // linked.
             Info(Prefix() + "Linked userId = " + FromSdk(Hub->getIdentityService()->getUserId(0)));
             Info(Prefix() + "A game maps its own user identifier to this user id in its database.");
             Info(Prefix() + "It then signs in through the retrofit login, with an account authenticator and "
                             "user id pair in the 'atc' list of its JSON web token; this sample does not show that.");
             Info(Prefix() + "Demo completed successfully.");
             Move(State::DONE);
         }),
         kCallbackGroup});
}

} // namespace trelm::devtools

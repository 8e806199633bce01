/*
 * Runs a second state machine on top of the base sample: once the base reports IsDone(), it sets
 * up the account service and waits in INIT_COMPLETE for Login(). FrameStep() acts on START and
 * ERROR, while Login() and Logout() send requests whose callbacks move _authExampleState on. A
 * successful login ends in DONE, from which Logout() leads back to INIT_COMPLETE. An error leads
 * through ERROR to START, where the service and the browser provider are built anew.
 */
#include "devtools/samples/KivoAuthNFFExample.h"

#include "devtools/settings/DevSettings.h"
#include "engine/core/Log.h"
#include "sdk/foundation/IdentityService.h"

namespace trelm::devtools {

using velk::authentication::KivoAuthService;
using velk::foundation::Error;

KivoAuthNFFExample::KivoAuthNFFExample(QQuickItem* parent) : AppAuthenticationExample("KivoAuthNFFExample", parent) {}

void KivoAuthNFFExample::StartStep()
{
    // Set before the base starts, so that it already holds when the base's sequence runs.
    SetDontQuitOnFinished();
    AppAuthenticationExample::StartStep();
}

void KivoAuthNFFExample::FrameStep()
{
    // The base steps first, so the IsDone() check below sees what this frame achieved.
    AppAuthenticationExample::FrameStep();
    switch (_authExampleState) {
    case KivoState::ERROR:
        Fail(Prefix() + "An error occurred during the Kivo Auth process.");
        // Back in START, a later frame calls Init() again as long as IsDone() still holds.
        Move(KivoState::START);
        break;
    case KivoState::DONE:
        engine::log::Info(Prefix() + "Kivo Auth process completed successfully.");
        break;
    case KivoState::START:
        if (IsDone())
            Init();
        break;
    default:
        break;
    }
}

void KivoAuthNFFExample::Teardown()
{
    // The service and the provider were created from the base's registry and hub, so they are
    // dropped before the base's own teardown.
    ReleaseAccountService();
    AppAuthenticationExample::Teardown();
}

void KivoAuthNFFExample::ReleaseAccountService()
{
    _browserProvider.reset();
    _kivoAuthService.reset();
}

void KivoAuthNFFExample::Init()
{
    Move(KivoState::INIT_IN_PROGRESS);
    // Init() also runs after an error, when the objects of the previous round are still held.
    ReleaseAccountService();
    // Both objects are built from ID21AuthService, so it must be set by now; FrameStep() calls
    // Init() only once IsDone() holds.
    _kivoAuthService = KivoAuthService::createService(ID21AuthService->getRegistry());
    _browserProvider = velk::browserprovider::SystemBrowserProvider::create(ID21AuthService->getRegistry()->getHub());
    Info(Prefix() + "initializing.");
    const auto secrets = DevSettings::Get().AppSampleSecrets();
    if (const auto error = _kivoAuthService->initialize("ZEFIA_75_YAVY_UHU", ToSdk(secrets.ClientSecret),
                                                        ToSdk(secrets.CryptSecret), USER_INDEX)) {
        Fail(Prefix() + "initialize() returned error: " + CodeAndReason(*error));
        Move(KivoState::ERROR);
        return;
    }
    Move(KivoState::INIT_COMPLETE);
}

void KivoAuthNFFExample::Login()
{
    // Only INIT_COMPLETE admits a login, so a second call during BROWSER_LOGIN_IN_PROGRESS, or one
    // after DONE, is turned away with the state unchanged.
    if (_authExampleState != KivoState::INIT_COMPLETE) {
        Fail(Prefix() + "Cannot login, KivoAuthService is not initialized.");
        return;
    }
    Info(Prefix() + "KivoAuthService browser login user.");
    // The state moves before the request goes out, so that this step cannot overwrite the DONE or
    // ERROR that the callback sets.
    Move(KivoState::BROWSER_LOGIN_IN_PROGRESS);
    _kivoAuthService->login(KivoAuthService::BrowserLoginRequest{.userIndex = USER_INDEX,
                                                                 .browserProvider = _browserProvider,
                                                                 .dateOfBirth = "1970-01-01",
                                                                 .languageCode = "en",
                                                                 .countryCode = "US",
                                                                 .disableNewAccountCreation = false},
                            {Guarded([this](velk::Maybe<Error> error) {
                                 if (error) {
                                     Fail(Failure(Prefix() + "KivoAuthService Failed to authenticate. ", *error));
                                     Move(KivoState::ERROR);
                                     return;
                                 }
                                 Info(Prefix() + "KivoAuthService Successfully authenticated with browser login.");
                                 Move(KivoState::DONE);
                             }),
                             kCallbackGroup});
}

void KivoAuthNFFExample::Logout()
{
    // A refusal leaves the state as it was, so a repeated call during LOGOUT_IN_PROGRESS sends no
    // second request.
    if (_authExampleState != KivoState::DONE) {
        engine::log::Warning(Prefix() + "Cannot logout, not logged in.");
        return;
    }
    Move(KivoState::LOGOUT_IN_PROGRESS);
    Info(Prefix() + "KivoAuthService browser logout user.");
    _kivoAuthService->logout({Guarded([this](velk::Maybe<Error> error) {
                                  if (error) {
                                      Fail(Failure(Prefix() + "KivoAuthService Failed to logout. ", *error));
                                      // A failed sign-out does not return to DONE: FrameStep()
                                      // takes ERROR to START, and Init() then replaces the
                                      // service.
                                      Move(KivoState::ERROR);
                                      return;
                                  }
                                  Info(Prefix() + "KivoAuthService Successfully logged out.");
                                  // The service is still initialized, so Login() may follow
                                  // without another Init().
                                  Move(KivoState::INIT_COMPLETE);
                              }),
                              kCallbackGroup},
                             USER_INDEX);
}

void KivoAuthNFFExample::ProcessLoginToken(const QString& /*code*/)
{
    const auto identity = Hub->getIdentityService();
    identity->setAccessToken(std::string("dummy"), USER_INDEX);
    engine::log::Info("getAccessToken " + Masked(identity->getAccessToken(USER_INDEX)));
    const auto personas = identity->getPersonaInfoList(USER_INDEX);
    QStringList listed;
    // An absent list becomes an empty one here, so the loop body is skipped.
    for (const auto& persona : personas.value_or(std::vector<velk::foundation::IIdentityService::BasePersonaInfo>{})) {
        engine::log::Info(QStringLiteral("Persona - name '%1' displayName '%2'")
                              .arg(FromSdk(persona.name), FromSdk(persona.displayName)));
        listed.append(FromSdk(persona.name));
    }
    // Tells an absent list from an empty one: the first logs no summary, the second a summary
    // without names.
    if (personas)
        engine::log::Info("getTokenInfo " + listed.join(", "));
}

} // namespace trelm::devtools

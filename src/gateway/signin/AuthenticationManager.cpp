/*
 * Drives the sign-in as a state machine: SetState records the current step, and Update performs
 * the work that belongs to it and then lets the SDK run its callbacks. A remote sign-in goes from
 * the SDK login to the token info, the persona list, the persona choice, the persona code and
 * token, and last the gateway login. m_currentSessionData carries the results from step to step. A
 * change to LOGIN_FAILED runs PerformLogout from inside SetState, so that data is already gone
 * when SetState returns.
 */
#include "gateway/signin/AuthenticationManager.h"

#include "engine/app/Device.h"
#include "engine/core/FrameDemand.h"
#include "engine/core/Log.h"
#include "gateway/client/NetworkManager.h"
#include "gateway/remote/Telemetry.h"
#include "gateway/signin/AuthenticationStorage.h"
#include "sdk/bridge/SdkManager.h"
#include "sdk/bridge/interop/CallbackHelper.h"
#include "sdk/foundation/EnvironmentService.h"
#include "sdk/foundation/LoggingService.h"
#include "sdk/foundation/persistence/PersistenceService.h"
#include "shell/ShellHooks.h"

namespace trelm {
namespace {

using velk::authentication::AuthenticationService;

/// A state that `Update` takes no step from and that waits for nothing but the player.
bool IsAtRest(AuthenticationManager::STATE state)
{
    using STATE = AuthenticationManager::STATE;
    // The waiting states are not listed because an answer is still due, nor is LOGOUT_SUCCESS,
    // which Update still turns into READY. A new state falls into the default and keeps frames
    // coming until it is added here.
    switch (state) {
    case STATE::NONE:
    case STATE::START:
    case STATE::READY:
    case STATE::PERSONA_CONFIRMATION:
    case STATE::AUTO_LOGIN_FAILED:
    case STATE::LOGIN_SUCCESS:
    case STATE::LOGIN_FAILED:
    case STATE::LOGOUT_FAILED:
        return true;
    default:
        return false;
    }
}

velk::Text ToText(const QString& text)
{
    return text.toStdString();
}

void SetInternetAvailability(bool available)
{
    if (auto* network = NetworkManager::Instance())
        network->SetInternetAvailability(available);
}

QString StatusName(AuthenticationManager::IdentityStatus status)
{
    // The status value is the index, so the names must stay in the order of the enum: 6 gives
    // READY. A value beyond the table, such as 7, is returned as its number.
    static const char* const names[] = {"UNUSED",    "AUTHENTICATING", "AUTHENTICATED", "REFRESHING",
                                        "REFRESHED", "CONFLICT",       "READY"};
    const auto index = std::size_t(status);
    return index < std::size(names) ? names[index] : QString::number(index);
}

// The states that finish an attempt and that SetState reports to telemetry. READY is not among
// them, so a method that goes straight there has to tell the listeners itself.
bool IsSignInEnd(AuthenticationManager::STATE state)
{
    using S = AuthenticationManager::STATE;
    return state == S::LOGIN_SUCCESS || state == S::LOGIN_FAILED || state == S::LOGOUT_SUCCESS ||
           state == S::LOGOUT_FAILED;
}

} // namespace

// Brings up the SDK hub, then the browser provider and the authentication service, which are both
// created from the hub. It starts no sign-in: that waits for TryAutoLogin or PerformLogin. If the
// service cannot be initialized the state becomes LOGIN_FAILED and the identity callback is not
// registered.
AuthenticationManager::AuthenticationManager(const Environment& environment, ServerType serverType)
    : m_environment(environment), m_serverType(serverType)
{
    SetState(STATE::START, "Starting the initialization");
    const auto& settings = EnvSettings();
    velk::foundation::HubConfig config;
    config.clientId = ToText(settings.VelkClientId);
    // LocalStatic sets neither an environment nor a release type. RemoteIntermediate sets DEV here
    // and dev below; the other remote kind sets PROD and release.
    if (serverType != ServerType::LocalStatic)
        config.overrideEnvironmentIdentifier = serverType == ServerType::RemoteIntermediate ? "DEV" : "PROD";
    config.encryptionSeed = ToText(settings.VelkEncryptionSeed);
    m_hub = velk::SdkManager::StartSdk(config, [] {
        std::vector<std::string> names;
        for (const auto& name : GetLibraryNameList())
            names.push_back(name.toStdString());
        return names;
    }());
    m_hub->getLoggingService()->setThresholdLogLevel(velk::foundation::ILoggingService::LogLevel::NONE);
    m_hub->getPersistenceService()->initializeWithStreamDelegate(nullptr);
    const auto environmentService = m_hub->getEnvironmentService();
    if (serverType != ServerType::LocalStatic)
        environmentService->setReleaseType(serverType == ServerType::RemoteIntermediate ? "dev" : "release");
    engine::log::Info("[AuthenticationManager] Hub initialized successfully - Environment : {0}, ReleaseType : {1}",
                      FromText(environmentService->getEnvironmentIdentifier()),
                      FromText(environmentService->getReleaseType()));

    m_browserEventListener = BrowserEventListener::Create();
    m_browserProvider = velk::browserprovider::SystemBrowserProvider::create(m_hub);
    m_authService = AuthenticationService::createService(m_hub);
    AuthenticationService::Configuration configuration;
    configuration.clientId = ToText(settings.VelkClientId);
    configuration.prodClientSecret = configuration.intClientSecret = ToText(settings.VelkClientSecret);
    configuration.prodCryptSecret = configuration.intCryptSecret = ToText(settings.VelkCryptSecret);
    configuration.locale = "en_US";
    configuration.redirectUrl = ToText(settings.VelkRedirectUriBase);
    configuration.browserProvider = m_browserProvider;
    if (const auto error = m_authService->initialize(configuration)) {
        SetState(STATE::LOGIN_FAILED, engine::Format("Error initializing AuthService: code {0} reason {1}", error->code,
                                                     FromText(error->reason)));
        return;
    }
    engine::log::Info("[AuthenticationManager] AuthenticaionService initialized successfully.");
    // This callback captures nothing and just logs. The state machine does not depend on it, as
    // IsIdentityReady asks the hub for the status when a step needs it.
    m_hub->getIdentityService()->addStatusUpdateCallback({[](IdentityStatus status, std::uint32_t userIndex) {
        const int index = int(userIndex);
        const auto name = StatusName(status);
        engine::log::Info("[AuthenticationManager] Identity status {0} for userIndex {1}.", name, index);
        if (status == IdentityStatus::REFRESHED)
            engine::log::Info("[AuthenticationManager] Identity status REFRESHING for userIndex {0}.", index);
        else if (status == IdentityStatus::CONFLICT)
            engine::log::Info("[AuthenticationManager] Identity status {0} for userIndex {1}.", name, index);
        else
            engine::log::Info("[AuthenticationManager] Identity status " + name + " for userIndex {0}.", index);
    }});
}

AuthenticationManager::~AuthenticationManager()
{
    Cleanup();
}

QStringList AuthenticationManager::GetLibraryNameList()
{
    return {"VelkFoundation", "VelkAuthentication", "VelkBrowserProvider"};
}

AuthenticationManager::IdentityStatus AuthenticationManager::GetIdentityStatus() const
{
    return m_hub ? m_hub->getIdentityService()->getStatus(0) : IdentityStatus::UNUSED;
}

bool AuthenticationManager::IsIdentityReady() const
{
    return GetIdentityStatus() == IdentityStatus::READY;
}

// Takes at most one step per call. The step itself must leave its state, by moving on, by failing
// or by waiting for a request, or the next call would repeat it.
void AuthenticationManager::Update()
{
    if (!m_hub) {
        engine::log::Error("[AuthenticationManager] Hub is null, Authentication cannot work");
        return;
    }
    try {
        switch (m_authState) {
        case STATE::CHECK_PERSISTENCE_DATA:
            // A stored user id is the sign that the last session was signed in. Without one the
            // listeners are told here, because SetState does not report READY to them, and the
            // flag records that they know.
            if (AuthenticationStorage::GetUserId().isEmpty()) {
                SetState(STATE::READY, "Not doing auto login as player was not logged in the last session");
                m_isSignOutTold = true;
                LoginStateChanged.Raise(false);
            } else {
                SetState(STATE::PERFORM_LOGIN, "Start login flow as user was logged in the last session");
            }
            break;
        case STATE::PERFORM_LOGIN:
            PerformAutomaticLogin();
            break;
        case STATE::GET_PLAYER_TOKEN:
            FetchTokenInfo();
            break;
        case STATE::GET_PERSONA_LIST:
            GetPersonaListByAPI();
            break;
        case STATE::PREPARE_PERSONA_LIST:
            FetchPersonaList();
            break;
        case STATE::GET_PERSONA_CODE:
            GetPersonaCode([this](const auto& code) { OnPersonaCode(code); });
            break;
        case STATE::GET_PERSONA_TOKEN:
            GetPersonaToken([this](const auto& reply) { OnPersonaToken(reply); });
            break;
        case STATE::GET_CORVANE_SESSION_ID:
            GetCorvaneSessionId([this](const auto& reply) { OnCorvaneSession(reply); });
            break;
        case STATE::LOGOUT_SUCCESS:
            SetState(STATE::READY, "Ready to Login Again");
            break;
        default:
            break;
        }
        m_hub->idle();
        m_hub->invokeCallbacks();
        // A step to take or an answer that the SDK still owes needs the next frame; at rest none is asked for, and what
        // a listener is told comes with the next frame that runs.
        if (!IsAtRest(m_authState) || velk::CallbackHelper::AwaitedCount() > 0)
            engine::frames::Request();
    } catch (const std::exception& failure) {
        // An exception from a step, or from a listener called during it, ends the sign-in here
        // instead of leaving Update. This holds for types derived from std::exception.
        SetState(STATE::LOGIN_FAILED,
                 QString("Exception in Update: ") + failure.what() + "\n" + "No stack trace available");
    }
}

// Changes the state, logs it and, at the end of an attempt, informs the listeners and telemetry.
// LOGIN_FAILED also opens a popup, unless one is showing, and signs out; on the static server the
// state is therefore already READY when this returns. Callers should treat a failure as final and
// return.
void AuthenticationManager::SetState(STATE newState, const QString& message, const QString& popupTitle)
{
    m_authState = newState;
    const auto line = engine::Format("[AuthenticationManager] SetState : {0} message : {1}", newState, message);
    m_authLogs.append(line);
    const bool failed = newState == STATE::LOGIN_FAILED || newState == STATE::LOGOUT_FAILED;
    engine::log::Write(failed ? engine::log::Level::Error : engine::log::Level::Info, line);
    if (IsSignInEnd(newState)) {
        m_loginRetries = 0;
        const bool signedIn = newState == STATE::LOGIN_SUCCESS;
        // Listeners hear of a sign-out once. After a failed login they get false here and the flag
        // becomes true; the logout that PerformLogout then starts ends in LOGOUT_SUCCESS or
        // LOGOUT_FAILED, finds the flag set and just takes the loading screen down. After a
        // successful login the flag is false, so a later sign-out is told.
        if (signedIn || !std::exchange(m_isSignOutTold, true))
            LoginStateChanged.Raise(signedIn);
        else
            CallShell(Hooks().hideLoadingScreen); // the sign-out's own overlay, which nobody else takes down now
        m_isSignOutTold = !signedIn;
        Telemetry::SendAuthenticationEvent(signedIn, message);
    }
    if (newState != STATE::LOGIN_FAILED)
        return;
    if (!CallShell(Hooks().isPopupShowing, false)) {
        CallShell(Hooks().openGenericPopup,
                  GenericPopupRequest{popupTitle.isEmpty() ? "L_Generic_Login_Error_Title" : popupTitle,
                                      "L_Logged_Out_Tittle",
                                      "L_ok_CTA",
                                      {}});
    }
    PerformLogout();
}

void AuthenticationManager::TryAutoLogin()
{
    // The flag is lowered so that the listeners hear the outcome if the player ends up signed out.
    // The stored user id is read in the next Update.
    m_isSignOutTold = false;
    SetState(STATE::CHECK_PERSISTENCE_DATA, "Check if the user was logged in earlier");
}

// Picks the entry point by what is already there: the SDK login without a ready identity, the
// token info when the identity is ready but this run has no persona token, and the gateway login
// when both exist. OnCorvaneSession relies on the last case for its retry. The static server gets
// a made-up token instead.
void AuthenticationManager::PerformLogin()
{
    // Assigned directly, so this reset is not logged; the branches below set the state that
    // counts.
    m_authState = STATE::READY;
    m_isSignOutTold = false;
    if (IsStatic()) {
        PerformDummyLogin();
        return;
    }
    if (!m_hub || !IsIdentityReady()) {
        AuthenticationService::LoginQuickCodeRequest request;
        request.userIndex = 0;
        request.existingKivoLoginAction =
            AuthenticationService::LoginQuickCodeRequest::ExistingKivoLoginAction::PROMPT_ACCOUNT;
        request.redirectUri = ToText(EnvSettings().VelkRedirectUriBase);
        request.bypassLoginPage = false;
        request.hideCreateButton = true;
        engine::log::Info("[AuthenticationManager] LoginQuickCodeRequest Logging in.");
        m_authService->login(
            request,
            {engine::Guarded(this, [this](auto response, auto error) { OnLogin(response, error); }), kCallbackGroup});
        SetState(STATE::WAIT_FOR_LOGIN, "Wait for server login process...");
        return;
    }
    // The SDK still holds a signed-in user. Without this run's persona token there is nothing to sign in to the
    // gateway with, so the persona steps run again.
    if (!m_currentSessionData.PersonaToken) {
        SetState(STATE::GET_PLAYER_TOKEN, "VELK login exists; fetching the persona again");
        return;
    }
    SetState(STATE::GET_CORVANE_SESSION_ID,
             engine::Format("Get corvane session Id as VELK login exists. Code: Identity Status {0} for userIndex {1}.",
                            StatusName(GetIdentityStatus()), 0));
}

void AuthenticationManager::PerformAutomaticLogin()
{
    // Only a sign-in that the SDK can restore by itself: a saved one that the account service refuses ends signed out
    // on home, and the browser opens only when the player asks to sign in.
    if (IsStatic() || !m_hub || IsIdentityReady())
        return PerformLogin();
    m_authState = STATE::READY;
    m_isSignOutTold = false;
    AuthenticationService::LoginRequest request;
    request.userIndex = 0;
    engine::log::Info("[AuthenticationManager] Restoring the saved sign-in.");
    m_authService->loginSilent(request, {engine::Guarded(this,
                                                         [this](auto response, auto error) {
                                                             // The browser-required error is taken out before
                                                             // OnLogin, which would treat it as a failed sign-in,
                                                             // with popups and a logout.
                                                             if (error && error->code == kBrowserLoginRequired)
                                                                 return OnSavedSignInRefused();
                                                             OnLogin(response, error);
                                                         }),
                                         kCallbackGroup});
    SetState(STATE::WAIT_FOR_LOGIN, "Wait for server login process...");
}

// Ends a refused restore quietly. Going to READY rather than LOGIN_FAILED means no popup, no SDK
// logout and no authentication event, so the listeners have to be told here.
void AuthenticationManager::OnSavedSignInRefused()
{
    AuthenticationStorage::ClearAll();
    SetState(STATE::READY, "Not doing auto login as the saved sign-in is no longer accepted");
    m_isSignOutTold = true;
    LoginStateChanged.Raise(false);
}

// Receives the answer of both the browser login and the silent one. Success leads to the token
// info, and code 113 continues with the sign-in that already exists. Other errors fail the
// sign-in, as does an answer with neither an error nor a success.
void AuthenticationManager::OnLogin(const velk::Maybe<AuthenticationService::Response>& response,
                                    const velk::Maybe<velk::foundation::Error>& error)
{
    if (!error) {
        // An answer other than code 2, even a refusal, counts as proof of a connection and marks
        // the network as available.
        SetInternetAvailability(true);
        if (response && response->success)
            SetState(STATE::GET_PLAYER_TOKEN, "LoginQuickCodeRequest Login succeeded");
        else
            SetState(STATE::LOGIN_FAILED, "LoginQuickCodeRequest Login failed (unknown error)");
        return;
    }
    const auto code = error->code;
    const auto reason = FromText(error->reason);
    constexpr std::uint32_t kOffline = 2, kServerUnavailable = 3, kInvalidStatus = 113, kCancelled = 4001;
    // A user who is signed in already goes on to the gateway: a sign-out first would end the very login it continues.
    if (code == kInvalidStatus) {
        SetInternetAvailability(true);
        engine::log::Info("[AuthenticationManager] Identity status {0} for userIndex {1}. This is failsafe logic to "
                          "handle the case where the user is logged in already",
                          StatusName(GetIdentityStatus()), 0);
        if (!m_currentSessionData.PersonaToken)
            SetState(STATE::GET_PLAYER_TOKEN, engine::Format("VELK login exists. Code: {0} Reason: {1}", code, reason));
        else
            SetState(
                STATE::GET_CORVANE_SESSION_ID,
                engine::Format("Get corvane session Id as VELK login exists. Code: {0} Reason: {1}", code, reason));
        return;
    }
    // Offline is told by its own popup, which goes first: the failed sign-in then adds no popup under it.
    if (code == kOffline)
        SetInternetAvailability(false);
    SetState(STATE::LOGIN_FAILED,
             engine::Format("LoginQuickCodeRequest Login failed. Code: {0} Reason: {1}", code, reason));
    if (code == kOffline)
        return;
    SetInternetAvailability(true);
    if (code == kServerUnavailable) {
        ShowLoginPopup("L_SERVER_UNAVAILABLE_TITLE", "L_SERVER_UNAVAILABLE_DESC");
        CallShell(Hooks().clearAllData);
    } else if (code == kCancelled) {
        AuthenticationStorage::ClearAll();
        ShowLoginPopup("L_LOGIN_CANCELLED_BY_USER_TITLE", "L_LOGIN_CANCELLED_BY_USER_DESC");
    } else {
        ShowLoginPopup("L_Generic_Login_Error_Title", "L_Generic_Login_Error_Desc");
    }
}

void AuthenticationManager::ShowLoginPopup(const QString& title, const QString& message)
{
    CallShell(Hooks().openGenericPopup, GenericPopupRequest{title, message, "L_CLOSE_CTA", {}});
}

// Copies the SDK's player token into the session, where the persona list and persona code requests
// read it, and stores the user id that Update looks for in CHECK_PERSISTENCE_DATA. Without an
// access token the sign-in fails. The log lines describe the token but leave the access token
// itself out.
void AuthenticationManager::FetchTokenInfo()
{
    engine::log::Info("[AuthenticationManager] Fetching token info");
    if (IsStatic()) {
        engine::log::Info("[AuthenticationManager] Skipping token info fetch for static server type");
        AuthenticationStorage::SaveUserId(FromText(m_currentSessionData.playerTokenInfo.userId));
        SetState(STATE::GET_PERSONA_LIST, "Skipping token info fetch for static server type");
        return;
    }
    const auto info = m_hub->getIdentityService()->getTokenInfo(0);
    if (!info || FromText(info->accessToken).isEmpty()) {
        SetState(STATE::LOGIN_FAILED, "No valid player access token. cannot login");
        return;
    }
    engine::log::Info("[AuthenticationManager] Token info: type {0}, client id {1}, product id {2}, scope {3}, "
                      "expires {4}, issued {5}, pid id {6}, pid type {7}, user id {8}, persona id {9}",
                      FromText(info->accessTokenType), FromText(info->clientId), FromText(info->productId),
                      FromText(info->scope), info->expirationTime, info->issueTime, FromText(info->pidId),
                      FromText(info->pidType), FromText(info->userId), FromText(info->personaId));
    engine::log::Info("[AuthenticationManager] Token info: game-state persona id {0}, anonymous {1}, under age {2}, "
                      "telemetry id {3}, countries {4} {5}, device id {6}, age group {7}, network id {8}",
                      FromText(info->gameStatePersonaId), info->anonymous, info->isUnderage,
                      FromText(info->telemetryId), FromText(info->ipGeoCountryCode), FromText(info->userCountryCode),
                      FromText(info->deviceId), FromText(info->ageGroup), FromText(info->playerNetworkId));
    m_currentSessionData.playerTokenInfo = *info;
    AuthenticationStorage::SaveUserId(FromText(info->userId));
    SetState(STATE::GET_PERSONA_LIST, "got valid player access token");
}

// Fills the token info with fixed values for the static server, so that the steps after it have a
// user id and an access token to read.
void AuthenticationManager::PerformDummyLogin()
{
    if (!IsStatic())
        return;
    // Ticks of 100 ns since the start of year 1, UTC.
    constexpr qint64 kTicksToUnixEpoch = 621355968000000000;
    // A millisecond is 10000 ticks: one second after the Unix epoch, 1000 ms, gives
    // 621355968010000000. The expiry below adds 3600 times 10000000 ticks, which is one hour.
    const qint64 now = kTicksToUnixEpoch + QDateTime::currentMSecsSinceEpoch() * 10000;
    TokenInfo& info = m_currentSessionData.playerTokenInfo;
    info = {};
    info.accessToken = "dummy-access-token";
    info.accessTokenType = "Bearer";
    info.clientId = "dummy-client-id";
    info.productId = "dummy-product-id";
    info.scope = "dummy-scope";
    info.expirationTime = now + qint64(3600) * 10000000;
    info.issueTime = now;
    info.pidId = "dummy-pid-id";
    info.pidType = "dummy-pid-type";
    info.userId = "dummy-user-id";
    info.personaId = "dummy-persona-id";
    info.gameStatePersonaId = "dummy-game-state-persona-id";
    info.telemetryId = "dummy-telemetry-id";
    info.ipGeoCountryCode = info.userCountryCode = "US";
    info.deviceId = "dummy-device-id";
    info.ageGroup = "adult";
    info.playerNetworkId = "dummy-network-id";
    info.authenticators = std::vector<TokenInfo::Authenticator>{};
    SetState(STATE::GET_PLAYER_TOKEN, "got valid player access token " + FromText(info.userId));
}

// Completes the persona choice, also for the stored id that FetchPersonaList passes in. The id
// must be in m_personaInfos; a sign-out empties that list, so a choice that comes after it fails.
void AuthenticationManager::ConfirmPersonaSelection(const QString& personaId)
{
    const auto chosen = std::ranges::find_if(
        m_personaInfos, [&](const BasePersonaInfo& persona) { return FromText(persona.personaId) == personaId; });
    if (chosen == m_personaInfos.end()) {
        SetState(STATE::LOGIN_FAILED, "Cannot set persona id " + personaId);
        return;
    }
    // The choice is copied out of the list because later steps read it from the session:
    // GetPersonaCode for the id and namespace, GetCurrentUserPlatform for the namespace. It is
    // then stored under the user id, so that accounts keep separate choices.
    m_currentSessionData.basePersonaInfo = *chosen;
    AuthenticationStorage::SaveSelectedPersonaId(FromText(m_currentSessionData.playerTokenInfo.userId), personaId);
    if (IsStatic())
        SetState(STATE::LOGIN_SUCCESS, "got the corvane session id dummy-session-id");
    else
        SetState(STATE::GET_PERSONA_CODE, "setting persona to " + FromText(chosen->displayName));
}

// Signs out; SetState also runs it after a failed login. The session data goes at once, while the
// SDK's answer arrives in OnLogout and sets the final state there. On the static server no answer
// follows, and the state goes straight to READY.
void AuthenticationManager::PerformLogout()
{
    // A sign-out forgets this run's persona and tokens, so that the next account cannot use them.
    m_currentSessionData = {};
    m_personaInfos.clear();
    m_validPersonaResponse.reset();
    if (IsStatic()) {
        SetState(STATE::READY, "Performing logout for local testing, no server call needed");
        AuthenticationStorage::ClearAll();
        return;
    }
    if (m_authState == STATE::NONE || !m_authService) {
        engine::log::Info("[AuthenticationManager] Auth service is not initialized");
        return;
    }
    engine::log::Info("[AuthenticationManager] AuthenticationService Performing logout");
    m_authService->logout(
        0, {engine::Guarded(this, [this](auto response, auto error) { OnLogout(response, error); }), kCallbackGroup});
}

// Outside WAIT_FOR_LOGIN nothing happens. The state is not changed here, since the cancelled
// answer reaches OnLogin as code 4001 and sets it there.
void AuthenticationManager::CancelLogin()
{
    if (m_authState != STATE::WAIT_FOR_LOGIN || !m_browserProvider)
        return;
    engine::log::Info("[AuthenticationManager] The player went back: the browser sign-in is given up");
    // The SDK then answers the login as cancelled, and the sign-in ends as a cancel at the page ends it.
    m_browserProvider->close();
}

void AuthenticationManager::OnLogout(const velk::Maybe<AuthenticationService::Response>& response,
                                     const velk::Maybe<velk::foundation::Error>& error)
{
    if (error) {
        SetState(STATE::LOGOUT_FAILED,
                 engine::Format("logout failed. Code: {0} Reason: {1}", error->code, FromText(error->reason)));
    } else if (response && response->success) {
        // SetState comes before ClearAll because the authentication event it sends reads the
        // player id from that storage. After a failed logout the storage is kept.
        SetState(STATE::LOGOUT_SUCCESS, "logout succeeded");
        AuthenticationStorage::ClearAll();
    } else {
        SetState(STATE::LOGOUT_FAILED, "logout failed (unknown error)");
    }
}

// Offers the persona choice again when a list was received but the user has no stored choice. It
// raises the event without changing the state.
void AuthenticationManager::ShowPersonaIfNotSelected()
{
    const auto userId = AuthenticationStorage::GetUserId();
    if (m_validPersonaResponse && !userId.isEmpty() && AuthenticationStorage::GetSelectedPersonaId(userId).isEmpty())
        PersonaDataAvailable.Raise();
}

// Prepares a persona for display. The pid comes from the token info, not from the persona. The
// platform title is looked up by namespace, where the first match wins and an unknown namespace
// leaves platformName empty.
PersonalStaticData AuthenticationManager::ToStaticData(const BasePersonaInfo& persona) const
{
    PersonalStaticData data{FromText(persona.personaId),
                            FromText(m_currentSessionData.playerTokenInfo.pidId),
                            FromText(persona.displayName),
                            FromText(persona.name),
                            FromText(persona.nickName),
                            FromText(persona.namespaceName),
                            {}};
    for (const auto& [type, platform] : m_environment.UserPlatform) {
        if (platform.Namespace == data.namespaceName) {
            data.platformName = platform.Title;
            break;
        }
    }
    return data;
}

// Empty before ConfirmPersonaSelection and again after PerformLogout.
std::optional<PersonalStaticData> AuthenticationManager::GetSelectedPersonaData() const
{
    if (!m_currentSessionData.basePersonaInfo)
        return std::nullopt;
    return ToStaticData(*m_currentSessionData.basePersonaInfo);
}

std::vector<PersonalStaticData> AuthenticationManager::GetPersonaStaticData() const
{
    std::vector<PersonalStaticData> list;
    for (const auto& persona : m_personaInfos)
        list.push_back(ToStaticData(persona));
    return list;
}

// Returns a copy of the platform entry whose namespace matches the chosen persona. Both nullopt
// cases make the gateway login fail; the missing persona is logged here, while an unmatched
// namespace is left to the caller to report.
std::optional<UserPlatform> AuthenticationManager::GetCurrentUserPlatform() const
{
    if (!m_currentSessionData.basePersonaInfo) {
        engine::log::Error("[AuthenticationManager] Persona info is not set. Cannot determine User Platform.");
        return std::nullopt;
    }
    const auto personaNamespace = FromText(m_currentSessionData.basePersonaInfo->namespaceName);
    for (const auto& [type, platform] : m_environment.UserPlatform) {
        if (platform.Namespace == personaNamespace)
            return platform;
    }
    return std::nullopt;
}

// nullopt means that no login reply with user info is stored. The key can also be present and
// empty, so callers have to test for both, as OnCorvaneSession does.
std::optional<QString> AuthenticationManager::GetCorvaneSessionId() const
{
    const auto& reply = m_currentSessionData.CorvaneResponse;
    if (!reply || !reply->userLoginInfo)
        return std::nullopt;
    return reply->userLoginInfo->sessionKey;
}

// An external address goes to the device; any other opens in the SDK's browser provider, with the
// redirect address and the listener. Without a provider, as after Cleanup, the request is dropped.
void AuthenticationManager::OpenURL(const QString& url, bool external)
{
    if (external)
        engine::Device::Get().OpenUrl(url);
    else if (m_browserProvider)
        m_browserProvider->show(ToText(url), ToText(EnvSettings().VelkRedirectUriBase), m_browserEventListener);
}

void AuthenticationManager::Cleanup()
{
    // The provider and the service were created from the hub, so they are released before it, and
    // the SDK is stopped last, once this object holds nothing of it.
    m_browserProvider.reset();
    m_browserEventListener.reset();
    m_authService.reset();
    m_hub.reset();
    velk::SdkManager::StopSdk();
}

} // namespace trelm

#include "gateway/client/NetworkManager.h"

#include "engine/app/Application.h"
#include "engine/app/Device.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"
#include "gateway/protocol/Envelope.h"
#include "gateway/protocol/JsonManager.h"
#include "gateway/remote/PyreManager.h"
#include "gateway/remote/Telemetry.h"
#include "gateway/signin/AuthenticationManager.h"
#include "gateway/signin/AuthenticationStorage.h"
#include "records/cardteam/Hub.h"
#include "shell/ShellHooks.h"

namespace trelm {
namespace {

constexpr auto kCdnEpochKey = "CdnEpoch";
constexpr auto kDefaultCdnEpoch = "1761996311";
/// Far above the largest page of static data; what is more is refused, not held in memory several times over.
constexpr qsizetype kMaxReplyBytes = 32 << 20;
/// A command's reply is small: one that takes longer, a byte at a time, ends as a lost connection.
constexpr int kMaxReplySeconds = 60;

} // namespace

NetworkManager::NetworkManager(QQuickItem* parent) : engine::Component(parent) {}

NetworkManager::~NetworkManager() = default;

void NetworkManager::Awake()
{
    WakeSingleton();
    AuthenticationManager::LoginStateChanged.Add(this, &NetworkManager::LoginStateChanged);
    // Back under the overlay of a browser sign-in gives the sign-in up; the overlay takes every other Back.
    engine::Application::onBack.Add(this, [this] {
        if (m_authenticationManager)
            m_authenticationManager->CancelLogin();
    });
}

void NetworkManager::Update()
{
    if (m_authenticationManager)
        m_authenticationManager->Update();
}

void NetworkManager::OnDestroy()
{
    AuthenticationManager::LoginStateChanged.Remove(this);
    if (m_authenticationManager)
        m_authenticationManager->Cleanup();
    m_authenticationManager.reset();
    ForgetSingleton();
}

void NetworkManager::Init(ServerType type, std::optional<Environment> given)
{
    engine::log::Info("[NetworkManager] force the server type to remote prod if its _DIST");
    // The sign-in reads the environment: it goes before the environment is replaced.
    if (m_authenticationManager)
        m_authenticationManager->Cleanup();
    m_authenticationManager.reset();
    s_environment = given ? std::move(given) : LoadEnvironment(EnvironmentType::Production);
    m_serverType = ServerType::RemoteProduction;
    engine::log::Info("[NetworkManager] Initializing with server type: {0}", m_serverType);
    if (type != m_serverType)
        engine::log::Info("[NetworkManager] The server type asked for, {0}, is overruled", type);
    if (!s_environment || !s_environment->Settings) {
        // Without addresses and client settings there is nobody to sign in with.
        engine::log::Error("[NetworkManager] The environment cannot be read: no sign-in is possible");
        s_environment.reset();
        return;
    }
    m_authenticationManager = std::make_unique<AuthenticationManager>(*s_environment, m_serverType);
}

const Environment* NetworkManager::GetEnvironment()
{
    return s_environment ? &*s_environment : nullptr;
}

EStateKey NetworkManager::CurrentStateKey() const
{
    return CallShell(Hooks().currentStateKey, EStateKey::None);
}

void NetworkManager::TryAutoLogin()
{
    if (m_authenticationManager)
        m_authenticationManager->TryAutoLogin();
    else
        LoginStateChanged(false);
}

void NetworkManager::PerformManualLogin()
{
    if (auto* pyre = PyreManager::Instance())
        pyre->TogglePyreAnalytics(CallShell(Hooks().userSharingEnabled, true));
    if (!m_authenticationManager)
        return;
    CallShell(Hooks().showLoadingScreen, QString("L_LOADING"));
    m_authenticationManager->PerformLogin();
}

void NetworkManager::PerformLogout()
{
    if (!m_authenticationManager)
        return;
    CallShell(Hooks().showLoadingScreen, QString("L_LOADING"));
    m_authenticationManager->PerformLogout();
}

std::optional<PersonalStaticData> NetworkManager::GetSelectedPersona() const
{
    if (m_authenticationManager)
        return m_authenticationManager->GetSelectedPersonaData();
    engine::log::Warning("[NetworkManager] AuthenticationManager is not initialized. Cannot get selected persona.");
    return std::nullopt;
}

std::vector<PersonalStaticData> NetworkManager::GetPersonaList() const
{
    if (m_authenticationManager)
        return m_authenticationManager->GetPersonaStaticData();
    engine::log::Warning("[NetworkManager] AuthenticationManager is not initialized. Cannot get persona list.");
    return {};
}

void NetworkManager::ConfirmPersonaSelection(const QString& personaId)
{
    if (m_authenticationManager) {
        // The persona that was played has ended, as its sign-in will once the new one's session comes.
        if (personaId != AuthenticationStorage::GetSelectedPersonaId(AuthenticationStorage::GetUserId()))
            EndSignInGeneration();
        m_authenticationManager->ConfirmPersonaSelection(personaId);
    } else
        engine::log::Warning("[NetworkManager] AuthenticationManager is not initialized. Cannot set persona ID.");
}

std::optional<UserPlatform> NetworkManager::GetCurrentUserPlatform() const
{
    if (m_authenticationManager)
        return m_authenticationManager->GetCurrentUserPlatform();
    engine::log::Warning("[NetworkManager] AuthenticationManager is not initialized. Cannot get user platform.");
    return std::nullopt;
}

void NetworkManager::ShowPersonaIfNotSelected()
{
    if (m_authenticationManager)
        m_authenticationManager->ShowPersonaIfNotSelected();
    else
        engine::log::Warning(
            "[NetworkManager] AuthenticationManager is not initialized. Cannot show persona selection.");
}

QString NetworkManager::GetUserId() const
{
    return AuthenticationStorage::GetUserId();
}

void NetworkManager::OpenURL(const QString& url, bool external)
{
    if (m_authenticationManager)
        m_authenticationManager->OpenURL(url, external);
}

void NetworkManager::LoginStateChanged(bool isLoggedIn)
{
    engine::log::Info("[NetworkManager] Login state changed {0}", isLoggedIn);
    EndSignInGeneration();
    m_loggedIn = isLoggedIn;
    m_isSessionExpiring = false;
    // What the screens show of the card team is this sign-in's: they wait until it has come.
    ForgetCardTeamData();
    if (isLoggedIn) {
        m_corvaneSessionId =
            m_authenticationManager ? m_authenticationManager->GetCorvaneSessionId().value_or("") : QString();
        RequestMandatoryRPCs(
            [this](bool status, const QString& message) { OnMandatoryRPCsCompleted(status, message); });
        return;
    }
    EndMandatoryRun();
    m_isMandatoryRunSuspended = false;
    m_isCardTeamDataWanted = false;
    // The data steps of the sign-in that ended report to nobody.
    m_onMandatoryRPCsCompleted = nullptr;
    m_isFirstDataIn = false;
    m_firstDataExpiries = 0;
    CallShell(Hooks().hideLoadingScreen);
    ServerInitializedCallback.Raise(false);
    CancelRepeatingAction();
}

void NetworkManager::OnMandatoryRPCsCompleted(bool status, const QString& message)
{
    m_firstDataExpiries = 0;
    if (!status) {
        engine::log::Error("[NetworkManager] The player's data could not be loaded: {0}", message);
        PerformLogout();
        CallShell(Hooks().openGenericPopup,
                  GenericPopupRequest{"L_Logged_Out_Tittle", "L_Generic_Login_Error_Desc", "L_CLOSE_CTA", {}});
    }
    ServerInitializedCallback.Raise(status);
    if (status) {
        m_isFirstDataIn = true;
        TellSignInCompletedWhenDone();
    }
}

void NetworkManager::SetInternetAvailability(bool availability, std::function<void()> callback)
{
    engine::log::Info("[NetworkManager] Internet connectivity changed: {0}", availability);
    if (availability != m_isInternetConnected) {
        engine::jobs::Enqueue(this, [availability] {
            if (availability)
                CallShell(Hooks().showToast, QString("L_Internet_Back"), ToastType::Success);
            else
                CallShell(Hooks().showToast, QString("L_No_Internet_Connection_Title"), ToastType::Error);
        });
    }
    m_isInternetConnected = availability;
    // The first data that a lost connection left unanswered waits for the player's Retry: another request's answer
    // that happens to come meanwhile asks for nothing again.
    if (availability)
        return;
    // The first data keeps what still comes in and waits for the connection for the rest. The card-team data still
    // out stays awaited: each request that lost the connection says so, and only those are asked for again.
    SuspendMandatoryRPCs();
    CallShell(Hooks().hideLoadingScreen);
    // With the popup up already, only its Retry is shared: a request that waits on it must not be forgotten.
    CallShell(Hooks().openNoInternetPopup, std::move(callback));
    if (m_loggedIn)
        CancelRepeatingAction();
}

void NetworkManager::StartRepeatingAction(std::function<void()> action)
{
    CancelRepeatingAction();
    m_repeatingAction = std::move(action);
    const double interval = s_environment ? s_environment->Settings->HeartbeatInterval : 0;
    if (interval <= 0)
        return;
    m_repeat = engine::Every(this, interval, interval, [this] {
        if (m_repeatingAction)
            m_repeatingAction();
    });
}

void NetworkManager::ResetRepeatingAction(std::function<void()> newAction)
{
    CancelRepeatingAction();
    StartRepeatingAction(std::move(newAction));
}

void NetworkManager::CancelRepeatingAction()
{
    m_repeat.Stop();
    m_repeat = {};
    m_repeatingAction = nullptr;
}

void NetworkManager::StartHeartbeatFromNow()
{
    if (m_loggedIn)
        StartRepeatingAction([this] { DoPingRPC(); });
}

void NetworkManager::DoPingRPC(std::function<void(bool)> callback)
{
    engine::log::Info("[NetworkManager] Doing Ping RPC");
    if (!GetCurrentUserPlatform()) {
        engine::log::Error("[NetworkManager] DoPingRPC cannot happen: User platform is null");
        return;
    }
    PostJsonRequest<Ping>(
        NetworkConfig::NetworkAPIs::ping,
        [callback](const std::shared_ptr<Ping>& ping) {
            engine::log::Info("[NetworkManager] Heartbeat Ping RPC successful - serverTime {0}",
                              ping ? ping->serverTime : 0);
            if (callback)
                callback(true);
        },
        [callback](const NetworkError& error) {
            engine::log::Info("[NetworkManager] Heartbeat Ping RPC Error {0}", error.ErrorMessage.value_or(""));
            if (callback)
                callback(false);
        });
}

void NetworkManager::HandleSessionExpiry(const std::optional<QString>& sentUnder)
{
    if (sentUnder && *sentUnder != m_corvaneSessionId) {
        engine::log::Info("[NetworkManager] A request of a session that a new sign-in replaced has expired; ignored");
        return;
    }
    // A sign-in that has ended, as one failed by its expiring first data, has no session left to renew: a late
    // answer of it would start the sign-ins over.
    if (!m_loggedIn) {
        engine::log::Info("[NetworkManager] A request of a sign-in that has ended has expired; ignored");
        return;
    }
    // Replies that expire together start one sign-in.
    if (m_isSessionExpiring)
        return;
    m_isSessionExpiring = true;
    CancelRepeatingAction();
    // A gateway that expires every new session before its first data is in would sign in again without end: the
    // second time the sign-in ends as failed, as the gateway's own retry code does.
    if (m_mandatoryRun && ++m_firstDataExpiries > 1) {
        engine::log::Error("[NetworkManager] The session expired again during the player's first data; the sign-in "
                           "ends as failed");
        EndMandatoryRun();
        m_isMandatoryRunSuspended = false;
        m_startupDataInFlight.clear();
        m_onMandatoryRPCsCompleted = nullptr;
        OnMandatoryRPCsCompleted(false, "L_Generic_Login_Error_Title");
        return;
    }
    // During the first data of a sign-in the sign-in has not finished: it counts as none, so that the start-up goes
    // on signed out, and the shell signs in again.
    if (m_mandatoryRun)
        AbandonMandatoryRPCs();
    else
        CallShell(Hooks().showLoadingScreen, QString("L_LOADING"));
    m_startupDataInFlight.clear(); // expired requests call nobody back
    m_isMandatoryRunSuspended = false;
    OnSessionExpired.Raise();
}

void NetworkManager::ClearCdnCacheIfNeeded()
{
    const auto* pyre = PyreManager::Instance();
    if (!pyre)
        return;
    const QString stored = engine::settings::GetString(kCdnEpochKey, kDefaultCdnEpoch);
    QString remote;
    if (!pyre->ShouldClearCdnCache(stored.toLongLong(), remote))
        return;
    engine::log::Info("[NetworkManager] Clearing CDN cache as per PyreManager indication.");
    // The two caches go, from memory too, or the next save would write the old replies back. Nothing else in the
    // data folder is theirs to take.
    JsonManager::Clear();
    CallShell(Hooks().clearImageCache);
    engine::settings::SetString(kCdnEpochKey, remote);
    engine::log::Info("[SplashScreen] CDN Epoch changed from {0} to {1}. Cleared image cache.", stored, remote);
}

void NetworkManager::OnApplicationPause(bool paused)
{
    if (!s_environment) {
        engine::log::Info("[NetworkManager] Application focus event received, but there is no environment.");
        return;
    }
    if (AuthenticationStorage::GetUserId().isEmpty()) {
        engine::log::Info("[NetworkManager] Application focus event received, but no user is logged in.");
        AuthenticationStorage::ClearAll();
        return;
    }
    if (!GetCurrentUserPlatform())
        return;
    if (paused) {
        m_applicationPauseTime = engine::clock::UtcNow();
        JsonManager::SaveAllCacheToFile();
        CallShell(Hooks().saveImageCache);
        return;
    }
    // A resume without a pause has nothing to catch up on.
    if (!m_applicationPauseTime)
        return;
    const double seconds =
        std::exchange(m_applicationPauseTime, std::nullopt)->msecsTo(engine::clock::UtcNow()) / 1000.0;
    engine::log::Info("[NetworkManager] Application resumed after {0} seconds", seconds);
    // An expired session is being renewed by a sign-in of its own, which may wait on the no-internet popup's Retry:
    // a ping would only expire into that sign-in, and no callback would lift the overlay over the Retry.
    if (seconds < s_environment->Settings->HeartbeatInterval || m_isSessionExpiring) {
        CallShell(Hooks().updateTimer, int(seconds));
        return;
    }
    CallShell(Hooks().showLoadingScreen, QString("L_LOADING"));
    DoPingRPC(Guarded([this, seconds](bool alive) {
        if (!alive)
            return HandleSessionExpiry();
        CallShell(Hooks().hideLoadingScreen);
        CallShell(Hooks().updateTimer, int(seconds));
    }));
}

void NetworkManager::OnApplicationQuit()
{
    JsonManager::SaveAllCacheToFile();
    CallShell(Hooks().saveImageCache);
}

void NetworkManager::BeforeSend(NetworkConfig::NetworkAPIs api)
{
    if (api != NetworkConfig::NetworkAPIs::ping)
        CancelRepeatingAction();
}

std::optional<QByteArray> NetworkManager::DummyReply(NetworkConfig::NetworkAPIs api) const
{
    return engine::resources::Load(engine::Format("Data/Dummy{0}ResponseData", api));
}

std::optional<NetworkManager::Prepared> NetworkManager::Prepare(NetworkConfig::NetworkAPIs api, const RequestBody& body,
                                                                std::size_t row)
{
    QString error;
    const auto* settings = s_environment ? &*s_environment->Settings : nullptr;
    const auto address = GetCommandAddress(api, settings, m_corvaneSessionId, &error);
    const auto posted =
        address ? GetRPCBody(api, body, engine::Device::Get().Id(), GetClientDevice(settings), &error) : std::nullopt;
    if (!posted) {
        engine::log::Error(error);
        return std::nullopt;
    }
    const auto platform = GetCurrentUserPlatform();
    const auto headers = GetDefaultPostHeaders(platform ? &*platform : nullptr);
    engine::log::Info("[NetworkManager] POST Start Request Header:");
    for (const auto& [name, value] : headers)
        engine::log::Info("[NetworkManager] " + name + ": " + value);
    engine::log::Info("[NetworkManager] POST End Request Header");
    m_requestLog.Describe(row, address->loggable, QString::fromUtf8(engine::json::Write(headers)),
                          QString::fromUtf8(*posted));
    // A body can be large: its log line is made only for a log that is on.
    if (engine::log::IsEnabled())
        engine::log::Info("[NetworkManager] Sending POST JSON request to: " + address->loggable +
                          " with body: " + QString::fromUtf8(*posted));
    return Prepared{{.url = address->url,
                     .headers = headers,
                     .body = *posted,
                     .maxBodyBytes = kMaxReplyBytes,
                     .totalSeconds = kMaxReplySeconds},
                    address->loggable,
                    *posted};
}

void NetworkManager::Send(Prepared prepared, std::function<void(const engine::http::Response&)> done)
{
    engine::http::Send(this, std::move(prepared.request), std::move(done));
}

std::pair<bool, QString> NetworkManager::ProcessWebRequestResult(const engine::http::Response& response,
                                                                 const QString& address, bool skipConnectivityCheck)
{
    using engine::http::Result;
    if (!skipConnectivityCheck) {
        if (response.result == Result::ConnectionError)
            CallShell(Hooks().exitToRoot, ExitToRootReason::NoInternet);
        else
            SetInternetAvailability(true);
    }
    switch (response.result) {
    case Result::Success: {
        const auto text = QString::fromUtf8(response.body);
        if (engine::log::IsEnabled())
            engine::log::Info("[NetworkManager] Request successful for " + address + ". Response: " + text);
        return {true, text};
    }
    case Result::ConnectionError:
        engine::log::Error("[NetworkManager] Connection Error for " + address + ": " + response.error);
        return {false, "Connection Error"};
    case Result::ProtocolError: {
        const auto text =
            NetworkConfig::FindNetworkErrorText(response.status).value_or("An unexpected server error occurred.");
        engine::log::Error("[NetworkManager] HTTP Error for {0}: Status Code {1}, Error: {2}. {3}", address,
                           response.status, response.error, text);
        return {false, text};
    }
    case Result::DataProcessingError:
        engine::log::Error("[NetworkManager] Network Error for " + address + ": " + response.error);
        return {false, "L_DataProcessing_Error"};
    default:
        engine::log::Error("[NetworkManager] Unhandled WebRequest Result for {0}: {1}", address, response.result);
        return {false, "L_Unknown_Server_Error"};
    }
}

void NetworkManager::DoNetworkErrorCallback(NetworkConfig::NetworkAPIs api, std::size_t row, ErrorCallback onError,
                                            const NetworkError& error)
{
    Deliver([onError = std::move(onError), error] {
        if (onError)
            onError(error);
    });
    Telemetry::SendRequestErrorEvent(engine::EnumName(error.NetworkAPI), error.ErrorMessage.value_or(""),
                                     error.StatusCode);
    engine::log::Error("[NetworkManager] Network Error: {0} (Status Code: {1}) API: {2}",
                       error.ErrorMessage.value_or(""), error.StatusCode, api);
    AfterDelivery(api, row, NetworkConfig::NetworkDetailsStatus::Failed);
}

void NetworkManager::Deliver(std::function<void()> callback)
{
    // A sign-out or a new persona between the answer and the job's turn ends the answer too.
    engine::jobs::Enqueue(this, [this, generation = m_signInGeneration, callback = std::move(callback)] {
        if (generation == m_signInGeneration)
            callback();
    });
}

void NetworkManager::EndSignInGeneration()
{
    ++m_signInGeneration;
}

bool NetworkManager::IsOutlived(int generation, NetworkConfig::NetworkAPIs api, std::size_t row)
{
    if (generation == m_signInGeneration)
        return false;
    engine::log::Info("[NetworkManager] The answer to {0} came after its sign-in ended; ignored", api);
    m_requestLog.Close(row, NetworkConfig::NetworkDetailsStatus::Failed);
    return true;
}

void NetworkManager::AfterDelivery(NetworkConfig::NetworkAPIs api, std::size_t row,
                                   NetworkConfig::NetworkDetailsStatus status)
{
    m_requestLog.Close(row, status);
    if (api != NetworkConfig::NetworkAPIs::ping)
        StartHeartbeatFromNow();
}

QString NetworkManager::ExportNetworkDetailsToCSV() const
{
    QString path = engine::paths::PersistentData() + "/NetworkDetails.csv";
    QString error;
    if (!engine::files::WriteAtomically(path, m_requestLog.ToCsv(), &error)) {
        engine::log::Error("[NetworkManager] The network details could not be exported: " + error);
        return {};
    }
    engine::log::Info("[NetworkManager] Exported network details to " + path);
    return path;
}

} // namespace trelm

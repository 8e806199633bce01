#pragma once

#include "engine/core/Jobs.h"
#include "engine/http/Http.h"
#include "engine/scene/Component.h"
#include "engine/scene/Singleton.h"
#include "gateway/client/RequestLog.h"
#include "gateway/client/ServerType.h"
#include "gateway/protocol/Environment.h"
#include "gateway/protocol/ResponseInterpreter.h"
#include "gateway/signin/AccountRecords.h"
#include "records/PostBody.h"

#include <QDateTime>

#include <set>

namespace trelm {

class AuthenticationManager;
struct MandatoryRun;

/// The player's gateway session: it loads the environment, runs the sign-in, sends every gateway command and keeps
/// the session alive with a heartbeat, watches for its expiry and for the network coming and going, and fetches what
/// the card-team and franchise modes need once the player is signed in.
class NetworkManager : public engine::Component, public engine::Singleton<NetworkManager> {
    Q_OBJECT
    QML_ELEMENT

public:
    NetworkManager(QQuickItem* parent = nullptr);
    ~NetworkManager() override;

    using MandatoryRPCCompleted = std::function<void(bool status, const QString& message)>;
    using AsyncRPCCompletedDelegate =
        std::function<void(bool status, NetworkConfig::NetworkAPIs api, const QString& message)>;
    using ErrorCallback = std::function<void(const NetworkError&)>;
    using RawCallback = std::function<void(const QString&)>;

    /// The outcome of sign-in and the first data requests; false when the player is signed out.
    static inline engine::Event<bool> ServerInitializedCallback;
    /// Offered to subscribers; never raised.
    static inline engine::Event<int> MandatoryRPCDoneCount;
    static inline engine::Event<> OnSessionExpired;
    /// Raised once a sign-in has succeeded with all the data that it asked for at start, the card team's included:
    /// the moment to tell the player that they are in.
    static inline engine::Event<> SignInCompleted;

    /// Loads the environment (the one given, else the packaged production one) and makes the sign-in. The server
    /// type asked for is overruled: the app always talks to production.
    void Init(ServerType type, std::optional<Environment> given = std::nullopt);
    /// None before `Init`, or when the environment could not be read.
    static const Environment* GetEnvironment();

    bool IsInternetConnected() const { return m_isInternetConnected; }
    bool IsLoggedIn() const { return m_loggedIn; }
    ServerType GetServerType() const { return m_serverType; }
    bool IsServerTypeStatic() const { return m_serverType == ServerType::LocalStatic; }
    bool IsServerTypeRemote() const { return !IsServerTypeStatic(); }
    /// Whether each of the card-team data requests has succeeded in this run.
    bool IsStaticRPCDone() const { return m_isStaticRPCDone; }
    bool IsEnterHubDataRPCDone() const { return m_isEnterHubDataRPCDone; }
    bool IsGetChemistryInfoRPCDone() const { return m_isGetChemistryInfoRPCDone; }
    bool IsGetDepthChartRPCDone() const { return m_isGetDepthChartRPCDone; }
    AuthenticationManager* GetAuthenticationManager() const { return m_authenticationManager.get(); }

    // Sign-in.
    void TryAutoLogin();
    void PerformManualLogin();
    void PerformLogout();
    std::optional<PersonalStaticData> GetSelectedPersona() const;
    std::vector<PersonalStaticData> GetPersonaList() const;
    void ConfirmPersonaSelection(const QString& personaId);
    std::optional<UserPlatform> GetCurrentUserPlatform() const;
    void ShowPersonaIfNotSelected();
    QString GetUserId() const;
    void OpenURL(const QString& url, bool external);

    // Connectivity, heartbeat, expiry.
    void SetInternetAvailability(bool availability, std::function<void()> callback = {});
    void StartHeartbeatFromNow();
    void StartRepeatingAction(std::function<void()> action);
    void ResetRepeatingAction(std::function<void()> newAction);
    void CancelRepeatingAction();
    bool IsHeartbeatRunning() const { return bool(m_repeatingAction); }
    void DoPingRPC(std::function<void(bool)> callback = {});
    /// `sentUnder`: the session that the expired request was sent under; a reply to one that a new sign-in has
    /// already replaced expires nothing.
    void HandleSessionExpiry(const std::optional<QString>& sentUnder = std::nullopt);
    void ClearCdnCacheIfNeeded();

    /// Sends a gateway command. Exactly one callback runs, from the job queue and never inside this call, except on
    /// session expiry and on a transport failure while offline (none), and for an export's raw answer (`onRaw`, at
    /// once). A caller that asks again itself for what lost the connection (`isLossAlwaysTold`) hears of a loss while
    /// offline too, as an error that `isConnectionLost` marks.
    ///
    /// An answer belongs to the sign-in and persona that sent it: one that comes after they have ended changes
    /// nothing, not even the response cache or the records that install themselves, and calls nobody back.
    template <typename T>
    void PostJsonRequest(NetworkConfig::NetworkAPIs api, std::function<void(std::shared_ptr<T>)> onSuccess,
                         ErrorCallback onError, const RequestBody& body = {}, RawCallback onRaw = {},
                         bool isLossAlwaysTold = false);

    /// Whether the request succeeded, and its text or the failure's text.
    std::pair<bool, QString> ProcessWebRequestResult(const engine::http::Response& response, const QString& address,
                                                     bool skipConnectivityCheck);

    RequestLog& MethodNetworkDetails() { return m_requestLog; }
    /// Writes the request log to "NetworkDetails.csv" in the persistent data folder; gives its path.
    QString ExportNetworkDetailsToCSV() const;

    // The data of the signed-in player.
    void RequestMandatoryRPCs(MandatoryRPCCompleted callback);
    void DoStaticInfoRPC(AsyncRPCCompletedDelegate callback);
    void DoChemistryInfoRPC(AsyncRPCCompletedDelegate callback);
    void DoGetDepthChartRPC(AsyncRPCCompletedDelegate callback);
    void DoEnterHubDataRPC(AsyncRPCCompletedDelegate callback);
    /// Asks again for the card-team data that this sign-in wants, has not got and is not waiting for, as after a lost
    /// connection.
    void RequestMissingStartupData();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    struct Prepared {
        engine::http::Request request;
        QString loggable;
        QByteArray posted;
    };

    void LoginStateChanged(bool isLoggedIn);
    void OnMandatoryRPCsCompleted(bool status, const QString& message);
    /// At a sign-in and a sign-out: the card-team records and wallet of the last sign-in go, and the next ones are
    /// awaited anew.
    void ForgetCardTeamData();
    std::optional<Prepared> Prepare(NetworkConfig::NetworkAPIs api, const RequestBody& body, std::size_t row);
    std::optional<QByteArray> DummyReply(NetworkConfig::NetworkAPIs api) const;
    void Send(Prepared prepared, std::function<void(const engine::http::Response&)> done);

    template <typename T>
    void DoNetworkSuccessCallback(NetworkConfig::NetworkAPIs api, std::size_t row,
                                  std::function<void(std::shared_ptr<T>)> onSuccess, std::shared_ptr<T> record);
    void DoNetworkErrorCallback(NetworkConfig::NetworkAPIs api, std::size_t row, ErrorCallback onError,
                                const NetworkError& error);
    /// Queues a callback that runs only while the sign-in that it belongs to lasts.
    void Deliver(std::function<void()> callback);
    /// A sign-in or a persona has ended: the answers still on their way belong to nobody.
    void EndSignInGeneration();
    /// An answer to a sign-in that has ended: its request is closed, and nothing else happens.
    bool IsOutlived(int generation, NetworkConfig::NetworkAPIs api, std::size_t row);
    void AfterDelivery(NetworkConfig::NetworkAPIs api, std::size_t row, NetworkConfig::NetworkDetailsStatus status);
    void BeforeSend(NetworkConfig::NetworkAPIs api);
    EStateKey CurrentStateKey() const;

    void SetFlag(NetworkConfig::NetworkAPIs api);
    void RequestStartupData(NetworkConfig::NetworkAPIs api);
    void OnStartupDataStep(bool status, NetworkConfig::NetworkAPIs api, const QString& message);
    /// Raises `SignInCompleted` once the first data and the card-team data still out are all in.
    void TellSignInCompletedWhenDone();
    /// Ends the outstanding first data requests of a sign-in, if any, so that their answers are ignored.
    bool EndMandatoryRun();
    /// The first data requests of a sign-in lost the connection: those left unanswered are sent again once it is back.
    void SuspendMandatoryRPCs();
    void ResumeMandatoryRPCs();
    void SendMandatoryRPC(const std::shared_ptr<MandatoryRun>& entry, NetworkConfig::NetworkAPIs api);
    /// The first data requests of a sign-in end unanswered: nobody is signed in any more.
    void AbandonMandatoryRPCs();

    std::unique_ptr<AuthenticationManager> m_authenticationManager;
    QString m_corvaneSessionId;
    bool m_loggedIn = false;
    bool m_isInternetConnected = true;
    bool m_isSessionExpiring = false;
    ServerType m_serverType = ServerType::RemoteProduction;
    std::function<void()> m_repeatingAction;
    engine::RoutineHandle m_repeat;
    std::optional<QDateTime> m_applicationPauseTime;
    RequestLog m_requestLog;

    static inline std::optional<Environment> s_environment;
    // One app run has one of this component, and these last for the run.
    bool m_isStaticRPCDone = false;
    bool m_isEnterHubDataRPCDone = false;
    bool m_isGetChemistryInfoRPCDone = false;
    bool m_isGetDepthChartRPCDone = false;
    int m_staticInfoRetryCount = 0;
    /// The first data requests of this sign-in while they are outstanding, and what to do when they end.
    std::shared_ptr<MandatoryRun> m_mandatoryRun;
    MandatoryRPCCompleted m_onMandatoryRPCsCompleted;
    bool m_isMandatoryRunSuspended = false;
    /// Session expiries during the first data of one chain of sign-ins.
    int m_firstDataExpiries = 0;
    /// Tells the requests of one sign-in and persona from those of the next: each is stamped with it when sent.
    int m_signInGeneration = 0;
    /// The two first answers of this sign-in are in and good; and whether its completion has been told.
    bool m_isFirstDataIn = false;
    bool m_isSignInCompletionTold = false;
    /// Set once the persona is known to have a card team, until the sign-in ends.
    bool m_isCardTeamDataWanted = false;
    std::set<NetworkConfig::NetworkAPIs> m_startupDataInFlight;
};

template <typename T>
void NetworkManager::PostJsonRequest(NetworkConfig::NetworkAPIs api, std::function<void(std::shared_ptr<T>)> onSuccess,
                                     ErrorCallback onError, const RequestBody& body, RawCallback onRaw,
                                     bool isLossAlwaysTold)
{
    using namespace ResponseInterpreter;
    const auto row = m_requestLog.Open(api, CurrentStateKey());
    engine::log::Info("[NetworkManager] Sending POST request to {0}", api);
    BeforeSend(api);
    if (IsServerTypeStatic()) {
        const auto text = DummyReply(api);
        if (!text)
            return DoNetworkErrorCallback(
                api, row, std::move(onError),
                {engine::Format("Dummy data not found for {0}.", api), "No data available", 404, api});
        return DoNetworkSuccessCallback<T>(api, row, std::move(onSuccess),
                                           ParseJsonResponseToObject<T>(*text, api, "\"DummyData\"", "NA"));
    }
    auto prepared = Prepare(api, body, row);
    if (!prepared)
        return DoNetworkErrorCallback(api, row, std::move(onError),
                                      {"Server Error", "The request cannot be built.", 0, api});
    const QByteArray posted = prepared->posted;
    const QString loggable = prepared->loggable;
    const QString session = m_corvaneSessionId;
    const int generation = m_signInGeneration;
    Send(std::move(*prepared), [=, this](const engine::http::Response& response) {
        if (IsOutlived(generation, api, row))
            return;
        try {
            const auto [succeeded, text] = ProcessWebRequestResult(response, loggable, false);
            if (!succeeded) {
                const bool isLost = response.result == engine::http::Result::ConnectionError;
                const NetworkError error{"L_ServerErrorEmptyMsg", text, response.status, api, isLost};
                if (m_isInternetConnected)
                    DoNetworkErrorCallback(api, row, onError, error);
                else if (isLost && isLossAlwaysTold) {
                    // Offline already: no notice and no heartbeat, only the caller, who asks again on Retry.
                    m_requestLog.Close(row, NetworkConfig::NetworkDetailsStatus::Failed);
                    Deliver([onError, error] {
                        if (onError)
                            onError(error);
                    });
                }
                return;
            }
            const auto reply = ParseJsonToResponse<T>(response.body, api, false, posted, loggable);
            const auto outcome = Interpret<T>(reply, response.body, response.status, api);
            if (const auto* record = std::get_if<std::shared_ptr<T>>(&outcome)) {
                // An answer under the session proves it alive: an earlier expiry whose sign-in a lost connection
                // dropped may no longer swallow the next.
                if (session == m_corvaneSessionId)
                    m_isSessionExpiring = false;
                DoNetworkSuccessCallback<T>(api, row, onSuccess, *record);
            } else if (const auto* error = std::get_if<NetworkError>(&outcome))
                DoNetworkErrorCallback(api, row, onError, *error);
            else if (std::holds_alternative<SessionExpired>(outcome))
                HandleSessionExpiry(session);
            else if (const auto* raw = std::get_if<RawText>(&outcome)) {
                if (onRaw)
                    onRaw(QString::fromUtf8(raw->text));
                // An export's answer is an answer like any other: the heartbeat that its sending stopped goes on.
                AfterDelivery(api, row, NetworkConfig::NetworkDetailsStatus::Completed);
            }
        } catch (const std::exception& failure) {
            engine::log::Error("[NetworkManager] Exception during POST request: {0} stack: No stack trace available",
                               failure.what());
            DoNetworkErrorCallback(api, row, onError, {"Server Error", failure.what(), response.status, api});
        }
    });
}

template <typename T>
void NetworkManager::DoNetworkSuccessCallback(NetworkConfig::NetworkAPIs api, std::size_t row,
                                              std::function<void(std::shared_ptr<T>)> onSuccess,
                                              std::shared_ptr<T> record)
{
    Deliver([onSuccess = std::move(onSuccess), record] {
        if (onSuccess)
            onSuccess(record);
    });
    // A reply record holds no token or session id; the text is built only for a log that is on, as it may be large.
    if (engine::log::IsEnabled())
        engine::log::Info("[NetworkManager] Network Success: {0}",
                          record ? QString::fromUtf8(engine::json::Write(*record)) : QString("null"));
    AfterDelivery(api, row, NetworkConfig::NetworkDetailsStatus::Completed);
}

} // namespace trelm

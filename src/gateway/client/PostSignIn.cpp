// What the signed-in player's modes need: whether the persona has a card team or leagues, and the card-team data.
#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/storage/Settings.h"
#include "gateway/client/NetworkManager.h"
#include "gateway/protocol/JsonManager.h"
#include "gateway/remote/Telemetry.h"
#include "gateway/signin/AuthenticationStorage.h"
#include "records/cardteam/CardTeamData.h"
#include "records/cardteam/ChemistryInfo.h"
#include "records/cardteam/DepthChart.h"
#include "records/cardteam/Hub.h"
#include "records/cardteam/StaticInfo.h"
#include "records/franchise/League.h"
#include "shell/ShellHooks.h"

namespace trelm {

/// The two first answers of a sign-in, as they arrive. Once ended, later answers are ignored.
struct MandatoryRun {
    // Counts the answers still to come. An answer or a plain failure takes one off through
    // `finish`, but a lost connection does not: with enterDrav answered (2 to 1) and getMyLeagues
    // lost, it stays at 1 until the resent request is answered.
    int pending = 2;
    bool ended = false;
    // One failure is enough to fail the run, but only after the other request has been answered as
    // well.
    std::optional<QString> failure;
    // Null until the answer arrives, and still null afterwards if the reply held no record, so
    // `finish` must test it before use.
    std::shared_ptr<EnterDrav> enterDrav;
    std::shared_ptr<LeagueResponse> leagues;
    /// The requests that lost the connection, sent again once it is back. An answer that came is kept: asking for it
    /// again would send the same command twice.
    std::vector<NetworkConfig::NetworkAPIs> lost;
    // Run once per answer or plain failure, after the record or `failure` has been stored, because
    // the last call reads both.
    std::function<void()> finish;
};

namespace {

using NetworkConfig::NetworkAPIs;

constexpr auto kLoginError = "L_Generic_Login_Error_Title";
// The search option that a complete StaticInfo must hold; `DoStaticInfoRPC` rejects a cached
// record without it.
constexpr auto kAuctionSearch = "SEARCHFEATURE_AUCTIONS";

/// What a step reports when its request lost the connection: it is asked for again, and nobody is signed out for it.
constexpr auto kConnectionLost = "L_No_Internet_Connection_Title";

// `OnStartupDataStep` recognises a lost connection by comparing the message with
// `kConnectionLost`, so the steps must report it with exactly this text. Any other failure text
// ends the sign-in.
QString StepFailure(const NetworkError& error, const QString& otherwise)
{
    return error.isConnectionLost ? QString(kConnectionLost) : otherwise;
}

// Does nothing when there is no current CardTeamData; the step that calls it still reports
// success.
template <typename Record>
void Keep(CardTeamData* data, std::shared_ptr<Record> record, std::shared_ptr<Record> CardTeamData::*field)
{
    if (data)
        data->*field = std::move(record);
}

} // namespace

// Marks one step as fetched, so that `RequestMissingStartupData` passes over it until
// `ForgetCardTeamData` clears the flags.
void NetworkManager::SetFlag(NetworkAPIs api)
{
    switch (api) {
    case NetworkAPIs::getStaticInfo:
        m_isStaticRPCDone = true;
        break;
    case NetworkAPIs::getHubEntryData:
        m_isEnterHubDataRPCDone = true;
        break;
    case NetworkAPIs::getChemistryInfo:
        m_isGetChemistryInfoRPCDone = true;
        break;
    case NetworkAPIs::getDepthChart:
        m_isGetDepthChartRPCDone = true;
        break;
    default:
        engine::log::Error("Invalid API in AsyncRpcComplete");
    }
}

void NetworkManager::ForgetCardTeamData()
{
    // Cleared even when there is no CardTeamData below: a flag left true would make
    // `RequestMissingStartupData` skip that request for the next sign-in.
    m_isStaticRPCDone = m_isEnterHubDataRPCDone = m_isGetChemistryInfoRPCDone = m_isGetDepthChartRPCDone = false;
    if (CardTeamData* data = CardTeamData::Current()) {
        data->staticInfo.reset();
        data->chemistryInfo.reset();
        data->depthChart.reset();
        data->abilityInfo.reset();
        data->SetWallet(nullptr);
    }
}

// Starts one card-team request unless the same one is already under way, so the first data and a
// later Retry can both call it without sending a command twice.
void NetworkManager::RequestStartupData(NetworkAPIs api)
{
    struct Step {
        NetworkAPIs api;
        void (NetworkManager::*request)(AsyncRPCCompletedDelegate);
    };
    static constexpr Step kSteps[] = {{NetworkAPIs::getStaticInfo, &NetworkManager::DoStaticInfoRPC},
                                      {NetworkAPIs::getChemistryInfo, &NetworkManager::DoChemistryInfoRPC},
                                      {NetworkAPIs::getDepthChart, &NetworkManager::DoGetDepthChartRPC},
                                      {NetworkAPIs::getHubEntryData, &NetworkManager::DoEnterHubDataRPC}};
    const auto* step = std::ranges::find(kSteps, api, &Step::api);
    // The table is checked first, so an unknown API never enters the in-flight set. The insertion
    // has to come before the request: a step served from the cache reports back inside the call
    // and erases its entry, and inserting afterwards would leave an entry that blocks later
    // requests.
    if (step == std::end(kSteps) || !m_startupDataInFlight.insert(api).second)
        return;
    (this->*step->request)(
        Guarded([this, generation = m_signInGeneration](bool status, NetworkAPIs done, const QString& message) {
            if (generation == m_signInGeneration) // a step of a sign-in that is over does nothing
                OnStartupDataStep(status, done, message);
        }));
}

void NetworkManager::TellSignInCompletedWhenDone()
{
    // The exchange stands last on purpose: it runs only when the first two tests pass, so a call
    // that comes too early does not use up the single announcement. The set alone is not enough,
    // since steps served from the cache leave at once and can empty it between two requests of the
    // same loop.
    if (!m_isFirstDataIn || !m_startupDataInFlight.empty() || std::exchange(m_isSignInCompletionTold, true))
        return;
    SignInCompleted.Raise();
}

// Receives the result of each card-team step and takes one of three ways: success sets the flag, a
// lost connection offers a Retry, and any other failure ends the sign-in.
void NetworkManager::OnStartupDataStep(bool status, NetworkAPIs api, const QString& message)
{
    // Erased whatever the result, so that a lost step can be requested again and the completion
    // test no longer counts this one.
    m_startupDataInFlight.erase(api);
    if (status) {
        SetFlag(api);
        return TellSignInCompletedWhenDone();
    }
    if (message == kConnectionLost) {
        engine::log::Info("[NetworkManager] {0} lost the connection; it is asked for again once it is back", api);
        // Asked again on the no-internet popup's Retry, which this joins; nobody is signed out for it.
        CallShell(Hooks().openNoInternetPopup, Guarded([this] { RequestMissingStartupData(); }));
        return TellSignInCompletedWhenDone();
    }
    // The first failure ends the sign-in, which is then never told as complete; the steps that fail after it have
    // nobody left to sign out.
    m_isSignInCompletionTold = true;
    // Taken out before it is called, so only the first failing step reports. `finish` may already
    // have called the same callback with true, so it must cope with a later false in the same
    // sign-in.
    if (const auto completed = std::exchange(m_onMandatoryRPCsCompleted, nullptr))
        completed(false, kLoginError);
}

// Several lost steps may each have handed this to the popup, so it can run more than once. Steps
// already done are skipped here, and those in flight are dropped by `RequestStartupData`: with
// static info done and the depth chart still out, only chemistry and hub data are sent.
void NetworkManager::RequestMissingStartupData()
{
    if (!m_loggedIn || !m_isCardTeamDataWanted)
        return;
    const std::pair<NetworkAPIs, bool> steps[] = {{NetworkAPIs::getStaticInfo, m_isStaticRPCDone},
                                                  {NetworkAPIs::getChemistryInfo, m_isGetChemistryInfoRPCDone},
                                                  {NetworkAPIs::getDepthChart, m_isGetDepthChartRPCDone},
                                                  {NetworkAPIs::getHubEntryData, m_isEnterHubDataRPCDone}};
    for (const auto& [api, done] : steps) {
        if (!done)
            RequestStartupData(api);
    }
}

bool NetworkManager::EndMandatoryRun()
{
    if (!m_mandatoryRun)
        return false;
    // The flag is set on the shared run itself, because the callbacks of its requests still hold
    // it after the member lets go. The completion callback is not called here; a caller that needs
    // an outcome told must do so itself, as `AbandonMandatoryRPCs` does.
    std::exchange(m_mandatoryRun, nullptr)->ended = true;
    return true;
}

void NetworkManager::SuspendMandatoryRPCs()
{
    if (!m_mandatoryRun || m_mandatoryRun->ended)
        return;
    // When both requests are lost this is reached twice, and the exchange keeps the log to one
    // entry.
    if (!std::exchange(m_isMandatoryRunSuspended, true))
        engine::log::Info("[NetworkManager] The connection was lost during the player's first data; what it left "
                          "unanswered is asked for again once the connection is back");
    // The loading screen stays away while the run waits for Retry; `ResumeMandatoryRPCs` shows it
    // again.
    CallShell(Hooks().hideLoadingScreen);
}

void NetworkManager::ResumeMandatoryRPCs()
{
    // Each lost request registers its own Retry, so after two losses this can be called twice. The
    // first call clears the flag and sends both requests; the second finds it false and returns,
    // which prevents duplicate commands.
    if (!std::exchange(m_isMandatoryRunSuspended, false) || !m_loggedIn || !m_mandatoryRun || m_mandatoryRun->ended)
        return;
    const auto entry = m_mandatoryRun;
    CallShell(Hooks().showLoadingScreen, QString("L_LOADING"));
    // The list is emptied before anything is sent, so a request that loses the connection again is
    // recorded afresh for the next Retry.
    for (const NetworkAPIs api : std::exchange(entry->lost, {}))
        SendMandatoryRPC(entry, api);
}

void NetworkManager::AbandonMandatoryRPCs()
{
    if (!EndMandatoryRun())
        return;
    // Dropped without being called: the event below tells the outcome instead, and a card-team
    // step that fails later finds nothing to call.
    m_onMandatoryRPCsCompleted = nullptr;
    m_isCardTeamDataWanted = false;
    // Set before the event is raised, so that subscribers asking `IsLoggedIn` already get false.
    m_loggedIn = false;
    CallShell(Hooks().hideLoadingScreen);
    ServerInitializedCallback.Raise(false);
}

// Starts a sign-in's first data: two requests share one run, and the last answer decides in
// `finish` whether the persona has a card team or leagues. The callback runs from there, and
// possibly again with false if a card-team step fails afterwards.
void NetworkManager::RequestMandatoryRPCs(MandatoryRPCCompleted callback)
{
    CallShell(Hooks().showLoadingScreen, QString("L_LOADING"));
    // An earlier run is ended first, so its late answers cannot count towards the new one.
    EndMandatoryRun();
    m_isMandatoryRunSuspended = false;
    // An entry left from an earlier sign-in would make `RequestStartupData` skip that request now
    // and would hold back `SignInCompleted`.
    m_startupDataInFlight.clear();
    m_isFirstDataIn = m_isSignInCompletionTold = false;
    // Kept beside the copy inside `finish`, because the card-team steps can fail after the run is
    // over and must still reach it.
    m_onMandatoryRPCsCompleted = callback;
    const auto entry = std::make_shared<MandatoryRun>();
    m_mandatoryRun = entry;
    // Raw: the entry holds it, and the entry's requests hold the entry.
    entry->finish = [this, raw = entry.get(), callback] {
        MandatoryRun* entry = raw;
        // The order matters: an ended run is left before its count is touched. In a live run the
        // first answer brings 2 down to 1 and returns, and the second reaches 0 and goes on.
        if (entry->ended || --entry->pending > 0)
            return;
        entry->ended = true;
        if (m_mandatoryRun.get() == entry) {
            // This does not destroy the run: the request callback that called `finish` holds a
            // reference of its own, so `entry` stays valid below.
            m_mandatoryRun.reset();
            m_isMandatoryRunSuspended = false;
        }
        CallShell(Hooks().hideLoadingScreen);
        if (entry->failure) {
            engine::log::Info("[NetworkManager] RPC failed: " + *entry->failure);
            return callback(false, kLoginError);
        }
        // Reached when both requests succeeded but neither reply held a record. A single missing
        // record is tolerated, and the stored flag stands in for it.
        if (!entry->enterDrav && !entry->leagues) {
            engine::log::Error("[NetworkManager] Both EnterDrav and GetMyLeagues RPCs returned null results");
            return callback(false, kLoginError);
        }
        const auto user = AuthenticationStorage::GetUserId();
        const auto persona = AuthenticationStorage::GetSelectedPersonaId(user);
        // The keys hold both user and persona, so what is remembered for one persona does not leak
        // into another of the same user.
        const QString dravKey = "IsValidDRAVUser_" + user + "_" + persona;
        const QString franchiseKey = "IsValidFranchiseUser_" + user + "_" + persona;
        // -1 means that nothing has been stored yet; it counts as neither yes nor no, and fails
        // the `== 1` tests below.
        int dravFlag = engine::settings::GetInt(dravKey, -1);
        int franchiseFlag = engine::settings::GetInt(franchiseKey, -1);
        // Must come before the league flag is worked out, which dereferences `Leagues` whenever
        // `Success` is true. It also returns before either setting is written.
        if (entry->leagues && entry->leagues->Success && !entry->leagues->Leagues) {
            engine::log::Info("[NetworkManager] RPC failed: a successful league reply without its list");
            return callback(false, kLoginError);
        }
        if (entry->enterDrav) {
            dravFlag = entry->enterDrav->teamFound ? 1 : 0;
            engine::settings::SetInt(dravKey, dravFlag);
        }
        // A persona known to have a card team keeps it while this answer is missing.
        if (dravFlag == 1) {
            m_isCardTeamDataWanted = true;
            // Sent before the callback reports the first data, and not awaited: their results
            // arrive through `OnStartupDataStep`, for cached records even within this loop.
            for (const NetworkAPIs api : {NetworkAPIs::getStaticInfo, NetworkAPIs::getChemistryInfo,
                                          NetworkAPIs::getDepthChart, NetworkAPIs::getHubEntryData})
                RequestStartupData(api);
        }
        if (entry->leagues) {
            // An unsuccessful league reply stores 0, replacing an earlier 1; only a reply without
            // a record leaves the stored value alone.
            franchiseFlag = entry->leagues->Success && !entry->leagues->Leagues->empty() ? 1 : 0;
            engine::settings::SetInt(franchiseKey, franchiseFlag);
        }
        // Either mode is enough. A card-team flag of 0 with a league flag of 1 signs the player in
        // without card-team requests, while -1 and 0 refuse the account.
        if (dravFlag == 1 || franchiseFlag == 1) {
            engine::log::Info("[NetworkManager] Both EnterDrav and GetMyLeagues RPCs completed successfully");
            callback(true, "All mandatory RPCs completed successfully");
        } else {
            engine::log::Error("[NetworkManager] User is not a valid DRAV or Franchise user");
            callback(false, "L_ACCOUNT_NOT_AVAILABLE_DESC");
        }
    };
    SendMandatoryRPC(entry, NetworkAPIs::enterDrav);
    SendMandatoryRPC(entry, NetworkAPIs::getMyLeagues);
}

// Serves both the first sending and the resending after a lost connection, so a resent request
// reports to the same run and fills the same field.
void NetworkManager::SendMandatoryRPC(const std::shared_ptr<MandatoryRun>& entry, NetworkAPIs api)
{
    const auto failed = [this, entry, api](const QString& name) {
        return [this, entry, api, name](const NetworkError& error) {
            engine::log::Info("[NetworkManager] Error in {0} API: {1}", name, error.ErrorMessage.value_or(""));
            if (entry->ended)
                return;
            // `finish` is not called for a loss, so the run stays open with its count unchanged.
            // Calling it would turn a dropped connection into a failed sign-in.
            if (error.isConnectionLost && m_mandatoryRun == entry) {
                entry->lost.push_back(api);
                SuspendMandatoryRPCs();
                // Asked again on the no-internet popup's Retry, which this joins.
                CallShell(Hooks().openNoInternetPopup, Guarded([this] { ResumeMandatoryRPCs(); }));
                return;
            }
            entry->failure = kLoginError;
            entry->finish();
        };
    };
    // The record type is deduced from the member pointer, which ties each API's reply type to the
    // field that receives it.
    const auto send = [&]<typename Record>(std::shared_ptr<Record> MandatoryRun::*field, const QString& success,
                                           const QString& name) {
        // The closing `true` asks to hear of a loss while already offline. Without it no callback
        // would run in that case, the count would never reach 0 and the sign-in would hang.
        PostJsonRequest<Record>(
            api,
            [entry, field, success](std::shared_ptr<Record> record) {
                engine::log::Info(success);
                (*entry).*field = std::move(record);
                entry->finish();
            },
            failed(name), {}, {}, true);
    };
    if (api == NetworkAPIs::enterDrav)
        send(&MandatoryRun::enterDrav, "[NetworkManager] EnterDrav RPC successful", "EnterDrav");
    else
        send(&MandatoryRun::leagues, "Success: Fetched My Leagues", "GetMyLeagues");
}

// Tries the cache first and falls back to a request. A record without the auction search option is
// refused from the cache, and from the server it earns one more request before being accepted as
// it is.
void NetworkManager::DoStaticInfoRPC(AsyncRPCCompletedDelegate callback)
{
    engine::log::Info("[NetworkManager] Doing StaticInfo RPC");
    const auto describe = [this](const StaticInfo& info, engine::json::Layout layout) {
        return engine::OrderedMap<QString, QString>{
            {"RetryCount", QString::number(m_staticInfoRetryCount)},
            {"staticInfo", QString::fromUtf8(engine::json::Write(info, layout))}};
    };
    std::shared_ptr<StaticInfo> cached;
    // The record is looked into only after the load has succeeded, as the second test dereferences
    // it.
    if (JsonManager::TryLoadFromCache(NetworkAPIs::getStaticInfo, cached) &&
        !cached->SearchOptions.Find(kAuctionSearch)) {
        engine::log::Warning(
            "[NetworkManager] Cached StaticInfo is missing expected data. Ignoring cache and retrying RPC. Attempt {0}",
            m_staticInfoRetryCount);
        Telemetry::SendFennickCustomLog("Cached StaticInfo missing SEARCHFEATURE_AUCTIONS filter",
                                        describe(*cached, engine::json::Layout::Compact));
        // Emptying the pointer is what sends the method past the cached branch and on to the
        // request.
        cached.reset();
    }
    if (cached) {
        Keep(CardTeamData::Current(), cached, &CardTeamData::staticInfo);
        engine::log::Info("[NetworkManager] Loaded StaticInfo from cache");
        // Runs inside this call, unlike the request's callbacks, so callers must have their state
        // ready beforehand.
        return callback(true, NetworkAPIs::getStaticInfo, "Loaded StaticInfo from cache");
    }
    PostJsonRequest<StaticInfo>(
        NetworkAPIs::getStaticInfo, Guarded([this, callback, describe](std::shared_ptr<StaticInfo> record) {
            if (!record) {
                engine::log::Error("[NetworkManager] Error in StaticInfo API: the reply holds no record");
                return callback(false, NetworkAPIs::getStaticInfo, kLoginError);
            }
            // Stored before the check below, so even an incomplete record is available while the
            // retry is under way.
            Keep(CardTeamData::Current(), record, &CardTeamData::staticInfo);
            engine::log::Info("[NetworkManager] StaticInfo RPC successful");
            if (!record->SearchOptions.Find(kAuctionSearch)) {
                engine::log::Warning("[NetworkManager] StaticInfo is missing expected data. Retrying... Attempt {0}",
                                     m_staticInfoRetryCount);
                Telemetry::SendFennickCustomLog("StaticInfo missing SEARCHFEATURE_AUCTIONS filter",
                                                describe(*record, engine::json::Layout::Indented));
                // The count goes from 0 to 1 on the first incomplete reply, which asks again. At
                // the next one it becomes 2, and the step reports success with the incomplete
                // record. The callback is not called before a retry, so the step stays in flight
                // meanwhile.
                if (++m_staticInfoRetryCount <= 1)
                    return DoStaticInfoRPC(callback);
            }
            callback(true, NetworkAPIs::getStaticInfo, "StaticInfo RPC successful");
        }),
        [callback](const NetworkError& error) {
            engine::log::Info("[NetworkManager] Error in StaticInfo API: {0}", error.ErrorMessage.value_or(""));
            callback(false, NetworkAPIs::getStaticInfo, StepFailure(error, kLoginError));
        },
        {}, {}, true);
}

void NetworkManager::DoChemistryInfoRPC(AsyncRPCCompletedDelegate callback)
{
    engine::log::Info("[NetworkManager] Doing ChemistryInfo RPC");
    std::shared_ptr<ChemistryInfo> cached;
    // Unlike static info, a cached record is taken without any check of its content.
    if (JsonManager::TryLoadFromCache(NetworkAPIs::getChemistryInfo, cached)) {
        Keep(CardTeamData::Current(), cached, &CardTeamData::chemistryInfo);
        engine::log::Info("[NetworkManager] Loaded ChemistryInfo from cache");
        return callback(true, NetworkAPIs::getChemistryInfo, "Loaded ChemistryInfo from cache");
    }
    PostJsonRequest<ChemistryInfo>(
        NetworkAPIs::getChemistryInfo,
        [callback](std::shared_ptr<ChemistryInfo> record) {
            // A reply can succeed and still carry no record; that counts as a failure which ends
            // the sign-in, not as a lost connection.
            if (!record) {
                engine::log::Error("[NetworkManager] Error in ChemistryInfo API: the reply holds no record");
                return callback(false, NetworkAPIs::getChemistryInfo, kLoginError);
            }
            Keep(CardTeamData::Current(), record, &CardTeamData::chemistryInfo);
            engine::log::Info("[NetworkManager] ChemistryInfo RPC successful");
            callback(true, NetworkAPIs::getChemistryInfo, "ChemistryInfo RPC successful");
        },
        [callback](const NetworkError& error) {
            engine::log::Info("[NetworkManager] Error in ChemistryInfo API: {0}", error.ErrorMessage.value_or(""));
            callback(false, NetworkAPIs::getChemistryInfo, StepFailure(error, kLoginError));
        },
        {}, {}, true);
}

// Always asks the server, with no look in the cache. The handler only reports the result and does
// not put the record into CardTeamData itself.
void NetworkManager::DoGetDepthChartRPC(AsyncRPCCompletedDelegate callback)
{
    engine::log::Info("[NetworkManager] Doing GetDepthChart RPC");
    PostJsonRequest<DepthChart>(
        NetworkAPIs::getDepthChart,
        [callback](std::shared_ptr<DepthChart> record) {
            if (!record) {
                engine::log::Error("[NetworkManager] Error in GetDepthChart API: the reply holds no record");
                return callback(false, NetworkAPIs::getDepthChart, kLoginError);
            }
            engine::log::Info("[NetworkManager] GetDepthChart RPC successful");
            callback(true, NetworkAPIs::getDepthChart, "GetDepthChart RPC successful");
        },
        [callback](const NetworkError& error) {
            engine::log::Info("[NetworkManager] Error in GetDepthChart API: {0}", error.ErrorMessage.value_or(""));
            callback(false, NetworkAPIs::getDepthChart, StepFailure(error, kLoginError));
        },
        {}, {}, true);
}

// Succeeds only if the reply has its response data, a UI error code of 0 and a wallet with all
// three required currencies.
void NetworkManager::DoEnterHubDataRPC(AsyncRPCCompletedDelegate callback)
{
    engine::log::Info("[NetworkManager] Doing EnterHubData RPC");
    PostJsonRequest<EnterHubData>(
        NetworkAPIs::getHubEntryData,
        [callback](std::shared_ptr<EnterHubData> record) {
            if (!record || !record->responseData)
                return callback(false, NetworkAPIs::getHubEntryData, "L_Generic_Login_Error_Desc");
            // A missing wallet yields an empty set of balances instead of a null dereference. The
            // conditional makes a copy, which the const reference keeps alive to the end of the
            // handler.
            const auto& balances = record->wallet ? record->wallet->balances : decltype(Wallet::balances){};
            const bool complete = record->wallet && balances.Find(CurrencyType::COIN) &&
                                  balances.Find(CurrencyType::POINT) && balances.Find(CurrencyType::TRAINING);
            // Both are needed: a reply with code 0 whose wallet lacks TRAINING still fails, and so
            // does a full wallet with a non-zero code.
            if (record->responseData->uiErrorCode == 0 && complete) {
                engine::log::Info("[NetworkManager] EnterHubData RPC successful");
                return callback(true, NetworkAPIs::getHubEntryData, "EnterHubData RPC successful");
            }
            // Telemetry is sent only for an incomplete wallet; a non-zero error code with all
            // balances present is merely logged.
            if (!complete)
                Telemetry::SendFennickCustomLog("Wallet balances do not contain all required currency types.",
                                                {{"EnterHubData", QString::fromUtf8(engine::json::Write(
                                                                      *record, engine::json::Layout::Indented))}});
            engine::log::Error("[NetworkManager] EnterHubData RPC failed with UI Error Code: {0}, Message: {1}",
                               record->responseData->uiErrorCode, record->responseData->message);
            // During sign-in this text serves only to tell a lost connection from other failures:
            // `OnStartupDataStep` passes `kLoginError` on in its place.
            callback(false, NetworkAPIs::getHubEntryData, record->responseData->message);
        },
        [callback](const NetworkError& error) {
            engine::log::Info("[NetworkManager] Error in EnterHubData API: {0}", error.ErrorMessage.value_or(""));
            callback(false, NetworkAPIs::getHubEntryData, StepFailure(error, error.ErrorMessage.value_or("")));
        },
        RequestBody{}, {}, true);
}

} // namespace trelm

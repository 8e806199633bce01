/*
 * Brings up remote configuration, analytics and crash reporting, and answers questions from the
 * configuration. Start builds default records and the three service objects, then runs InitPyre,
 * which fetches, activates and reads the remote values over the defaults. If the fetch fails, Fail
 * hands out a retry that runs InitPyre again on the same objects. The queries pick the entry for
 * the current server type from whichever records are in place, so they work before, during and
 * after a fetch. Events pass only while the static initialization flag is set, which InitPyre does
 * before fetching and Fail undoes.
 */
#include "gateway/remote/PyreManager.h"

#include "engine/core/Jobs.h"
#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "gateway/client/NetworkManager.h"
#include "gateway/protocol/ResponseInterpreter.h"
#include "gateway/signin/AuthenticationStorage.h"
#include "shell/ShellHooks.h"

namespace trelm {
namespace {

// Lives outside the component so that the addresses can be set before an instance exists. Start
// reads them once; a later change does not reach services already built.
PyreManager::Addresses& ServiceAddresses()
{
    static PyreManager::Addresses addresses;
    return addresses;
}

// Without a NetworkManager, production is assumed, so the production entries decide.
ServerType CurrentServerType()
{
    const auto* network = NetworkManager::Instance();
    return network ? network->GetServerType() : ServerType::RemoteProduction;
}

// The result points into the optional that was passed in. A server type other than these two gives
// null, which the queries take as no forced update, no cache clearing and no disabled feature.
template <typename Environment>
const Environment* ForServer(const std::optional<Environment>& remoteInt, const std::optional<Environment>& remoteProd)
{
    switch (CurrentServerType()) {
    case ServerType::RemoteProduction:
        return remoteProd ? &*remoteProd : nullptr;
    case ServerType::RemoteIntermediate:
        return remoteInt ? &*remoteInt : nullptr;
    default:
        return nullptr;
    }
}

constexpr int kMaxParameterLength = 99;

} // namespace

// Comparing numbers matters for parts of unequal length: for "1.10.0" and "1.9.3" the second part
// decides, 10 against 9, and the answer is false, where a text comparison would say true. "1.2"
// and "1.2.0" are equal, so neither is less.
bool IsVersionLess(const QString& first, const QString& second)
{
    const auto a = first.split('.');
    const auto b = second.split('.');
    for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i) {
        const int left = i < a.size() ? a[i].toInt() : 0;
        const int right = i < b.size() ? b[i].toInt() : 0;
        if (left != right)
            return left < right;
    }
    return false;
}

void PyreManager::SetServiceAddresses(Addresses addresses)
{
    ServiceAddresses() = std::move(addresses);
}

void PyreManager::Awake()
{
    WakeSingleton();
    ResponseInterpreter::JsonParsingErrors().Add(this, [](const ResponseInterpreter::JsonParsingError& error) {
        const QString api = engine::EnumName(error.api);
        // The reader gives no stack; the whole reply text is what tells what the gateway sent.
        if (error.live)
            Telemetry::SendFennickCustomLog("JSON Parsing Error: " + api, {{"ErrorMessage", error.message},
                                                                           {"StackTrace", "No stack trace available"},
                                                                           {"json", QString::fromUtf8(error.json)}});
        Telemetry::SendErrorJsonParsingErrorEvent(error.message, api);
    });
}

void PyreManager::OnDestroy()
{
    ForgetSingleton();
    // The flag is static and outlives the component. It is cleared only when no instance is
    // registered any more, so destroying a surplus one does not silence events for the one that
    // remains.
    if (Instance() == nullptr)
        s_isInitializationComplete = false;
}

void PyreManager::Start()
{
    m_forceUpdateData = CreateDefaultForceUpdateData();
    engine::log::Info("[PyreManager] Created default ForceUpdateData: " +
                      QString::fromUtf8(engine::json::Write(m_forceUpdateData)));
    m_killSwitchData = CreateDefaultKillSwitchData();
    engine::log::Info("[PyreManager] Created default KillSwitchData: " +
                      QString::fromUtf8(engine::json::Write(m_killSwitchData)));
    // The same defaults, as JSON text under the keys that ReadRemote uses. They are kept as a
    // member because each run of InitPyre, retries included, hands them to the service again.
    m_defaults = {{ForceUpdateDataKey, QString::fromUtf8(engine::json::Write(m_forceUpdateData))},
                  {KillSwitchDataKey, QString::fromUtf8(engine::json::Write(m_killSwitchData))}};
    engine::log::Info("[PyreManager] Setting default Remote Config values: " +
                      QString::fromUtf8(engine::json::Write(m_defaults, engine::json::Layout::Indented)));
    const auto& addresses = ServiceAddresses();
    m_remoteConfig = std::make_unique<engine::RemoteConfig>(addresses.remoteConfig);
    m_analytics = std::make_unique<engine::Analytics>(addresses.analytics);
    m_crashReporter = std::make_unique<engine::CrashReporter>(addresses.crashReports);
    StartCoroutine(InitPyre());
}

// The defaults are neutral: the required version is the app's own, so IsVersionLess compares equal
// versions and gives false, and no stored epoch from 0 upwards is below 0.
ForceUpdateData PyreManager::CreateDefaultForceUpdateData() const
{
    const ForceUpdatePlatformData entry{CallShell(Hooks().appShortVersion, QString("0.0.0")), 0};
    const ForceUpdateEnvironmentData platforms{entry, entry, entry};
    return {platforms, platforms};
}

// With these defaults IsFeatureDisabled gives true for FEATURE_FRANCHISE on the two remote server
// types; on others no entry is found and the feature counts as enabled.
KillSwitchData PyreManager::CreateDefaultKillSwitchData()
{
    // The leagues stay off until the service says otherwise.
    const KillSwitchPlatformData entry{std::vector{FeatureSwitches::FEATURE_FRANCHISE}};
    const KillSwitchEnvironmentData platforms{entry, entry, entry};
    return {platforms, platforms};
}

// Relies on the service objects and m_defaults made by Start, and may run more than once, since
// Fail's retry starts it anew.
engine::Routine PyreManager::InitPyre()
{
    engine::log::Info("[PyreManager] Initializing Pyre...");
    m_crashReporter->SetReportUncaughtExceptionsAsFatal(false);
    // Set before the fetch, so events can already be sent during the wait below. Analytics does
    // not depend on the configuration having arrived.
    s_isInitializationComplete = true;
    engine::log::Info("[PyreManager] Pyre initialization successful.");
    co_await engine::Seconds(1.0);

    engine::log::Info("[PyreManager] Setting Remote Config defaults...");
    m_remoteConfig->SetDefaults(m_defaults);
    engine::log::Info("[PyreManager] Default Remote Config values set successfully.");
    engine::log::Info("[PyreManager] Fetching remote config data...");
    // An outcome left from an earlier run would end the wait below at once.
    m_fetchResult.reset();
    // The outer optional says that the fetch has ended, the inner one why it failed. A success
    // therefore stores a present outer value with an empty inner one, which is enough to end the
    // wait.
    m_remoteConfig->Fetch(Guarded([this](std::optional<QString> failure) { m_fetchResult = std::move(failure); }));
    co_await engine::Until([this] { return m_fetchResult.has_value(); });
    // Takes the outcome out and clears the member in one step; the condition then tests the inner
    // optional, so the branch runs only for a failure.
    if (const auto failure = *std::exchange(m_fetchResult, std::nullopt)) {
        const QString message = "Remote config fetch failed with status: " + *failure;
        engine::log::Error("[PyreManager] Remote config fetch was unsuccessful. Status: {0}", *failure);
        DoCallbacks();
        // Each step of the fetch says in turn, from the innermost out, that it failed.
        for (const char* step : {"Error in FetchCompleteAsync: ", "Failed to fetch remote config: ",
                                 "Failed to initialize Remote Config: "}) {
            engine::log::Error(QString("[PyreManager] ") + step + message);
            DoCallbacks();
        }
        Fail(message);
        co_return;
    }
    engine::log::Info("[PyreManager] Activating fetched remote config values...");
    // Neither result ends the routine: a failed activation is logged, and the values are still
    // read.
    if (m_remoteConfig->Activate())
        engine::log::Info("[PyreManager] Remote config values successfully activated.");
    else
        engine::log::Error("[PyreManager] Failed to activate remote config values");
    engine::log::Info("[PyreManager] Remote data loaded and ready for use. Last fetch time: {0}",
                      m_remoteConfig->FetchTime().toString(Qt::ISODate));
    // Each key stands alone. An empty or unreadable value leaves that record as it was, the
    // default or the one from an earlier fetch, while the other can still be replaced.
    if (auto record = ReadRemote<ForceUpdateData>(ForceUpdateDataKey))
        m_forceUpdateData = std::move(*record);
    if (auto record = ReadRemote<KillSwitchData>(KillSwitchDataKey))
        m_killSwitchData = std::move(*record);
    DoCallbacks();
    engine::log::Info("[PyreManager] Remote Config fetch and activation completed successfully.");
    engine::log::Info("[PyreManager] Pyre and Remote Config fully initialized.");
    // Reverses the false that Fail may have set on an earlier run.
    if (auto* network = NetworkManager::Instance())
        network->SetInternetAvailability(true);
    // Comes last, once both records are in place, so that the shell can query them straight away.
    // A failed fetch never gets here.
    CallShell(Hooks().remoteServicesReady);
}

// Clearing the flag makes SendPyreEvent drop events until a retry sets it again. The records stay
// untouched, so the queries go on answering from them.
void PyreManager::Fail(const QString& message)
{
    engine::log::Error("[PyreManager] Pyre initialization or fetch failed: " + message);
    s_isInitializationComplete = false;
    // The retry queues a job that starts the routine instead of starting it in the caller's own
    // stack.
    auto retry = Guarded([this] { engine::jobs::Enqueue(this, [this] { StartCoroutine(InitPyre()); }); });
    // Without a NetworkManager to pass the retry on to, the popup is opened from here with the
    // same retry.
    if (auto* network = NetworkManager::Instance())
        network->SetInternetAvailability(false, retry);
    else
        CallShell(Hooks().openNoInternetPopup, std::function<void()>(retry));
}

// None means "keep what you have": an empty value gives a warning and unreadable JSON an error,
// and neither stops the start.
template <typename Record>
std::optional<Record> PyreManager::ReadRemote(const char* key) const
{
    const QString text = m_remoteConfig->GetValue(key);
    if (text.isEmpty()) {
        engine::log::Warning("[PyreManager] {0} key is empty in Remote Config.", key);
        return std::nullopt;
    }
    QString error;
    auto record = engine::json::Parse<Record>(text.toUtf8(), &error);
    if (!record) {
        engine::log::Error("[PyreManager] Failed to parse {0} JSON: {1}", key, error);
        return std::nullopt;
    }
    engine::log::Info("[PyreManager] Parsed {0} from Remote Config: {1}", key,
                      QString::fromUtf8(engine::json::Write(*record)));
    return record;
}

void PyreManager::DoCallbacks() const
{
    engine::log::Info("[PyreManager] got new remote config values: " +
                      QString::fromUtf8(engine::json::Write(m_defaults)));
}

// Reads the android entry alone. The pointer leads into m_forceUpdateData, which a later fetch
// replaces, so use it at once and do not keep it.
const ForceUpdatePlatformData* PyreManager::GetRelevantForceUpdatePlatformData() const
{
    const auto* environment = ForServer(m_forceUpdateData.remoteInt, m_forceUpdateData.remoteProd);
    return environment && environment->android ? &*environment->android : nullptr;
}

const KillSwitchPlatformData* PyreManager::GetRelevantKillSwitchPlatformData() const
{
    const auto* environment = ForServer(m_killSwitchData.remoteInt, m_killSwitchData.remoteProd);
    return environment && environment->android ? &*environment->android : nullptr;
}

// Without an entry for the server the answer is false, so missing configuration never locks a
// player out.
bool PyreManager::ShouldForceUpdate() const
{
    engine::log::Info("[PyreManager] Checking if force update is required.");
    const auto* entry = GetRelevantForceUpdatePlatformData();
    if (!entry)
        return false;
    const auto version = CallShell(Hooks().appShortVersion, QString("0.0.0"));
    engine::log::Info("[PyreManager] Current App Version: {0}, Fetched Version: {1}", version, entry->MarketVersion);
    return IsVersionLess(version, entry->MarketVersion);
}

// The text is filled in whenever an entry exists, even if the answer is false: a stored 200
// against a remote 200 gives "200" and false, a stored 100 gives "200" and true. Without an entry
// it is empty, even if the caller passed something in.
bool PyreManager::ShouldClearCdnCache(qint64 cdnEpochLong, QString& cdnEpoch) const
{
    cdnEpoch.clear();
    engine::log::Info("[PyreManager] Checking if CDN cache should be cleared. Current CDN Epoch: {0}", cdnEpochLong);
    const auto* entry = GetRelevantForceUpdatePlatformData();
    if (!entry)
        return false;
    engine::log::Info("[PyreManager] Current CDN Epoch: {0}, Fetched CDN Epoch: {1}", cdnEpochLong, entry->CdnEpoch);
    cdnEpoch = QString::number(entry->CdnEpoch);
    return cdnEpochLong < entry->CdnEpoch;
}

// A missing entry or list means enabled; only a feature that is listed is off.
bool PyreManager::IsFeatureDisabled(FeatureSwitches feature) const
{
    const auto* entry = GetRelevantKillSwitchPlatformData();
    if (!entry || !entry->disabledFeatures)
        return false;
    const bool disabled = std::ranges::find(*entry->disabledFeatures, feature) != entry->disabledFeatures->end();
    engine::log::Info("[PyreManager] Feature '{0}' disabled status: {1}", feature, disabled ? "True" : "False");
    return disabled;
}

// The services exist only from Start on, and the choice is not remembered here, so a call before
// that switches nothing.
void PyreManager::TogglePyreAnalytics(bool value)
{
    if (m_analytics)
        m_analytics->SetCollectionEnabled(value);
    if (m_crashReporter)
        m_crashReporter->SetCollectionEnabled(value);
    UpdateCustomExceptionKey();
}

// Takes a snapshot of the user, server and states; it has to run again after they change for
// reports to show the new values.
void PyreManager::UpdateCustomExceptionKey()
{
    if (!m_crashReporter)
        return;
    const auto state = [](EStateKey key) { return key == EStateKey::None ? QString("NA") : engine::EnumName(key); };
    m_crashReporter->SetCustomKey("PlayerId", AuthenticationStorage::GetUserId());
    m_crashReporter->SetCustomKey("ServerType", engine::EnumName(CurrentServerType()));
    m_crashReporter->SetCustomKey("UserActionFlow", CallShell(Hooks().userActionFlow, QString(), QString("/")));
    m_crashReporter->SetCustomKey("CurrentState", state(CallShell(Hooks().currentStateKey, EStateKey::None)));
    m_crashReporter->SetCustomKey("PreviousState", state(CallShell(Hooks().previousStateKey, EStateKey::None)));
    m_crashReporter->SetCustomKey("Generic", "NA");
}

// The keys go first so that they are in place when the exception is recorded. Before Start there
// is no reporter, and the call does nothing.
void PyreManager::RecordException(const engine::OrderedMap<QString, QString>& keys, const QString& message)
{
    if (!m_crashReporter)
        return;
    for (const auto& [key, value] : keys)
        m_crashReporter->SetCustomKey(key, value);
    m_crashReporter->RecordException(message);
}

void PyreManager::SendPyreEvent(ETelemetryEvents eventToFire, const TelemetryParameters& parameters)
{
    const QString name = engine::EnumName(eventToFire);
    auto* self = Instance();
    // The flag alone is not enough: it is static, while the analytics object belongs to an
    // instance and is made only in Start.
    if (!IsInitializationComplete() || !self || !self->m_analytics) {
        engine::log::Warning("[PyreManager] Pyre is not initialized yet. Event not logged: " + name);
        return;
    }
    engine::Analytics::Parameters sent;
    QStringList logged;
    for (const auto& entry : parameters) {
        // Named, not bound: clang's tools do not yet let a lambda see a structured binding.
        const auto& key = entry.first;
        const auto& value = entry.second;
        std::visit(
            [&](const auto& each) {
                using T = std::decay_t<decltype(each)>;
                // Only the sent copy is cut: a text of 120 characters goes out as its first 99,
                // while the log line below takes the uncut value. Floating-point values go as
                // double and the rest as qint64, so a new alternative in the variant must convert
                // to that or get a branch of its own.
                if constexpr (std::is_same_v<T, QString>)
                    sent[key] = each.left(kMaxParameterLength);
                else if constexpr (std::is_same_v<T, double> || std::is_same_v<T, float>)
                    sent[key] = double(each);
                else
                    sent[key] = qint64(each);
            },
            value);
        logged << "[" + key + ", " + Telemetry::ToText(value) + "]";
    }
    self->m_analytics->LogEvent(name, sent);
    engine::log::Info("[PyreManager] Pyre event logged: " + name +
                      (logged.isEmpty() ? QString() : " with parameters: " + logged.join(", ")));
}

} // namespace trelm

#pragma once

#include "engine/remote/Analytics.h"
#include "engine/remote/CrashReporter.h"
#include "engine/remote/RemoteConfig.h"
#include "engine/scene/Component.h"
#include "engine/scene/Singleton.h"
#include "gateway/remote/RemoteRecords.h"
#include "gateway/remote/Telemetry.h"

namespace trelm {

/// The remote services: remote configuration (force update, content epoch, kill switch), analytics and crash keys.
/// It starts them when it first runs; until the configuration has been fetched, the built-in defaults apply.
class PyreManager : public engine::Component, public engine::Singleton<PyreManager> {
    Q_OBJECT
    QML_ELEMENT

public:
    struct Addresses {
        QString remoteConfig;
        QString analytics;
        QString crashReports;
    };

    static constexpr auto ForceUpdateDataKey = "ForceUpdateData";
    static constexpr auto KillSwitchDataKey = "KillSwitchData";

    /// Where the services are; set before the component starts.
    static void SetServiceAddresses(Addresses addresses);
    static bool IsInitializationComplete() { return s_isInitializationComplete; }

    bool ShouldForceUpdate() const;
    /// Whether the stored epoch is older than the remote one, which `cdnEpoch` then gives as text.
    bool ShouldClearCdnCache(qint64 cdnEpochLong, QString& cdnEpoch) const;
    bool IsFeatureDisabled(FeatureSwitches feature) const;

    /// Switches analytics and crash reports together with the player's consent.
    void TogglePyreAnalytics(bool value);
    void UpdateCustomExceptionKey();
    /// Sets the keys, then reports an exception that the app survived.
    void RecordException(const engine::OrderedMap<QString, QString>& keys, const QString& message);

    /// Dropped, with a warning, before the services have started.
    static void SendPyreEvent(ETelemetryEvents eventToFire, const TelemetryParameters& parameters);

    const ForceUpdateData& forceUpdateData() const { return m_forceUpdateData; }
    const KillSwitchData& killSwitchData() const { return m_killSwitchData; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    ForceUpdateData CreateDefaultForceUpdateData() const;
    static KillSwitchData CreateDefaultKillSwitchData();
    engine::Routine InitPyre();
    void Fail(const QString& message);
    template <typename Record>
    std::optional<Record> ReadRemote(const char* key) const;
    const ForceUpdatePlatformData* GetRelevantForceUpdatePlatformData() const;
    const KillSwitchPlatformData* GetRelevantKillSwitchPlatformData() const;
    void DoCallbacks() const;

    static inline bool s_isInitializationComplete = false;

    ForceUpdateData m_forceUpdateData;
    KillSwitchData m_killSwitchData;
    engine::RemoteConfig::Values m_defaults;
    /// The last fetch's outcome while the start waits for it: the reason of a failure, or nothing.
    std::optional<std::optional<QString>> m_fetchResult;
    std::unique_ptr<engine::RemoteConfig> m_remoteConfig;
    std::unique_ptr<engine::Analytics> m_analytics;
    std::unique_ptr<engine::CrashReporter> m_crashReporter;
};

/// Dotted versions compared part by part as numbers; a missing or non-numeric part counts as 0.
bool IsVersionLess(const QString& first, const QString& second);

} // namespace trelm

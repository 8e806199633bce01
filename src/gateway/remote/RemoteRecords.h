#pragma once

#include "engine/json/Record.h"

namespace trelm {

/// Features that the remote kill switch can turn off.
NAMED_ENUM(FeatureSwitches, NONE, FEATURE_DRAV, FEATURE_FRANCHISE);

struct ForceUpdatePlatformData {
    /// The lowest app version allowed to run, dotted numbers.
    QString MarketVersion;
    /// A larger value than the stored one wipes the local caches.
    qint64 CdnEpoch = 0;

    JSON_FIELDS(MarketVersion, CdnEpoch)
};

struct ForceUpdateEnvironmentData {
    std::optional<ForceUpdatePlatformData> android;
    std::optional<ForceUpdatePlatformData> ios;
    std::optional<ForceUpdatePlatformData> editor;

    JSON_FIELDS(android, ios, editor)
};

/// "ForceUpdateData": per server kind and client platform.
struct ForceUpdateData {
    std::optional<ForceUpdateEnvironmentData> remoteInt;
    std::optional<ForceUpdateEnvironmentData> remoteProd;

    JSON_FIELDS(remoteInt, remoteProd)
};

struct KillSwitchPlatformData {
    std::optional<std::vector<FeatureSwitches>> disabledFeatures;

    JSON_FIELDS(disabledFeatures)
};

struct KillSwitchEnvironmentData {
    std::optional<KillSwitchPlatformData> android;
    std::optional<KillSwitchPlatformData> ios;
    std::optional<KillSwitchPlatformData> editor;

    JSON_FIELDS(android, ios, editor)
};

/// "KillSwitchData": the features switched off, per server kind and client platform.
struct KillSwitchData {
    std::optional<KillSwitchEnvironmentData> remoteInt;
    std::optional<KillSwitchEnvironmentData> remoteProd;

    JSON_FIELDS(remoteInt, remoteProd)
};

} // namespace trelm

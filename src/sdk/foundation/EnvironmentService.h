/*
 * Declares a wrapper that reads facts about the application and its device and lets the program
 * set some: release type, country, language and application version have both a getter and a
 * setter. The facts are fetched on each call and not kept here, since the wrapper holds its handle
 * alone.
 */
#pragma once

#include "sdk/bridge/Callback.h"
#include "sdk/bridge/Error.h"
#include "sdk/bridge/Hub.h"

namespace velk::foundation {

/// Knows the running application and its device.
class IEnvironmentService : public Wrapper<"velk_foundation_IEnvironmentService_destroy"> {
public:
    // The setters don't compare a code with these lengths themselves but pass it on as it is. The
    // locale's 5 leaves one character beside the two codes, 2 + 1 + 2, as in "en-US".
    static constexpr std::uint64_t kLanguageCodeLength = 2;
    static constexpr std::uint64_t kCountryCodeLength = 2;
    static constexpr std::uint64_t kLocaleCodeLength = 5;

    using Wrapper::Wrapper;

    // A new getter of this kind needs a `TEXT_FACT` line in the source file as well, and an
    // exported function of the same name.
    Text getApplicationName() const;
    Text getApplicationVersion() const;
    Text getApplicationIdentifier() const;
    Text getEnvironmentIdentifier() const;
    Text getReleaseType() const;
    Text getDevicePlatform() const;
    Text getDeviceTypeId() const;
    Text getPlatformId() const;
    Text getDevicePlatformId() const;
    Text getPlayerNetworkId() const;
    Text getDeviceIdentifierForVendor() const;
    Text getDeviceIdentifierForAdvertiser() const;
    Text getDeviceUuid() const;
    Text getApplicationBundleFolder() const;
    Text getApplicationDataFolder() const;
    Text getApplicationDocumentFolder() const;
    Text getApplicationCacheFolder() const;
    Text getOperatingSystemVersion() const;
    Text getDeviceManufacturer() const;
    Text getDeviceModel() const;
    Text getLanguageCode() const;
    Text getCountryCode() const;
    Text getDeviceLocale() const;
    Text getDeviceTimeZone() const;

    void retrieveAndroidAdvertisingId(const velk::Callback<Text, bool, Error>& callback);
    Text getValueFromConfigurationFile(const Text& key) const;
    void setReleaseType(const Text& releaseType);

    // Whether the code was accepted.
    bool setCountryCode(const Text& countryCode);
    bool setLanguageCode(const Text& languageCode);

    void setApplicationVersion(const Text& applicationVersion);
    bool getEnvironmentDetectionCanStart() const;
    void setEnvironmentDetectionCanStart();
};

namespace EnvironmentService {
std::shared_ptr<IEnvironmentService> getService(const std::shared_ptr<IHub>& hub);
} // namespace EnvironmentService

} // namespace velk::foundation
